// The figures of the gearbox sketch: ring gear, sun gear with its hub, and the satellites on
// their carrier pins, to scale in the sketch bitmap, all of the selection: its circles, its
// number of satellites and its checks.

#include <cstdlib>

#include "core/checks/check_texts.h"
#include "core/tooth_design/satellite_centres.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

std::optional<Sketch> ToothDesign::PaintBox1Paint() {
  std::optional<Sketch> sketch = SelectedSketch();
  if (sketch) sketchDrawn_ = true;
  return sketch;
}

std::optional<Sketch> ToothDesign::SelectedSketch() const {
  if (!sketchReady_ || !selection_) return std::nullopt;
  const checks::SetGeometry& g = selection_->geometry;
  Sketch sketch;
  sketch.width = kSketchSize;
  sketch.height = kSketchSize;
  // The one pen keeps the width 2 that the circles set, from the second drawing on.
  sketch.framePenWidth = sketchDrawn_ ? 2 : 1;

  const int cx = sketch.width / 2, cy = sketch.height / 2;
  const double s = 294 / (g.dw2 + 5);  // [px/mm]
  auto circle = [&](int x, int y, int r, SketchColour pen) {
    // A negative radius spans the same box reversed.
    sketch.circles.push_back({x, y, std::abs(r), pen, 2});
  };
  circle(cx, cy, NearestPixel(s * g.sketchDa2 / 2), kSketchBlue);
  circle(cx, cy, NearestPixel(s * g.sketchDa1 / 2), kSketchRed);
  circle(cx, cy, NearestPixel(0.25 * s * g.sketchDa1 / 2), kSketchRed);

  const int rS = NearestPixel(s * g.sketchDaS / 2);
  const int rB = NearestPixel(0.25 * s * g.dwS1 / 2);
  const int rP = rB - 4;
  const double rc = (g.dw1 + g.dwS1) / 2;  // [mm]
  for (const SketchPoint& p : SatelliteCentres(selection_->inputs.K, rc, s, cx, cy)) {
    circle(p.x, p.y, rS, kSketchBlack);
    circle(p.x, p.y, rB, kSketchBlack);
    circle(p.x, p.y, rP, kSketchGreen);
  }

  // Which gear the selected set undercuts or leaves pointed, in the top and the bottom left
  // corner, which the ring's circle leaves free.
  const checks::SketchCaptions said = checks::CaptionsOf(selection_->checks);
  constexpr int kInset = 5;
  if (!said.undercut.empty()) sketch.captions.push_back({kInset, kInset - 1, said.undercut});
  if (!said.pointed.empty()) {
    sketch.captions.push_back(
        {kInset, sketch.height - kInset + 1 - kSketchCaptionLine, said.pointed});
  }
  return sketch;
}

}  // namespace planetary
