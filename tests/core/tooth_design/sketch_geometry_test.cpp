#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "core/tooth_design/satellite_centres.h"
#include "design_fixture.h"

namespace planetary {
namespace {

// The set z1 = zS = 30, z2 = 90 without shifts, module 1, selected from the default search; with
// another number of satellites K (which the search would not list it for) as a design file
// gives it.
struct SketchFixture : DesignFixture {
  explicit SketchFixture(int k = 3) {
    Start();
    view.selected = 4;
    design.SelectSolution();
    if (k == 3) return;
    SavedSelection other = *design.SavedSelected();
    other.inputs.K = k;
    design.Restore(design.Inputs, other);
  }
};

// That set's pitch circles are its working circles: DW2 = 90 mm gives the scale
// 294 / (90 + 5) = 3.0947… px/mm, and DW1 = DWS = 30 mm put the satellites' centres
// (30 + 30) / 2 = 30 mm from the sun's, 30 · 294 / 95 = 92.842… px.
constexpr double kScale = 294.0 / 95;
constexpr double kCentreRadius = 30;

SketchCircle Circle(int x, int y, int r, SketchColour pen) {
  return {x, y, r, pen, 2};
}

TEST(Sketch, NothingBeforeASelection) {
  DesignFixture f;
  EXPECT_FALSE(f.design.PaintBox1Paint());
}

TEST(Sketch, StandardSetWithThreeSatellites) {
  SketchFixture f;
  const std::optional<Sketch> sketch = f.design.PaintBox1Paint();
  ASSERT_TRUE(sketch);
  EXPECT_EQ(sketch->width, 305);
  EXPECT_EQ(sketch->height, 305);
  EXPECT_EQ(sketch->framePenWidth, 1);
  // Radii at 3.0947… px/mm: ring tip 88/2 → 136.17, sun and satellite tips 32/2 → 49.52, hubs
  // 0.25 · 32/2 and 0.25 · 30/2 → 12.38 and 11.61, pins 12 - 4.
  const std::vector<SketchCircle> expected = {
      Circle(152, 152, 136, kSketchBlue), Circle(152, 152, 50, kSketchRed),
      Circle(152, 152, 12, kSketchRed),   Circle(152, 59, 50, kSketchBlack),
      Circle(152, 59, 12, kSketchBlack),  Circle(152, 59, 8, kSketchGreen),
      Circle(232, 198, 50, kSketchBlack), Circle(232, 198, 12, kSketchBlack),
      Circle(232, 198, 8, kSketchGreen),  Circle(72, 198, 50, kSketchBlack),
      Circle(72, 198, 12, kSketchBlack),  Circle(72, 198, 8, kSketchGreen)};
  EXPECT_EQ(sketch->circles, expected);
}

TEST(Sketch, FrameIsThickerFromTheSecondDrawingOn) {
  SketchFixture f;
  EXPECT_EQ(f.design.PaintBox1Paint()->framePenWidth, 1);
  EXPECT_EQ(f.design.PaintBox1Paint()->framePenWidth, 2);
  f.design.Button4Click();
  EXPECT_FALSE(f.design.PaintBox1Paint());
  f.Start();
  f.design.SelectSolution();
  EXPECT_EQ(f.design.PaintBox1Paint()->framePenWidth, 2);
}

struct SatellitesCase {
  const char* name;
  int k;
  std::vector<SketchPoint> centres;  // in drawing order
};

void PrintTo(const SatellitesCase& c, std::ostream* os) {
  *os << c.name;
}

class SketchSatellites : public testing::TestWithParam<SatellitesCase> {};

// Satellite i at the angle a = 2π(i - 1)/K clockwise from the top, 92.842 px from the centre
// (152, 152): x = 152 + nint(92.842 · sin a), y = 152 - nint(92.842 · cos a). K is the number in
// force at the selection: the sketch draws the set selected, whatever is typed since.
TEST_P(SketchSatellites, KOfTheSelection) {
  SketchFixture f(GetParam().k);
  f.design.Inputs.K = GetParam().k == 3 ? 4 : 3;
  const std::vector<SketchCircle> circles = f.design.PaintBox1Paint()->circles;
  std::vector<SketchCircle> expected = {Circle(152, 152, 136, kSketchBlue),
                                        Circle(152, 152, 50, kSketchRed),
                                        Circle(152, 152, 12, kSketchRed)};
  for (const SketchPoint& p : GetParam().centres) {
    expected.push_back(Circle(p.x, p.y, 50, kSketchBlack));
    expected.push_back(Circle(p.x, p.y, 12, kSketchBlack));
    expected.push_back(Circle(p.x, p.y, 8, kSketchGreen));
  }
  EXPECT_EQ(circles, expected);
}

INSTANTIATE_TEST_SUITE_P(
    K, SketchSatellites,
    testing::Values(
        SatellitesCase{"one", 1, {{152, 59}}},
        // sin π is 1.2e-16, so the second satellite lies straight below: (152, 152 + 93)
        SatellitesCase{"two", 2, {{152, 59}, {152, 245}}},
        // 92.842 · sin 120° = 80.404, 92.842 · cos 120° = -46.421
        SatellitesCase{"three", 3, {{152, 59}, {232, 198}, {72, 198}}},
        SatellitesCase{"four", 4, {{152, 59}, {245, 152}, {152, 245}, {59, 152}}},
        // 92.842 · (sin, cos) of 360°/7 · i: (72.587, 57.886), (90.514, -20.659),
        // (40.283, -83.648) and their mirror images
        SatellitesCase{
            "seven",
            7,
            {{152, 59}, {225, 94}, {243, 173}, {192, 236}, {112, 236}, {61, 173}, {79, 94}}},
        // no satellites to space out: one is drawn at the top
        SatellitesCase{"none", 0, {{152, 59}}}, SatellitesCase{"negative", -7, {{152, 59}}}),
    [](const testing::TestParamInfo<SatellitesCase>& info) { return info.param.name; });

// Every satellite's centre in drawing order, one by one.
std::vector<SketchPoint> AllCentres(long long k, double rc, double s) {
  std::vector<SketchPoint> centres;
  for (long long i = 1; i <= k; ++i) {
    const double a = 2 * kPi * static_cast<double>(i - 1) / static_cast<double>(k);
    centres.push_back({152 + static_cast<int>(std::nearbyint(std::sin(a) * rc * s)),
                       152 - static_cast<int>(std::nearbyint(std::cos(a) * rc * s))});
  }
  return centres;
}

// The centres in the order of their last occurrence.
std::vector<SketchPoint> LastOccurrences(const std::vector<SketchPoint>& all) {
  std::map<std::pair<int, int>, std::size_t> last;
  for (std::size_t i = 0; i < all.size(); ++i) last[{all[i].x, all[i].y}] = i;
  std::vector<std::pair<std::size_t, SketchPoint>> order;
  for (const auto& [p, i] : last) order.push_back({i, {p.first, p.second}});
  std::sort(order.begin(), order.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SketchPoint> result;
  for (const auto& entry : order) result.push_back(entry.second);
  return result;
}

TEST(ManySatellites, SameCentresAsDrawingEveryOne) {
  for (long long k : {2LL, 3LL, 360LL, 1000LL, 100003LL, (1LL << 20) + 1}) {
    const std::vector<SketchPoint> expected = LastOccurrences(AllCentres(k, kCentreRadius, kScale));
    EXPECT_EQ(SatelliteCentres(k, kCentreRadius, kScale, 152, 152), expected) << k;
  }
}

// Paints circles as a painter without antialiasing does: a pixel within the pen's band of the
// outline takes the pen colour, one inside it white.
std::vector<SketchColour> Raster(const std::vector<SketchCircle>& circles) {
  constexpr int kSize = ToothDesign::kSketchSize;
  std::vector<SketchColour> pixels(kSize * kSize, kSketchWhite);
  for (const SketchCircle& c : circles) {
    const int reach = c.radius + c.penWidth;
    for (int y = std::max(0, c.y - reach); y < std::min(kSize, c.y + reach + 1); ++y) {
      for (int x = std::max(0, c.x - reach); x < std::min(kSize, c.x + reach + 1); ++x) {
        const double d = std::hypot(x - c.x, y - c.y);
        if (d <= c.radius + c.penWidth / 2.0) {
          pixels[y * kSize + x] = d >= c.radius - c.penWidth / 2.0 ? c.pen : kSketchWhite;
        }
      }
    }
  }
  return pixels;
}

TEST(ManySatellites, PictureOfEverySatelliteIsThePictureDrawn) {
  SketchFixture f(
      2000);  // more satellites than pixels on their circle: the last come back to the top
  const Sketch sketch = *f.design.PaintBox1Paint();
  std::vector<SketchCircle> every(sketch.circles.begin(), sketch.circles.begin() + 3);
  for (const SketchPoint& p : AllCentres(2000, kCentreRadius, kScale)) {
    every.push_back(Circle(p.x, p.y, 50, kSketchBlack));
    every.push_back(Circle(p.x, p.y, 12, kSketchBlack));
    every.push_back(Circle(p.x, p.y, 8, kSketchGreen));
  }
  EXPECT_LT(sketch.circles.size(), every.size());
  EXPECT_TRUE(Raster(sketch.circles) == Raster(every));
}

TEST(ManySatellites, LargestStoredNumberIsDrawnAtOnce) {
  SketchFixture f(INT_MAX);
  const Sketch sketch = *f.design.PaintBox1Paint();
  const std::size_t satellites = (sketch.circles.size() - 3) / 3;
  EXPECT_GT(satellites, 100u);
  EXPECT_LT(satellites, 8 * 93u + 8);
  // The last satellites come back to the top, so the top one is drawn last.
  EXPECT_EQ(sketch.circles[sketch.circles.size() - 3], Circle(152, 59, 50, kSketchBlack));
}

TEST(SketchPixels, NearestWithHalvesToEvenAndNoOverflow) {
  EXPECT_EQ(NearestPixel(12.5), 12);
  EXPECT_EQ(NearestPixel(13.5), 14);
  EXPECT_EQ(NearestPixel(-2.5), -2);
  EXPECT_EQ(NearestPixel(92.842), 93);
  EXPECT_EQ(NearestPixel(1e300), 1 << 30);
  EXPECT_EQ(NearestPixel(-1e300), -(1 << 30));
  EXPECT_EQ(NearestPixel(std::nan("")), 0);
}

}  // namespace
}  // namespace planetary
