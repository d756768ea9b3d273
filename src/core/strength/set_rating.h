#pragma once
// The rating of a planetary set after ISO 6336 (parts 1, 2, 3 and 5, method B where the parts
// offer one): the contact stress of each flank of the sun–satellite and the satellite–ring mesh
// and the root stress of the three gears, each with its safety for a required life (or the
// endurance limit) and, with the static life factors, at a peak torque; the weakest of them, the
// face width at which it reaches its required value and the largest sun torque the set carries.
// The root stress is that of method B of ISO 6336-3:2019, σF = Ft/(b·mn)·YF·YS·Yβ·KA·Kγ·KV·KFβ,
// with the load at the outer point of single tooth contact (below εαn = 2) or of double tooth
// contact (from εαn = 2 on).

#include <array>
#include <cstddef>

#include "core/checks/gear_set.h"
#include "core/strength/contact_factors.h"
#include "core/strength/gear_steels.h"
#include "core/strength/root_form.h"

namespace planetary::strength {

enum class Gear { kSun, kSatellite, kRing };

// The place of a gear in the arrays indexed by Gear.
inline constexpr std::size_t IndexOf(Gear gear) {
  return static_cast<std::size_t>(gear);
}

struct RatingInputs {
  double t1 = 0;          // torque of the sun gear [Nm]
  double sunSpeed = 0;    // speed of the sun relative to the carrier, |n1 − nU| [rev/min]
  int satellites = 3;     // K
  double faceWidth = 10;  // b [mm]
  std::array<GearSteel, 3> steels{};  // by Gear
  // The tools that cut the teeth, whose dedendum and tip radius shape the roots (the checks'
  // geometry takes 1.25 mn for the root diameters): the racks of the sun and the satellite, and
  // the ring's pinion cutter, of the satellite's teeth while its z0 is 0.
  std::array<BasicRack, 2> racks{Iso53ProfileA(), Iso53ProfileA()};
  PinionCutter ringCutter{};
  double kA = 1;                    // application factor
  double kGamma = 1;                // load-sharing factor
  int grade = 7;                    // accuracy grade (ISO 1328) of all gears
  double kHBeta = 1;                // face load factor
  double sHMin = 1.0, sFMin = 1.4;  // required safeties
  double lifeHours = 0;             // required life Lh [h]; 0: the endurance limit
  double peakFactor = 2;            // the peak torque of the static check over t1
  double nu40 = 220;                // the oil's kinematic viscosity at 40 °C [mm²/s]
  double flankRoughness = 3;        // Rz of the flanks [µm]
  double rootRoughness = 10;        // Rz of the root fillets [µm]
  double ringRim = 0;               // the ring's rim thickness sR under the root [mm]; 0: solid
  double kV = 0;                    // KV of both meshes as entered; 0: the simplified KV
  double kHAlpha = 0;               // KHα = KFα as entered; 0: method B
  double flankCorrection = kUnmodifiedFlankCorrection;  // fZCa of ZB, ZD from εβ = 1 on
};

// The contact stress of one flank of a mesh, with its single pair contact factor.
struct FlankRating {
  double zBD = 1;  // ZB of the pinion's flank, ZD of the wheel's
  double zNT = 1;  // life factor
  // Lubrication, speed, roughness, work-hardening and size factors (1 at the peak but ZW; below
  // the knee of the life line on their way to 1).
  double zL = 1, zV = 1, zR = 1, zW = 1, zX = 1;
  double sigmaH = 0;  // contact stress [N/mm²]
  double sH = 0;      // safety against pitting
};

struct MeshRating {
  Gear pinionGear = Gear::kSun;  // the gear with fewer teeth
  Gear wheelGear = Gear::kSatellite;
  double u = 0;             // teeth of the wheel over those of the pinion, at least 1
  double ft = 0;            // tangential force per satellite at the reference circle [N]
  double v = 0;             // pitch-line speed relative to the carrier [m/s]
  double epsilonAlpha = 0;  // transverse contact ratio
  double epsilonBeta = 0;   // overlap ratio
  double zH = 0, zE = 0, zEpsilon = 0, zBeta = 0;
  double kV = 0;
  double resonance = 0;    // N = n1/nE1, the simplified KV's range ends at 0.85
  double cGammaAlpha = 0;  // mesh stiffness [N/(mm·µm)]
  double kHAlpha = 1, kFAlpha = 1;
  double sigmaH0 = 0;  // nominal contact stress at the pitch point, without load factors [N/mm²]
  FlankRating pinion, wheel;
};

struct RootRating {
  double yF = 0;        // form factor with its load distribution factor
  double fEpsilon = 0;  // load distribution factor
  double yS = 0, yBeta = 0, yM = 0;
  double yB = 1;   // rim thickness factor
  double yNT = 1;  // life factor
  // Relative notch sensitivity, relative surface and size factors (1 at the peak).
  double yDelta = 1, yR = 1, yX = 1;
  double sigmaF = 0;  // root stress [N/mm²]
  double sF = 0;      // safety against tooth breakage
};

// The figures whose safeties are judged, in the order they are listed: the flanks (the
// satellite's two flanks meet the sun and the ring) and the roots, for the required life and then
// at the peak torque.
enum class Figure {
  kContactSun,
  kContactSatelliteBySun,
  kContactSatelliteByRing,
  kContactRing,
  kRootSun,
  kRootSatellite,
  kRootRing,
  kPeakContactSun,
  kPeakContactSatelliteBySun,
  kPeakContactSatelliteByRing,
  kPeakContactRing,
  kPeakRootSun,
  kPeakRootSatellite,
  kPeakRootRing
};
inline constexpr int kFigureCount = 14;

// A flank's figure (of the required life or of the peak), not a root's.
inline constexpr bool OfFlank(Figure f) {
  return static_cast<int>(f) % (kFigureCount / 2) < 4;
}

// The stresses of one load: both meshes and the three roots.
struct LoadRating {
  MeshRating sunSatellite, satelliteRing;
  // The satellite's root, loaded by both meshes, is rated in the one that stresses it more.
  std::array<RootRating, 3> roots;  // by Gear
};

struct SetRating : LoadRating {
  // At T1 times the peak factor, with KA = 1 and the static life factors.
  LoadRating peak;
  std::array<double, 3> cycles{};  // load cycles NL by Gear; ∞ for the endurance limit
  std::array<double, kFigureCount> margins{};  // each safety over its required value
  Figure weakest = Figure::kContactSun;
  double requiredFaceWidth = 0;  // b [mm] at which the weakest safety is its required value
  double largestT1 = 0;          // [Nm] at which the weakest safety is its required value
};

// The load cycles of the sun, the satellite and the ring in `lifeHours` at `sunSpeed`
// (|n1 − nU|) with K satellites: the sun meets K satellites per turn against the carrier,
// K·|n1 − nU|·60·Lh; each flank of a satellite works once per turn, |nS|·60·Lh with
// nS = |n1 − nU|·z1/zS; the ring K·|n2 − nU|·60·Lh with |n2 − nU| = |n1 − nU|·z1/z2.
std::array<double, 3> LoadCycles(const checks::GearSet& set, double sunSpeed, int satellites,
                                 double lifeHours);

// The critical sections of the three roots, which depend on each gear's teeth, shift and tool
// alone: a rating of many sets keeps them per gear and hands them in.
struct RootSections {
  RootSection sun, satellite, ring;
};
RootSections SectionsOf(const checks::SetGeometry& g, const RatingInputs& in);

// Teeth of the virtual spur gear of a gear of `z` teeth of the set.
double VirtualTeeth(const checks::SetGeometry& g, double z);
// The ring's cutter as it cuts the ring's virtual gear, and that gear's teeth: the ring's section
// is InternalRootSection(cutter, alphaN, zn, x2).
struct RingCut {
  PinionCutter cutter;
  double zn = 0;
};
RingCut RingCutOf(const checks::SetGeometry& g, const RatingInputs& in);

// What the rating of a mesh takes of the set's geometry: its pinion and wheel, its working angle
// and its transverse contact ratio.
struct MeshSide {
  int z = 0;
  const checks::GearCircles* circles = nullptr;
  Gear gear = Gear::kSun;
};
struct MeshCase {
  MeshSide pinion, wheel;
  bool internal = false;
  double alphaWt = 0;
  double epsilonAlpha = 0;
};

// What the rating of a mesh under one load takes from the set and the inputs but not from the
// face width or the torque.
struct MeshBasis {
  MeshRating fixed;  // u, v, εα, ZH, ZE, Zβ and the flanks' factors but ZB and ZD
  int pinionZ = 0;
  double pinionD = 0;                            // the pinion's reference diameter [mm]
  double ratioTerm = 0;                          // (u ± 1)/u
  double stiffness = 0;                          // cγα at full line load
  double pinionSpeed = 0;                        // [rev/min], relative to the carrier
  double pinionMass = 0, wheelMass = 0;          // per face width, for the resonance ratio
  double fpbLessYAlpha = 0;                      // [µm]
  SinglePairFactors spur;                        // ZB and ZD of the spur mesh
  double pinionStrength = 0, wheelStrength = 0;  // σHlim·ZNT·ZL·ZV·ZR·ZW·ZX of each flank
};

// The same of a root.
struct RootBasis {
  RootRating fixed;  // YS, YM, YB, YNT, Yδ, YR, YX
  Gear gear = Gear::kSun;
  double formYF = 0;         // YF before fε
  double epsilonAlphaN = 0;  // the virtual contact ratio of the mesh that loads it
  double strength = 0;       // 2·σFlim·YM·YNT·Yδ·YR·YX
};

// A load's meshes and roots (the satellite's root in each of its meshes).
struct LoadBasis {
  MeshBasis sunSatellite, satelliteRing;
  RootBasis sun, satelliteBySun, satelliteByRing, ring;
};

// One set under one set of inputs, everything that does not depend on the face width or the
// torque worked once, rated at any face width and torque. Keeps a reference to `g`, which must
// outlive it.
class RatedSet {
 public:
  RatedSet(const checks::SetGeometry& g, const RatingInputs& in, const RootSections& sections);
  // The stresses and safeties at the face width and torque of the inputs.
  SetRating Stresses() const { return At(in_.faceWidth, in_.t1); }
  // The same at face width b [mm] and sun torque t1 [Nm].
  SetRating At(double faceWidth, double t1) const;
  // The smallest of the margins at face width b [mm], NaN when any is.
  double WeakestMarginAt(double b) const;
  // The face width [mm] at which the weakest margin is 1; NaN without torque or beyond 1e30.
  double RequiredFaceWidth() const;
  // The sun torque [Nm] at which the weakest margin is 1; NaN beyond 1e30.
  double LargestT1() const;

