#pragma once
// Keeps the target ratio in view: the tooltip and accessible description of "Accuracy Δ [%]"
// (its field and caption) name the ratio the next search aims at and the window its tolerance
// admits; while the list shows rows, the status area's tooltip names the ratio they were
// searched for, and after a search that listed nothing, why.

#include <QList>
#include <QObject>

#include "core/gear/gear_train.h"
#include "core/tooth_design/tooth_design.h"

class QAbstractItemModel;
class QWidget;

namespace planetary {

class TargetReadout : public QObject {
 public:
  // `tolerance` is the field of the tolerance, `captions` its labels; `window` is watched for
  // its showing, `list` for its rows.
  TargetReadout(const GearTrain& state, const ToothDesign& design, QWidget* window,
                QWidget* tolerance, const QList<QWidget*>& captions, QWidget* status,
                const QAbstractItemModel* list);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // After the handlers of the event have run: the entry has stored the tolerance by then.
  void RefreshLater();
  void Refresh();

  const GearTrain& state_;
  const ToothDesign& design_;
  QWidget* tolerance_;
  QList<QWidget*> captions_;
  QWidget* status_;
  const QAbstractItemModel* list_;
};

}  // namespace planetary
