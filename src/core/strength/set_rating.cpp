// Both meshes and the three roots of a planetary set, and the face width and torque at which
// its weakest safety meets its required value: every safety grows with the face width and falls
// with the torque.

#include "core/strength/set_rating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/checks/involute_forms.h"
#include "core/strength/contact_factors.h"
#include "core/strength/dynamic_factor.h"
#include "core/strength/life_factors.h"
#include "core/strength/surface_factors.h"
#include "core/strength/transverse_load.h"

namespace planetary::strength {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The base helix angle. A rating asks for it a few dozen times for one set, and a ranking for
// sets of one helix angle after another: the last angle is kept per thread.
double BaseHelix(const checks::SetGeometry& g) {
  struct Last {
    double beta = std::numeric_limits<double>::quiet_NaN(), alphaT = 0, betaB = 0;
  };
  thread_local Last last;
  if (g.set.beta != last.beta || g.alphaT != last.alphaT) {
    last = {g.set.beta, g.alphaT, std::atan(std::tan(g.set.beta) * std::cos(g.alphaT))};
  }
  return last.betaB;
}

// The life factors of the three gears for one rating, by Gear.
struct LifeFactors {
  std::array<double, 3> zNT{1, 1, 1}, yNT{1, 1, 1};
  std::array<double, 3> contactStaticWeight{0, 0, 0};
};

// YNT of `gear` for the required life.
double RootLifeFactorOf(const RatingInputs& in, const std::array<double, 3>& cycles, Gear gear) {
  if (in.lifeHours <= 0) return 1;
  return RootLifeFactor(in.steels[IndexOf(gear)].kind, cycles[IndexOf(gear)]);
}

LifeFactors LifeFactorsOf(const RatingInputs& in, const std::array<double, 3>& cycles) {
  LifeFactors f;
  if (in.lifeHours <= 0) return f;
  for (std::size_t i = 0; i < cycles.size(); ++i) {
    f.zNT[i] = ContactLifeFactor(in.steels[i].kind, cycles[i]);
    f.contactStaticWeight[i] = ContactStaticWeight(in.steels[i].kind, cycles[i]);
    f.yNT[i] = RootLifeFactorOf(in, cycles, static_cast<Gear>(i));
  }
  return f;
}

LifeFactors StaticLifeFactors(const RatingInputs& in) {
  LifeFactors f;
  for (std::size_t i = 0; i < f.zNT.size(); ++i) {
    f.zNT[i] = StaticContactLifeFactor(in.steels[i].kind);
    f.yNT[i] = StaticRootLifeFactor(in.steels[i].kind);
  }
  return f;
}

double TanTipAngle(const checks::GearCircles& c) {
  return std::sqrt(c.da * c.da / (c.db * c.db) - 1);
}

bool SurfaceHardened(const GearSteel& steel) {
  return steel.kind != SteelKind::kThroughHardened;
}

// The masses per face width for the resonance ratio: the root from a rack's dedendum for the
// external gears; the ring counts as infinitely heavy (0).
double MassOf(const checks::SetGeometry& g, const RatingInputs& in, const MeshSide& side) {
  if (side.gear == Gear::kRing) return 0;
  const bool sun = side.gear == Gear::kSun;
  const double x = sun ? g.set.x1 : g.set.xS;
  const double df = side.circles->d - 2 * (in.racks[IndexOf(side.gear)].hfP - x) * g.set.mn;
  const double mass = MassPerWidth(side.circles->da, df, side.circles->db);
  // The sun is shared by the K satellites' meshes.
  return sun ? mass / in.satellites : mass;
}

double FlankStrength(const GearSteel& steel, const FlankRating& f) {
  return steel.sigmaHlim * f.zNT * f.zL * f.zV * f.zR * f.zW * f.zX;
}

double RootStrength(const GearSteel& steel, const RootRating& r) {
  return 2 * steel.sigmaFlim * r.yM * r.yNT * r.yDelta * r.yR * r.yX;
}

// What the load factors of a mesh take: the basis of its roots' stresses.
MeshBasis LoadingBasisOf(const checks::SetGeometry& g, const RatingInputs& in, const MeshCase& m) {
  const checks::GearSet& s = g.set;
  MeshBasis basis;
  MeshRating& r = basis.fixed;
  r.pinionGear = m.pinion.gear;
  r.wheelGear = m.wheel.gear;
  r.u = static_cast<double>(m.wheel.z) / m.pinion.z;
  r.v = std::numbers::pi * g.sun.d * in.sunSpeed / 60000;
  r.epsilonAlpha = m.epsilonAlpha;
  const double betaB = BaseHelix(g);
  const GearSteel& p = in.steels[IndexOf(m.pinion.gear)];
  const GearSteel& w = in.steels[IndexOf(m.wheel.gear)];
  basis.pinionZ = m.pinion.z;
  const auto stiffnessSide = [&](const MeshSide& side) {
    const double cosBetaB = std::cos(betaB);
    const double zn =
        side.gear == Gear::kRing ? 0.0 : side.z / (cosBetaB * cosBetaB * std::cos(s.beta));
    const double x = side.gear == Gear::kSun ? s.x1 : side.gear == Gear::kSatellite ? s.xS : s.x2;
    const double hfP =
        side.gear == Gear::kRing ? in.ringCutter.haP0 : in.racks[IndexOf(side.gear)].hfP;
    return StiffnessSide{zn, x, hfP};
  };
  basis.stiffness = FullLoadMeshStiffness(stiffnessSide(m.pinion), stiffnessSide(m.wheel), s.beta,
                                          r.epsilonAlpha);
  basis.pinionSpeed = in.sunSpeed * s.z1 / m.pinion.z;
  basis.pinionMass = MassOf(g, in, m.pinion);
  basis.wheelMass = MassOf(g, in, m.wheel);
  // KHα from the coarser gear's pitch tolerance (fpt for fpb, the larger) or its profile form
  // tolerance where that is larger, and the pair's mean running-in allowance of it.
  const double fpb =
      std::max(PitchTolerance(in.grade, std::max(m.pinion.circles->d, m.wheel.circles->d), s.mn),
               ProfileFormTolerance(in.grade, s.mn));
  const double yAlpha = (RunningInAllowance(p.kind, p.sigmaHlim, fpb) +
                         RunningInAllowance(w.kind, w.sigmaHlim, fpb)) /
                        2;
  basis.fpbLessYAlpha = fpb - yAlpha;
  return basis;
}

// A mesh under the load of the required life: its load factors and its flanks.
MeshBasis MeshBasisOf(const checks::SetGeometry& g, const RatingInputs& in, const MeshCase& m,
                      const LifeFactors& life) {
  MeshBasis basis = LoadingBasisOf(g, in, m);
  MeshRating& r = basis.fixed;
  r.zH = ZoneFactor(BaseHelix(g), g.alphaT, m.alphaWt);
  const GearSteel& p = in.steels[IndexOf(m.pinion.gear)];
  const GearSteel& w = in.steels[IndexOf(m.wheel.gear)];
  r.zE = ElasticityFactor(p.e, p.nu, w.e, w.nu);
  r.zBeta = HelixFactor(g.set.beta);
  basis.pinionD = m.pinion.circles->d;
  basis.ratioTerm = m.internal ? (r.u - 1) / r.u : (r.u + 1) / r.u;
  basis.spur =
      SpurSinglePairFactors(m.pinion.z, TanTipAngle(*m.pinion.circles), m.wheel.z,
                            TanTipAngle(*m.wheel.circles), m.alphaWt, r.epsilonAlpha, m.internal);

  // The pair's softer steel sets the lubricant's constants; the relative radius of curvature at
  // the pitch point, of the difference of curvatures in the internal mesh.
  const double sigmaHlim = std::min(p.sigmaHlim, w.sigmaHlim);
  const double tanAlphaWt = std::tan(m.alphaWt);
  const double rho1 = m.pinion.circles->db / 2 * tanAlphaWt;
  const double rho2 = m.wheel.circles->db / 2 * tanAlphaWt;
  const double rhoRed = rho1 * rho2 / (m.internal ? rho2 - rho1 : rho1 + rho2);
  const auto flank = [&](const GearSteel& steel, const GearSteel& mate, Gear gear, FlankRating& f) {
    f.zNT = life.zNT[IndexOf(gear)];
    const double reference = 1 - life.contactStaticWeight[IndexOf(gear)];
    f.zL = std::pow(LubricationFactor(sigmaHlim, in.nu40), reference);
    f.zV = std::pow(SpeedFactor(sigmaHlim, r.v), reference);
    f.zR = std::pow(RoughnessFactor(sigmaHlim, in.flankRoughness, rhoRed), reference);
    if (!SurfaceHardened(steel) && SurfaceHardened(mate)) {
      f.zW = WorkHardeningFactor(steel.hardnessHB, in.flankRoughness, rhoRed, in.nu40, r.v);
    }
    return FlankStrength(steel, f);
  };
  basis.pinionStrength = flank(p, w, m.pinion.gear, r.pinion);
  basis.wheelStrength = flank(w, p, m.wheel.gear, r.wheel);
  return basis;
}

// The load factors of a mesh at the face width and torque of `in`, of overlap ratio εβ.
MeshRating LoadingAt(const MeshBasis& basis, const checks::SetGeometry& g, const RatingInputs& in,
                     double epsilonBeta) {
  MeshRating r = basis.fixed;
  r.ft = 2000 * in.t1 / (in.satellites * g.sun.d);
  r.epsilonBeta = epsilonBeta;
  r.zEpsilon = ContactRatioFactor(r.epsilonAlpha, r.epsilonBeta);
  const double tipLoad = in.kA * r.ft / in.faceWidth;
  r.kV =
      in.kV > 0 ? in.kV : DynamicFactor(in.grade, r.epsilonBeta, basis.pinionZ, r.u, r.v, tipLoad);
  r.cGammaAlpha = basis.stiffness * LightLoadStiffnessFactor(tipLoad);
  r.resonance = ResonanceRatio(basis.pinionZ, basis.pinionSpeed, r.cGammaAlpha, basis.pinionMass,
                               basis.wheelMass);
  const double lineLoad = r.ft * in.kA * in.kGamma * r.kV * in.kHBeta / in.faceWidth;
  if (in.kHAlpha > 0) {
    r.kHAlpha = r.kFAlpha = in.kHAlpha;
  } else {
    const TransverseLoadFactors t = TransverseFactors(r.epsilonAlpha, r.epsilonBeta, r.zEpsilon,
                                                      r.cGammaAlpha, basis.fpbLessYAlpha, lineLoad);
    r.kHAlpha = t.kHAlpha;
    r.kFAlpha = t.kFAlpha;
  }
  return r;
}

// The mesh at the face width and torque of `in`, of overlap ratio εβ.
MeshRating MeshAt(const MeshBasis& basis, const checks::SetGeometry& g, const RatingInputs& in,
                  double epsilonBeta) {
  MeshRating r = LoadingAt(basis, g, in, epsilonBeta);
  r.sigmaH0 = r.zH * r.zE * r.zEpsilon * r.zBeta *
              std::sqrt(r.ft / (basis.pinionD * in.faceWidth) * basis.ratioTerm);
  const double sigmaH = r.sigmaH0 * std::sqrt(in.kA * in.kGamma * r.kV * in.kHBeta * r.kHAlpha);
  const SinglePairFactors single =
      BlendedSinglePairFactors(basis.spur, r.epsilonBeta, in.flankCorrection);
  const auto flank = [&](FlankRating& f, double zBD, double strength) {
    f.zBD = zBD;
    f.sigmaH = zBD * sigmaH;
    f.sH = strength / f.sigmaH;
  };
  flank(r.pinion, single.zB, basis.pinionStrength);
  flank(r.wheel, single.zD, basis.wheelStrength);
  return r;
}

// The virtual spur gear's teeth and a diameter of it, from the real diameter's offset to the
// reference circle [mn].
struct Virtual {
  double zn = 0;
  double Diameter(const checks::GearSet& s, double real, double reference) const {
    return zn + (real - reference) / s.mn;
  }
};

Virtual VirtualGear(const checks::SetGeometry& g, double z) {
  const double cosBetaB = std::cos(BaseHelix(g));
  return {z / (cosBetaB * cosBetaB * std::cos(g.set.beta))};
}

// The smallest of the margins, NaN when any is.
double WeakestMargin(const SetRating& r) {
  double least = std::numeric_limits<double>::infinity();
  for (const double m : r.margins) {
    if (std::isnan(m)) return kNaN;
    least = std::min(least, m);
  }
  return least;
}

// The x > 0 at which rising(x) crosses 1, from a bracket grown around `guess` and bisected on a
// log scale; NaN when it lies outside 1e-30 … 1e30.
template <typename Rising>
double Crossing(double guess, Rising rising) {
  double low = guess, high = guess;
  while (rising(low) >= 1) {
    low /= 2;
    if (low < 1e-30) return kNaN;
  }
  while (rising(high) < 1) {
    high *= 2;
    if (high > 1e30) return kNaN;
  }
  for (int step = 0; step < 200 && high / low > 1 + 1e-12; ++step) {
    const double mid = std::sqrt(low * high);
    (rising(mid) < 1 ? low : high) = mid;
  }
  return std::sqrt(low * high);
}

}  // namespace

