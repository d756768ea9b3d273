// Names of the design window's controls, from their list.

#include <array>

#include "core/tooth_design/design_view.h"

namespace planetary {

std::string_view ControlName(DesignControl control) {
#define PLANETARY_CONTROL_NAME(name) #name,
  static constexpr std::array<std::string_view, kDesignControls> kNames = {
      PLANETARY_DESIGN_CONTROLS(PLANETARY_CONTROL_NAME)};
#undef PLANETARY_CONTROL_NAME
  return kNames[static_cast<std::size_t>(control)];
}

}  // namespace planetary
