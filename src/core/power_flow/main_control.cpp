// Names of the main window's controls.

#include <array>

#include "core/power_flow/main_view.h"

namespace planetary {

std::string_view ControlName(MainControl control) {
  static constexpr std::array<std::string_view, 46> kNames = {
      "Edit1",     "Edit2",     "Edit3",     "Edit4",   "Edit5",       "Edit6",       "Edit7",
      "Edit8",     "Edit9",     "Edit10",    "Label4",  "Label6",      "Label7",      "Label8",
      "Label19",   "Label20",   "Label21",   "Label33", "Label34",     "Label35",     "Label44",
      "Label45",   "Label46",   "Label47",   "Label48", "Label49",     "Label51",     "Label52",
      "Label53",   "Label54",   "Label55",   "Label56", "Image1",      "Image2",      "Image3",
      "Image4",    "Image5",    "Image6",    "Image7",  "RadioGroup1", "RadioGroup2", "GroupBox1",
      "CheckBox1", "CheckBox2", "CheckBox3", "Button2"};
  return kNames[static_cast<std::size_t>(control)];
}

}  // namespace planetary