namespace {

MeshCase ExternalCase(const checks::SetGeometry& g) {
  const checks::GearSet& s = g.set;
  const MeshSide sun{s.z1, &g.sun, Gear::kSun}, satellite{s.zS, &g.satellite, Gear::kSatellite};
  // The pinion is the gear with fewer teeth, so that u ≥ 1.
  const bool sunIsPinion = s.z1 <= s.zS;
  return {sunIsPinion ? sun : satellite, sunIsPinion ? satellite : sun, false, g.alphaTW1,
          checks::ExternalContactRatio(g.sun, g.satellite, s.aw, g.alphaTW1, g.mt, g.alphaT)};
}

MeshCase InternalCase(const checks::SetGeometry& g) {
  const checks::GearSet& s = g.set;
  return {{s.zS, &g.satellite, Gear::kSatellite},
          {s.z2, &g.ring, Gear::kRing},
          true,
          g.alphaTW2,
          checks::InternalContactRatio(g.satellite, g.ring, s.aw, g.alphaTW2, g.mt, g.alphaT)};
}

// The root form of `gear`, of critical section `section`, loaded in a mesh of contact ratio εα.
RootForm FormOf(const checks::SetGeometry& g, double epsilonAlpha, Gear gear,
                const RootSection& section) {
  const checks::GearSet& s = g.set;
  const double epsilonAlphaN = VirtualContactRatio(epsilonAlpha, BaseHelix(g));
  const bool ring = gear == Gear::kRing;
  const bool sun = gear == Gear::kSun;
  const checks::GearCircles& c = ring ? g.ring : sun ? g.sun : g.satellite;
  const Virtual v = VirtualGear(g, ring ? s.z2 : sun ? s.z1 : s.zS);
  // The ring's tip lies inside its reference circle: its virtual diameters stay magnitudes.
  const double den = SingleContactDiameter(v.zn * std::cos(s.alphaN), v.Diameter(s, c.da, c.d),
                                           epsilonAlphaN, s.alphaN, ring);
  if (!ring) return ExternalRootForm(section, s.alphaN, v.zn, sun ? s.x1 : s.xS, den);
  return InternalRootForm(section, s.alphaN, v.zn, s.x2, den);
}

// The root of `gear`, of critical section `section`, loaded in a mesh of contact ratio εα under
// the load of the required life.
RootBasis RootBasisOf(const checks::SetGeometry& g, const RatingInputs& in, double epsilonAlpha,
                      Gear gear, const RootSection& section, double yNT) {
  const RootForm form = FormOf(g, epsilonAlpha, gear, section);
  const checks::GearSet& s = g.set;
  const GearSteel& steel = in.steels[IndexOf(gear)];
  RootBasis basis;
  RootRating& r = basis.fixed;
  basis.gear = gear;
  basis.formYF = form.yF;
  basis.epsilonAlphaN = VirtualContactRatio(epsilonAlpha, BaseHelix(g));
  r.yS = form.yS;
  // The satellite's teeth are bent both ways, once by the sun and once by the ring.
  r.yM = gear == Gear::kSatellite ? ReversedBendingFactor(steel.kind, r.yS) : 1.0;
  r.yB = gear == Gear::kRing ? RimThicknessFactor(in.ringRim, s.mn) : 1.0;
  r.yNT = yNT;
  r.yDelta = RelativeNotchSensitivity(steel.kind, form.sFn / (2 * form.rhoF), steel.yieldStress);
  r.yR = RelativeSurfaceFactor(steel.kind, in.rootRoughness);
  r.yX = RootSizeFactor(steel.kind, s.mn);
  basis.strength = RootStrength(steel, r);
  return basis;
}

// The root loaded in `mesh` at the face width and torque of `in`, with its helix factor Yβ.
RootRating RootAt(const RootBasis& basis, const checks::SetGeometry& g, const RatingInputs& in,
                  const MeshRating& mesh, double yBeta) {
  RootRating r = basis.fixed;
  r.fEpsilon = LoadDistributionFactor(basis.epsilonAlphaN, mesh.epsilonBeta);
  r.yF = basis.formYF * r.fEpsilon;
  r.yBeta = yBeta;
  r.sigmaF = mesh.ft / (in.faceWidth * g.set.mn) * r.yF * r.yS * r.yBeta * r.yB * in.kA *
             in.kGamma * mesh.kV * in.kHBeta * mesh.kFAlpha;
  r.sF = basis.strength / r.sigmaF;
  return r;
}

LoadRating LoadAt(const LoadBasis& basis, const checks::SetGeometry& g, const RatingInputs& in,
                  double epsilonBeta) {
  LoadRating r;
  r.sunSatellite = MeshAt(basis.sunSatellite, g, in, epsilonBeta);
  r.satelliteRing = MeshAt(basis.satelliteRing, g, in, epsilonBeta);
  const double yBeta = RootHelixFactor(epsilonBeta, g.set.beta);
  r.roots[IndexOf(Gear::kSun)] = RootAt(basis.sun, g, in, r.sunSatellite, yBeta);
  r.roots[IndexOf(Gear::kRing)] = RootAt(basis.ring, g, in, r.satelliteRing, yBeta);
  const RootRating bySun = RootAt(basis.satelliteBySun, g, in, r.sunSatellite, yBeta);
  const RootRating byRing = RootAt(basis.satelliteByRing, g, in, r.satelliteRing, yBeta);
  r.roots[IndexOf(Gear::kSatellite)] = byRing.sigmaF > bySun.sigmaF ? byRing : bySun;
  return r;
}

// The flank of a flank figure of the required life in its mesh.
const FlankRating& FlankOf(const MeshRating& mesh, Figure figure) {
  const bool sunIsPinion = mesh.pinionGear == Gear::kSun;
  switch (figure) {
    case Figure::kContactSun:
      return sunIsPinion ? mesh.pinion : mesh.wheel;
    case Figure::kContactSatelliteBySun:
      return sunIsPinion ? mesh.wheel : mesh.pinion;
    case Figure::kContactSatelliteByRing:
      return mesh.pinion;
    default:
      return mesh.wheel;
  }
}

// The seven safeties of a load over their required values, in the order of Figure.
void PutMargins(const LoadRating& r, const RatingInputs& in, double* margins) {
  for (int f = 0; f < 4; ++f) {
    const MeshRating& mesh = f < 2 ? r.sunSatellite : r.satelliteRing;
    margins[f] = FlankOf(mesh, static_cast<Figure>(f)).sH / in.sHMin;
  }
  for (std::size_t i = 0; i < r.roots.size(); ++i) margins[4 + i] = r.roots[i].sF / in.sFMin;
}

}  // namespace

