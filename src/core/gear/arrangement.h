#pragma once
// What each of the fifteen versions is: which member is blocked, where the torque enters and
// leaves, how its ratio u relates to the base ratio and to the teeth, which ratios it admits
// and how the main window names and draws it. Every version-dependent decision reads this
// table.

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace planetary {

// Members as indices of the member arrays: sun gear 1, ring gear 2, carrier U.
inline constexpr int kSun = 0;
inline constexpr int kRing = 1;
inline constexpr int kCarrier = 2;
inline constexpr int kNoMember = -1;

struct Arrangement {
  int version;       // 1 … 15; 0 for a number that is no version
  bool blockedKind;  // one member blocked (versions 1 to 6)
  int blocked;       // the member held still, or kNoMember
  int input;         // the torque input of a blocked version, or kNoMember
  int output;        // the driven member of a blocked version, or kNoMember
  // Differential versions: the member alone on its side (the single input in 7 to 9, the
  // single output in 10 to 15) and which members are torque inputs.
  int lone;
  std::array<bool, 3> inputs;
  // The pair member that takes its share first when the lone member's power is entered.
  int share;

  // u of this version from the base ratio B = (z1 + z2)/z1 of version 3, and B from u.
  double (*fromBase)(double b);
  double (*toBase)(double u);
  // u from the teeth of sun and ring; `sum` is z1 + z2, formed in integers.
  double (*fromTeeth)(double z1, double z2, double sum);
  // The ring teeth z2 whose ratio lies in [low, high], as real bounds for a sun of z1 teeth;
  // a zero divisor stands for the unbounded side.
  double (*ringLow)(double z1, double low, double high);
  double (*ringHigh)(double z1, double low, double high);

  // Admissible ratios: lowest < u < highest, both strict.
  double lowest, highest;
  // The main window's ratio label: admissible range, subscript (input and output member) and
  // superscript (blocked member).
  std::string_view rangeText, subscript, superscript;
  // The main window's picture 1 … 6 of this blocked version, 7 for the differential.
  int picture;

  bool Admits(double u) const { return blockedKind && u > lowest && u < highest; }
  bool DifferentialKind() const { return version >= 7; }
  // Versions 7 to 9: the lone member is the single input.
  bool SingleInput() const { return DifferentialKind() && inputs[static_cast<unsigned>(lone)]; }
};

namespace arrangement_detail {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// n / d, where a zero divisor stands for the limit from the side of the admissible ratios,
// +∞ for every bound of the ring window.
inline double Over(double n, double d) {
  return d == 0 ? kUnbounded : n / d;
}

inline constexpr Arrangement Blocked(int version, int blocked, int input, int output,
                                     double (*fromBase)(double), double (*toBase)(double),
                                     double (*fromTeeth)(double, double, double),
                                     double (*ringLow)(double, double, double),
                                     double (*ringHigh)(double, double, double), double lowest,
                                     double highest, std::string_view range,
                                     std::string_view subscript, std::string_view superscript) {
  return {version,   true,     blocked,   input,       output,  kNoMember, {false, false, false},
          kNoMember, fromBase, toBase,    fromTeeth,   ringLow, ringHigh,  lowest,
          highest,   range,    subscript, superscript, version};
}

inline double Identity(double x) {
  return x;
}
inline double NoRing(double, double, double) {
  return std::numeric_limits<double>::quiet_NaN();
}
inline double NoTeeth(double, double, double) {
  return std::numeric_limits<double>::quiet_NaN();
}

inline constexpr Arrangement Differential(int version, int lone, std::array<bool, 3> inputs,
                                          int share) {
  return {version, false,  kNoMember, kNoMember, kNoMember, lone, inputs, share, Identity, Identity,
          NoTeeth, NoRing, NoRing,    0,         0,         "",   "",     "",    7};
}

inline constexpr Arrangement NoVersion() {
  Arrangement none = Differential(0, kNoMember, {false, false, false}, kNoMember);
  none.picture = 0;
  return none;
}

inline constexpr std::array<Arrangement, 16> kArrangements{{
    NoVersion(),
    Blocked(
        1, kSun, kRing, kCarrier, [](double b) { return b / std::abs(b - 1); },
        [](double u) { return u / std::abs(u - 1); },
        [](double z1, double z2, double) { return z1 / z2 + 1; },
        [](double z1, double, double high) { return Over(z1, high - 1); },
        [](double z1, double low, double) { return Over(z1, low - 1); }, 1, 2, "( 1 ... 2 )", "2 U",
        "1"),
    Blocked(
        2, kSun, kCarrier, kRing, [](double b) { return std::abs(b - 1) / b; },
        [](double u) { return 1 / std::abs(1 - u); },
        [](double, double z2, double sum) { return z2 / sum; },
        [](double z1, double low, double) { return Over(low, 1 - low) * z1; },
        [](double z1, double, double high) { return Over(high, 1 - high) * z1; }, 0.5, 1,
        "( 0,5 ... 1)", "U 2", "1"),
    Blocked(
        3, kRing, kSun, kCarrier, Identity, Identity,
        [](double z1, double, double sum) { return sum / z1; },
        [](double z1, double low, double) { return (low - 1) * z1; },
        [](double z1, double, double high) { return (high - 1) * z1; }, 2, kUnbounded, "> 2", "1 U",
        "2"),
    Blocked(
        4, kRing, kCarrier, kSun, [](double b) { return 1 / b; }, [](double u) { return 1 / u; },
        [](double z1, double, double sum) { return z1 / sum; },
        [](double z1, double, double high) { return Over(1 - high, high) * z1; },
        [](double z1, double low, double) { return Over(1 - low, low) * z1; }, 0, 0.5,
        "( 0 ... 0,5)", "U 1", "2"),
    Blocked(
        5, kCarrier, kSun, kRing, [](double b) { return std::abs(b - 1); },
        [](double u) { return u + 1; }, [](double z1, double z2, double) { return z2 / z1; },
        [](double z1, double low, double) { return z1 * low; },
        [](double z1, double, double high) { return z1 * high; }, 1, kUnbounded, "> 1", "1 2", "U"),
    Blocked(
        6, kCarrier, kRing, kSun, [](double b) { return 1 / std::abs(b - 1); },
        [](double u) { return (u + 1) / u; }, [](double z1, double z2, double) { return z1 / z2; },
        [](double z1, double, double high) { return Over(z1, high); },
        [](double z1, double low, double) { return Over(z1, low); }, 0, 1, "( 0 ... 1)", "2 1",
        "U"),
    Differential(7, kSun, {true, false, false}, kRing),
    Differential(8, kRing, {false, true, false}, kSun),
    Differential(9, kCarrier, {false, false, true}, kRing),
    Differential(10, kCarrier, {true, true, false}, kRing),
    Differential(11, kCarrier, {true, true, false}, kRing),
    Differential(12, kRing, {true, false, true}, kCarrier),
    Differential(13, kRing, {true, false, true}, kCarrier),
    Differential(14, kSun, {false, true, true}, kCarrier),
    Differential(15, kSun, {false, true, true}, kCarrier),
}};

}  // namespace arrangement_detail

// The arrangement of a version; a number that is no version gets the entry of version 0,
// which blocks nothing, admits no ratio and draws no picture.
inline const Arrangement& ArrangementOf(int version) {
  using arrangement_detail::kArrangements;
  const bool known = version >= 1 && version < static_cast<int>(kArrangements.size());
  return kArrangements[known ? static_cast<std::size_t>(version) : 0];
}

// The blocked version with this blocked member and torque input; 0 when there is none.
inline int BlockedVersionOf(int blocked, int input) {
  for (int v = 1; v <= 6; ++v) {
    const Arrangement& a = ArrangementOf(v);
    if (a.blocked == blocked && a.input == input) return v;
  }
  return 0;
}

}  // namespace planetary
