// The inks of the main window's labels.

#include "ui/main_window/t_form1_layout.h"

#include "core/gear/member_colours.h"

namespace planetary::main_window_layout {

QColor ColourOf(Ink ink) {
  const auto colour = [](Rgb c) { return QColor(c.r, c.g, c.b); };
  switch (ink) {
    case Ink::Red:
      return colour(kMemberColours[kSun]);
    case Ink::Blue:
      return colour(kMemberColours[kRing]);
    case Ink::Green:
      return colour(kMemberColours[kCarrier]);
    case Ink::Black:
      return colour(kSatelliteColour);
    case Ink::Default:
      break;
  }
  return {};
}

}  // namespace planetary::main_window_layout