std::array<double, 3> LoadCycles(const checks::GearSet& set, double sunSpeed, int satellites,
                                 double lifeHours) {
  if (lifeHours <= 0) {
    const double endless = std::numeric_limits<double>::infinity();
    return {endless, endless, endless};
  }
  const double sunTurns = sunSpeed * 60 * lifeHours;
  return {satellites * sunTurns, sunTurns * set.z1 / set.zS,
          satellites * sunTurns * set.z1 / set.z2};
}

double VirtualTeeth(const checks::SetGeometry& g, double z) {
  return VirtualGear(g, z).zn;
}

RingCut RingCutOf(const checks::SetGeometry& g, const RatingInputs& in) {
  RingCut cut{in.ringCutter, VirtualTeeth(g, g.set.z2)};
  if (cut.cutter.z0 <= 0) cut.cutter.z0 = g.set.zS;
  cut.cutter.z0 = VirtualTeeth(g, cut.cutter.z0);
  return cut;
}

namespace {

RootSection SectionOf(const checks::SetGeometry& g, const RatingInputs& in, Gear gear) {
  const checks::GearSet& s = g.set;
  if (gear == Gear::kRing) {
    const RingCut cut = RingCutOf(g, in);
    return InternalRootSection(cut.cutter, s.alphaN, cut.zn, s.x2);
  }
  const bool sun = gear == Gear::kSun;
  return ExternalRootSection(in.racks[IndexOf(gear)], VirtualTeeth(g, sun ? s.z1 : s.zS),
                             sun ? s.x1 : s.xS);
}

// The face width at which the weakest margin `at(b)` is 1. Each margin grows about as b^p (p = ½
// for a flank, 1 for a root), so the secant of log margin over log b lands close in a few steps;
// the bracket of a margin below and one above 1 takes over by halving where the weakest figure or
// a factor's branch changes. Ends where the bracket narrows to 1e-12 of b, as the bisection of
// the torque does.
template <typename MarginAt>
double WidthWhereMarginIsOne(double guess, bool flankWeakest, MarginAt at) {
  double low = 0, high = std::numeric_limits<double>::infinity();
  double b = guess, logM = std::log(at(b));
  double slope = flankWeakest ? 0.5 : 1.0;
  for (int step = 0; step < 200; ++step) {
    if (std::isnan(logM)) return kNaN;
    if (logM == 0) return b;
    (logM < 0 ? low : high) = b;
    if (high / low <= 1 + 1e-12) return std::sqrt(low * high);
    double next = b * std::exp(-logM / slope);
    // Never more than a factor of 1000 at once, and inside the bracket once there is one.
    next = std::clamp(next, b / 1000, b * 1000);
    if (!(next > low && next < high)) {
      next = std::isinf(high) ? low * 2 : low == 0 ? high / 2 : std::sqrt(low * high);
    }
    if (next < 1e-30 || next > 1e30) return kNaN;
    const double logNext = std::log(at(next));
    const double change = std::log(next / b);
    if (change != 0 && !std::isnan(logNext)) {
      slope = std::clamp((logNext - logM) / change, 0.05, 4.0);
    }
    b = next, logM = logNext;
  }
  return std::sqrt(low * high);
}

}  // namespace

