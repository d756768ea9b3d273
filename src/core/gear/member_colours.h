#pragma once
// The members' colours, the same in both windows, their pictures and the sketch.

#include <array>
#include <cstdint>

#include "core/gear/arrangement.h"

namespace planetary {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Indexed by member: sun gear 1 red, ring gear 2 blue, carrier U green.
inline constexpr std::array<Rgb, 3> kMemberColours = {Rgb{255, 0, 0}, Rgb{0, 0, 255},
                                                      Rgb{0, 128, 0}};
inline constexpr Rgb kSatelliteColour{0, 0, 0};

}  // namespace planetary
