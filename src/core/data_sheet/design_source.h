#pragma once
// The one place the data sheet reads the selection and the gear-train state: the selected set
// as the design window's selection holds it, and the load case. It writes nothing back.

#include "core/data_sheet/data_sheet.h"
#include "core/gear/gear_train.h"
#include "core/tooth_design/selection.h"

namespace planetary::data_sheet {

// The selected set with the module, angles and addendum factor in force when it was selected,
// its geometry and checks as the selection worked them, the ratio the list was searched for and
// the listed deviation.
SheetSet SheetSetOf(const Selection& selection);

// Version, T1, n1 and nU as the state holds them; the selection's number of satellites.
LoadState LoadOf(const GearTrain& state, const Selection& selection);

}  // namespace planetary::data_sheet
