#pragma once
// The selected gear set as one value: the listed row, the design inputs in force when it was
// selected, its ratio, its geometry and its checks, all worked once at the selection. "Selected
// solution", the sketch, the copies, the data sheet and the design file read it; nothing works
// them again from the fields of a later moment.

#include <optional>

#include "core/checks/check_texts.h"
#include "core/checks/gear_checks.h"
#include "core/checks/gear_set.h"
#include "core/tooth_design/design_state.h"
#include "core/tooth_design/solution_record.h"

namespace planetary {

struct Selection {
  SolutionRecord set;            // teeth, shifts, gap, deviation and aw as listed
  DesignInputs inputs;           // in force at the selection, K included
  int version = 0;               // the main window's version at the selection
  double ratio = 0;              // u of the teeth in that version
  double target = 0;             // the ratio the listed sets were searched for
  checks::SetGeometry geometry;  // circles, working angles and diameters, tip shortenings
  checks::GearSetChecks checks;
  checks::CheckTexts texts;  // the checks as the tooltip, the copy and readers say them
};

// The selected set as it was listed, with what its selection was made under; its geometry and
// checks follow from these again when it is opened.
struct SavedSelection {
  SolutionRecord set;
  DesignInputs inputs;  // in force at the selection
  int version = 3;
  double target = 4;  // the ratio the list was searched for
  friend bool operator==(const SavedSelection&, const SavedSelection&) = default;
};

// The set of a listed row with the module, angles and addendum factor of `inputs`.
checks::GearSet GearSetOf(const SolutionRecord& record, const DesignInputs& inputs);

// The selection of a listed row: a pure function of the row, the inputs in force, the main
// window's version and the ratio the list was searched for.
Selection SelectionOf(const SolutionRecord& row, const DesignInputs& inputs, int version,
                      double target);

}  // namespace planetary
