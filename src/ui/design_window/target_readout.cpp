// The texts of the target ratio, refreshed when the window shows, the tolerance is entered and
// the list fills or empties.

#include "ui/design_window/target_readout.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "core/tooth_design/ratio_target.h"
#include "ui/common/classic_controls.h"

namespace planetary {

TargetReadout::TargetReadout(const GearTrain& state, const ToothDesign& design, QWidget* window,
                             QWidget* tolerance, const QList<QWidget*>& captions, QWidget* status,
                             const QAbstractItemModel* list)
    : QObject(window),
      state_(state),
      design_(design),
      tolerance_(tolerance),
      captions_(captions),
      status_(status),
      list_(list) {
  window->installEventFilter(this);
  tolerance_->installEventFilter(this);
  status_->installEventFilter(this);
  connect(list_, &QAbstractItemModel::rowsInserted, this, [this] { Refresh(); });
  connect(list_, &QAbstractItemModel::modelReset, this, [this] { Refresh(); });
  Refresh();
}

bool TargetReadout::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::FocusOut:
      RefreshLater();
      break;
    case QEvent::KeyPress:
      if (watched == tolerance_) RefreshLater();
      break;
    case QEvent::ToolTip:
      Refresh();
      break;
    default:
      break;
  }
  return false;
}

void TargetReadout::RefreshLater() {
  QTimer::singleShot(0, this, [this] { Refresh(); });
}

void TargetReadout::Refresh() {
  const QString next = FromUtf8(RatioTargetText(
      state_.RatioEntered, AdmittedRatios(state_.RatioEntered, design_.Inputs.Tolerance)));
  if (tolerance_->toolTip() != next) {
    tolerance_->setToolTip(next);
    tolerance_->setAccessibleDescription(next);
    for (QWidget* caption : std::as_const(captions_)) caption->setToolTip(next);
  }
  const QString listed =
      list_->rowCount() == 0
          ? FromUtf8(design_.EmptyListCause())
          : "Target of the listed rows: " +
                FromUtf8(RatioTargetText(design_.ListRatio(), design_.ListRatioWindow()));
  if (status_->toolTip() != listed) status_->setToolTip(listed);
}

}  // namespace planetary