 private:
  const checks::SetGeometry& g_;
  RatingInputs in_;
  std::array<double, 3> cycles_{};
  LoadBasis life_, peak_;
};

// The margin of one figure of the required life (kContactSun … kRootRing) at any face width, for
// a fraction of the whole rating's work: a root's, or the smaller of a flank's and its mate's
// (both come from one mesh). It is the rating's own figure, so no weakest margin lies above it:
// a set whose figure falls short at a face width falls short there. `section` is the critical
// section of a root figure's gear (a flank's takes none). Keeps a reference to `g`, which must
// outlive it.
class FigureMargin {
 public:
  FigureMargin(const checks::SetGeometry& g, const RatingInputs& in, Figure figure,
               const RootSection& section);
  double At(double faceWidth) const;

 private:
  const checks::SetGeometry& g_;
  RatingInputs in_;
  Figure figure_;
  // The meshes the figure takes (a root's, their load factors alone), and a root's basis in each.
  MeshBasis sunMesh_, ringMesh_;
  RootBasis bySun_, byRing_;
};

// The rating of `g` under `in`. With no torque the stresses are 0 and the safeties infinite, and
// no face width is required (NaN). A figure that has no value (a geometry that does not fit, a
// face width or torque beyond 1e30) is NaN.
SetRating RateSet(const checks::SetGeometry& g, const RatingInputs& in);

// The stresses and safeties alone, for the face width and torque given.
SetRating RateStresses(const checks::SetGeometry& g, const RatingInputs& in);

// The root of `gear` loaded in `mesh`, one of the two meshes of RateStresses.
RootRating RateRoot(const checks::SetGeometry& g, const RatingInputs& in, const MeshRating& mesh,
                    Gear gear);

}  // namespace planetary::strength
