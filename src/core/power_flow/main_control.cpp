// Names of the main window's controls, from their list.

#include <array>

#include "core/power_flow/main_view.h"

namespace planetary {

std::string_view ControlName(MainControl control) {
#define PLANETARY_CONTROL_NAME(name) #name,
  static constexpr std::array<std::string_view, kMainControls> kNames = {
      PLANETARY_MAIN_CONTROLS(PLANETARY_CONTROL_NAME)};
#undef PLANETARY_CONTROL_NAME
  return kNames[static_cast<std::size_t>(control)];
}

}  // namespace planetary
