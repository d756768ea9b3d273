#pragma once
// The one place the data sheet reads the design window and the gear-train state: the selected
// set as the "Selected solution" group shows it, and the load case. It writes nothing back.

#include <optional>

#include "core/data_sheet/data_sheet.h"
#include "core/gear/gear_train.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary::data_sheet {

// The set of the "Selected solution" group with the module, angles and addendum factor in force
// when it was selected (as its tooltip's checks), the target ratio of the main window and the
// listed deviation; none while the group shows no set.
std::optional<SheetSet> SelectedSheetSet(const ToothDesign& design, const GearTrain& state);

// Version, T1, n1 and nU as the state holds them; the design's number of satellites.
LoadState LoadOf(const ToothDesign& design, const GearTrain& state);

}  // namespace planetary::data_sheet
