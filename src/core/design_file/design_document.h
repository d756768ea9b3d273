#pragma once
// What a user saves: the main window's state, the eighteen design inputs, the selected set with
// the inputs in force at its selection, and the data sheet's inputs, as one value with one
// writer and one reader. Not the list: "Start" makes it again. The format is described in
// docs/design-file.md.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/data_sheet/sheet_inputs.h"
#include "core/gear/member_quantity.h"
#include "core/tooth_design/design_state.h"
#include "core/tooth_design/solution_record.h"

namespace planetary::design_file {

inline constexpr std::string_view kFormatName = "planetary-design";
inline constexpr int kFormatVersion = 1;

// The main window's state: version, ratio, the members' values and the differential's boxes.
struct MainState {
  int version = 3;
  int blockedVersion = 3;  // the blocked version that leaving differential mode returns to
  double ratio = 4, ratioEntered = 4;
  double p1 = 0, p2 = 0, pU = 0;  // [kW]
  double n1 = 0, n2 = 0, nU = 0;  // [rev/min]
  double nS = 0;                  // [rev/min]
  double t1 = 0, t2 = 0, tU = 0;  // [Nm]
  int z1 = 30, zS = 30, z2 = 90;  // the teeth the main window counts with
  MemberQuantity lastEntry;
  std::array<bool, 3> inputs{};  // the differential's boxes 1, 2, U
  friend bool operator==(const MainState&, const MainState&) = default;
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

struct DesignDocument {
  MainState main;
  DesignInputs inputs;
  std::optional<SavedSelection> selection;
  // None while the sheet's inputs were never made (no sheet opened for a set).
  std::optional<data_sheet::SheetInputs> sheet;
  friend bool operator==(const DesignDocument&, const DesignDocument&) = default;
};

// The document as UTF-8 JSON text.
std::string WriteDesign(const DesignDocument& document);

// The document of a text, or what is wrong with it ("main.ratio: …"). Every value is checked as
// the field that takes it would check it.
std::variant<DesignDocument, std::string> ReadDesign(std::string_view text);

}  // namespace planetary::design_file
