#pragma once
// The design window: tooth numbers and addendum modification coefficients that realise the
// main window's ratio. Shown modally from the main window.

#include <QDialog>

#include "core/gear/gear_train.h"

namespace planetary {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(GearTrain& state, QWidget* parent = nullptr);

 private:
  GearTrain& s_;
};

}  // namespace planetary