RootSections SectionsOf(const checks::SetGeometry& g, const RatingInputs& in) {
  return {SectionOf(g, in, Gear::kSun), SectionOf(g, in, Gear::kSatellite),
          SectionOf(g, in, Gear::kRing)};
}

namespace {

LoadBasis LoadBasisOf(const checks::SetGeometry& g, const RatingInputs& in,
                      const RootSections& sections, const LifeFactors& life) {
  const MeshCase external = ExternalCase(g), internal = InternalCase(g);
  const auto root = [&](const MeshCase& mesh, Gear gear, const RootSection& section) {
    return RootBasisOf(g, in, mesh.epsilonAlpha, gear, section, life.yNT[IndexOf(gear)]);
  };
  return {MeshBasisOf(g, in, external, life),
          MeshBasisOf(g, in, internal, life),
          root(external, Gear::kSun, sections.sun),
          root(external, Gear::kSatellite, sections.satellite),
          root(internal, Gear::kSatellite, sections.satellite),
          root(internal, Gear::kRing, sections.ring)};
}

// The peak's basis from that of the required life: the static life factors, and 1 for the
// lubrication, speed, roughness, notch sensitivity, surface and size factors.
LoadBasis PeakBasis(LoadBasis basis, const RatingInputs& in, const LifeFactors& life) {
  for (MeshBasis* mesh : {&basis.sunSatellite, &basis.satelliteRing}) {
    const auto flank = [&](FlankRating& f, Gear gear) {
      f.zNT = life.zNT[IndexOf(gear)];
      f.zL = f.zV = f.zR = 1;
      return FlankStrength(in.steels[IndexOf(gear)], f);
    };
    mesh->pinionStrength = flank(mesh->fixed.pinion, mesh->fixed.pinionGear);
    mesh->wheelStrength = flank(mesh->fixed.wheel, mesh->fixed.wheelGear);
  }
  for (RootBasis* root : {&basis.sun, &basis.satelliteBySun, &basis.satelliteByRing, &basis.ring}) {
    RootRating& r = root->fixed;
    r.yNT = life.yNT[IndexOf(root->gear)];
    r.yDelta = r.yR = r.yX = 1;
    root->strength = RootStrength(in.steels[IndexOf(root->gear)], r);
  }
  return basis;
}

}  // namespace

