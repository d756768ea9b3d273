#pragma once
// What a user saves: the main window's state, the eighteen design inputs, the selected set with
// the inputs in force at its selection, and the data sheet's inputs, as one value with one
// writer and one reader. Not the list: "Start" makes it again. The format is described in
// docs/design-file.md.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/data_sheet/sheet_inputs.h"
#include "core/power_flow/main_state.h"
#include "core/tooth_design/design_state.h"
#include "core/tooth_design/selection.h"

namespace planetary::design_file {

inline constexpr std::string_view kFormatName = "planetary-design";
inline constexpr int kFormatVersion = 1;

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
