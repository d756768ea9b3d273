#pragma once
// What the "Selected solution" group and the status line read out, and the group's values as
// "name = value" lines for the clipboard.

#include <string>
#include <string_view>

#include "core/checks/check_texts.h"
#include "core/tooth_design/design_view.h"
#include "core/tooth_design/selection.h"

namespace planetary {

// The labels of the design window that read out as a whole: the group's values and the status.
// Every other label is a caption or a fragment of a symbol whose meaning the names of the
// fields carry.
inline constexpr DesignControl kDesignReadLabels[] = {
    DesignControl::Label28, DesignControl::Label30, DesignControl::Label32,
    DesignControl::Label34, DesignControl::Label36, DesignControl::Label38,
    DesignControl::Label49, DesignControl::Label59, DesignControl::Label39};

// The caption beside the status label Label39.
inline constexpr std::string_view kResultsCaption = "Results of solving, number of found solutions";

// A value label of the group (Label28 … Label59) with the gear, the symbol and its subscript
// folded in: "Sun gear teeth z1 = 27" from "z  = 27", "Sun gear teeth z1: none" from "z  = ".
// Empty for any other control.
std::string SelectionReadout(DesignControl label, std::string_view text);

// The status label with its caption: "Results of solving, number of found solutions: 812".
std::string StatusReadout(std::string_view status);

// What a reader is told after a selection: the group's values and the first failing check,
// "Selected solution: z1 = 27, …, aw = 27.000 mm; every check passes" or "…; first failing
// check: Undercut sun gear: x1 = 0.000 below x_min = 0.181 — fault".
std::string SelectionAnnouncement(const Selection& shown, const checks::CheckTexts& texts);

// What the status line says once the group's values are on the clipboard.
inline constexpr std::string_view kCopiedSelectionText = "Copied the selected solution";

// "z1 = 27", "zS = 29", …, "u = 3.000", "aw = 54.000 mm", "mn = 1 mm", "αn = 20°", "β = 0°",
// "h*aS = 1", one a line: the teeth, coefficients, ratio and centre distance as the group
// shows them, the inputs as their shortest exact decimals.
std::string SelectionLines(const Selection& shown);

}  // namespace planetary