RatedSet::RatedSet(const checks::SetGeometry& g, const RatingInputs& in,
                   const RootSections& sections)
    : g_(g), in_(in), cycles_(LoadCycles(g.set, in.sunSpeed, in.satellites, in.lifeHours)) {
  life_ = LoadBasisOf(g, in, sections, LifeFactorsOf(in, cycles_));
  peak_ = PeakBasis(life_, in, StaticLifeFactors(in));
}

SetRating RatedSet::At(double faceWidth, double t1) const {
  RatingInputs in = in_;
  in.faceWidth = faceWidth;
  in.t1 = t1;
  const double epsilonBeta = OverlapRatio(faceWidth, g_.set.beta, g_.set.mn);
  SetRating r;
  r.cycles = cycles_;
  static_cast<LoadRating&>(r) = LoadAt(life_, g_, in, epsilonBeta);
  // The peak already holds what KA allows for.
  RatingInputs peak = in;
  peak.t1 = in.t1 * in.peakFactor;
  peak.kA = 1;
  r.peak = LoadAt(peak_, g_, peak, epsilonBeta);
  PutMargins(r, in, r.margins.data());
  PutMargins(r.peak, in, r.margins.data() + kFigureCount / 2);
  const auto least = std::min_element(r.margins.begin(), r.margins.end());
  r.weakest = static_cast<Figure>(least - r.margins.begin());
  return r;
}

