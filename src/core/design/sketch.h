#pragma once
// The figures of the gearbox sketch, in drawing order, so that the painter only draws them and
// tests can check the drawing without pixels.

#include <cstdint>
#include <vector>

namespace planetary {

struct SketchColour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const SketchColour&, const SketchColour&) = default;
};

inline constexpr SketchColour kSketchWhite{255, 255, 255};
inline constexpr SketchColour kSketchBlack{0, 0, 0};
inline constexpr SketchColour kSketchRed{255, 0, 0};    // sun gear
inline constexpr SketchColour kSketchBlue{0, 0, 255};   // ring gear
inline constexpr SketchColour kSketchGreen{0, 128, 0};  // carrier pins

// The ellipse inscribed in the box (x - radius, y - radius) … (x + radius, y + radius),
// outlined with the pen and filled white. Later circles cover earlier ones, so draw them in
// order and without antialiasing (a figure's pixels must not depend on what lies beneath).
struct SketchCircle {
  int x = 0, y = 0;  // centre [px]
  int radius = 0;    // [px], never negative
  SketchColour pen;
  int penWidth = 0;  // [px]
  friend bool operator==(const SketchCircle&, const SketchCircle&) = default;
};

// One drawing of the sketch bitmap: fill (0, 0) … (width, height) white, frame that rectangle
// with a black pen of framePenWidth, then draw the circles in order.
struct Sketch {
  int width = 0, height = 0;  // [px]
  int framePenWidth = 0;      // [px]
  std::vector<SketchCircle> circles;
};

}  // namespace planetary
