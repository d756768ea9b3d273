#pragma once
// The figures of the gearbox sketch, in drawing order, so that the painter only draws them and
// tests can check the drawing without pixels.

#include <string>
#include <vector>

#include "core/gear/member_colours.h"

namespace planetary {

using SketchColour = Rgb;

inline constexpr SketchColour kSketchWhite{255, 255, 255};
inline constexpr SketchColour kSketchBlack = kSatelliteColour;
inline constexpr SketchColour kSketchRed = kMemberColours[kSun];
inline constexpr SketchColour kSketchBlue = kMemberColours[kRing];
inline constexpr SketchColour kSketchGreen = kMemberColours[kCarrier];  // carrier pins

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

// A line of black text in a sans-serif font of kSketchCaptionPixels, its line box of height
// kSketchCaptionLine with the top left corner at (x, y).
struct SketchCaption {
  int x = 0, y = 0;  // [px]
  std::string text;  // UTF-8
  friend bool operator==(const SketchCaption&, const SketchCaption&) = default;
};
inline constexpr int kSketchCaptionPixels = 11;
inline constexpr int kSketchCaptionLine = 14;

// One drawing of the sketch bitmap: fill (0, 0) … (width, height) white, frame that rectangle
// with a black pen of framePenWidth, draw the circles in order, then the captions.
struct Sketch {
  int width = 0, height = 0;  // [px]
  int framePenWidth = 0;      // [px]
  std::vector<SketchCircle> circles;
  std::vector<SketchCaption> captions;
};

}  // namespace planetary