FigureMargin::FigureMargin(const checks::SetGeometry& g, const RatingInputs& in, Figure figure,
                           const RootSection& section)
    : g_(g), in_(in), figure_(figure) {
  const MeshCase external = ExternalCase(g), internal = InternalCase(g);
  const std::array<double, 3> cycles = LoadCycles(g.set, in.sunSpeed, in.satellites, in.lifeHours);
  const auto root = [&](const MeshCase& mesh, Gear gear) {
    return RootBasisOf(g, in, mesh.epsilonAlpha, gear, section, RootLifeFactorOf(in, cycles, gear));
  };
  switch (figure) {
    case Figure::kContactSun:
    case Figure::kContactSatelliteBySun:
      sunMesh_ = MeshBasisOf(g, in, external, LifeFactorsOf(in, cycles));
      break;
    case Figure::kContactSatelliteByRing:
    case Figure::kContactRing:
      ringMesh_ = MeshBasisOf(g, in, internal, LifeFactorsOf(in, cycles));
      break;
    case Figure::kRootSun:
      sunMesh_ = LoadingBasisOf(g, in, external);
      bySun_ = root(external, Gear::kSun);
      break;
    case Figure::kRootSatellite:
      sunMesh_ = LoadingBasisOf(g, in, external);
      ringMesh_ = LoadingBasisOf(g, in, internal);
      bySun_ = root(external, Gear::kSatellite);
      byRing_ = root(internal, Gear::kSatellite);
      break;
    default:
      ringMesh_ = LoadingBasisOf(g, in, internal);
      byRing_ = root(internal, Gear::kRing);
      break;
  }
}

