// Names of the design window's controls.

#include <array>

#include "core/tooth_design/design_view.h"

namespace planetary {

std::string_view ControlName(DesignControl control) {
  static constexpr std::array<std::string_view, 34> kNames = {
      "Edit1",   "Edit2",   "Edit3",   "Edit4",   "Edit5",     "Edit6",    "Edit7",
      "Edit8",   "Edit9",   "Edit10",  "Edit11",  "Edit12",    "Edit13",   "Edit14",
      "Edit15",  "Edit16",  "Edit17",  "Edit18",  "Label28",   "Label30",  "Label32",
      "Label34", "Label36", "Label38", "Label49", "Label59",   "Label39",  "Button1",
      "Button2", "Button3", "Button4", "Button5", "ListView1", "PaintBox1"};
  return kNames[static_cast<std::size_t>(control)];
}

}  // namespace planetary
