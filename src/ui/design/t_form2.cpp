// The design window: created hidden at program start with the design defaults.

#include "ui/design/t_form2.h"

namespace planetary {

TForm2::TForm2(GearTrain& state, QWidget* parent) : QDialog(parent), s_(state) {
  setObjectName("Form2");
  setWindowTitle("Teeth number and an Addendum Modification Coefficient (AMC) design");
  setFixedSize(909, 574);
  setModal(true);
  s_.StartDesignWindow();
}

}  // namespace planetary