double FigureMargin::At(double faceWidth) const {
  RatingInputs in = in_;
  in.faceWidth = faceWidth;
  const double epsilonBeta = OverlapRatio(faceWidth, g_.set.beta, g_.set.mn);
  if (OfFlank(figure_)) {
    const bool sunMesh =
        figure_ == Figure::kContactSun || figure_ == Figure::kContactSatelliteBySun;
    const MeshRating mesh = MeshAt(sunMesh ? sunMesh_ : ringMesh_, g_, in, epsilonBeta);
    return std::min(mesh.pinion.sH, mesh.wheel.sH) / in.sHMin;
  }
  const double yBeta = RootHelixFactor(epsilonBeta, g_.set.beta);
  const auto root = [&](const RootBasis& basis, const MeshBasis& mesh) {
    return RootAt(basis, g_, in, LoadingAt(mesh, g_, in, epsilonBeta), yBeta);
  };
  if (figure_ == Figure::kRootSun) return root(bySun_, sunMesh_).sF / in.sFMin;
  if (figure_ == Figure::kRootRing) return root(byRing_, ringMesh_).sF / in.sFMin;
  // As the rating takes it: the satellite's root in the mesh that stresses it more.
  const RootRating bySun = root(bySun_, sunMesh_), byRing = root(byRing_, ringMesh_);
  return (byRing.sigmaF > bySun.sigmaF ? byRing : bySun).sF / in.sFMin;
}

double RatedSet::WeakestMarginAt(double b) const {
  return WeakestMargin(At(b, in_.t1));
}

double RatedSet::RequiredFaceWidth() const {
  // Without torque no width is needed: the margins are infinite at any width.
  if (!(in_.t1 > 0)) return kNaN;
  const SetRating at = Stresses();
  if (std::isnan(WeakestMargin(at))) return kNaN;
  return WidthWhereMarginIsOne(in_.faceWidth, OfFlank(at.weakest),
                               [&](double b) { return WeakestMarginAt(b); });
}

double RatedSet::LargestT1() const {
  if (std::isnan(WeakestMargin(Stresses()))) return kNaN;
  return Crossing(std::max(in_.t1, 1.0),
                  [&](double t1) { return 1 / WeakestMargin(At(in_.faceWidth, t1)); });
}

RootRating RateRoot(const checks::SetGeometry& g, const RatingInputs& in, const MeshRating& mesh,
                    Gear gear) {
  const std::array<double, 3> cycles = LoadCycles(g.set, in.sunSpeed, in.satellites, in.lifeHours);
  const RootBasis basis = RootBasisOf(g, in, mesh.epsilonAlpha, gear, SectionOf(g, in, gear),
                                      RootLifeFactorOf(in, cycles, gear));
  return RootAt(basis, g, in, mesh, RootHelixFactor(mesh.epsilonBeta, g.set.beta));
}

SetRating RateStresses(const checks::SetGeometry& g, const RatingInputs& in) {
  return RatedSet(g, in, SectionsOf(g, in)).Stresses();
}

SetRating RateSet(const checks::SetGeometry& g, const RatingInputs& in) {
  const RatedSet rated(g, in, SectionsOf(g, in));
  SetRating r = rated.Stresses();
  r.requiredFaceWidth = rated.RequiredFaceWidth();
  r.largestT1 = rated.LargestT1();
  return r;
}

}  // namespace planetary::strength
