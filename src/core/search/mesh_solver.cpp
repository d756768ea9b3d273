// The involute geometry over values, with the operation order of the design window's
// geometry. The first Newton step from the fixed start angle is hoisted; it is formed by the
// same library calls at run time, so the iterates are the same.

#include "core/search/mesh_solver.h"

#include <cmath>

#include "core/gear/gear_train.h"
#include "core/search/mesh_kernel.h"

namespace planetary {
namespace {

double Residual(double sinA, double cosA, double a, double target) {
  return sinA / cosA - a - target;
}
double Slope(double cosA) {
  return (1 / cosA) * (1 / cosA) - 1;
}

constexpr double kStart = 0.9;  // start angle of the Newton iteration [rad]

struct FirstStep {
  double involute, slope;
};
const FirstStep& First() {
  static const FirstStep first = [] {
    volatile double start = kStart;  // evaluated by the library at run time, as in the loop
    const double a = start;
    return FirstStep{Residual(std::sin(a), std::cos(a), a, 0), Slope(std::cos(a))};
  }();
  return first;
}

}  // namespace

MeshSetup PrepareMeshConstants(double alphaN, double beta, double mn, double haS, double x2Min,
                               double x2Max, int k) {
  MeshSetup m;
  m.TanAlphaN = std::sin(alphaN) / std::cos(alphaN);
  m.AlphaT = std::atan(m.TanAlphaN / std::cos(beta));
  m.TanAlphaT = std::sin(m.AlphaT) / std::cos(m.AlphaT);
  m.InvAlphaT = m.TanAlphaT - m.AlphaT;
  m.CosAlphaT = std::cos(m.AlphaT);
  m.CosBeta = std::cos(beta);
  m.Mn = mn;
  m.HaS = haS;
  m.X2Min = x2Min;
  m.X2Max = x2Max;
  m.K = k;
  m.SinPiOverK = std::sin(kPi / k);
  return m;
}

double InvoluteResidual(double a, double target) {
  return Residual(std::sin(a), std::cos(a), a, target);
}

double InvoluteSlope(double a) {
  return Slope(std::cos(a));
}

double SolveInvolute(double target) {
  // The loop ends when a step no longer decreases the angle by 1e-6, or leaves the positive
  // angles; a vanishing slope or a non-finite step ends it at the current iterate.
  const FirstStep& first = First();
  double a = kStart;
  double next = a - (first.involute - target) / first.slope;
  if (!std::isfinite(next)) return a;
  for (int step = 2; step <= kMaxInvoluteSteps; ++step) {
    a = next;
    const double cosA = std::cos(a);
    const double slope = Slope(cosA);
    if (slope == 0) return a;
    next = a - Residual(std::sin(a), cosA, a, target) / slope;
    if (!std::isfinite(next)) return a;
    if (a - next < 1e-6 || !(next > 0)) break;
  }
  return next;
}

double WorkingInvolute(const MeshSetup& m, Teeth t, Shifts x) {
  return mesh_kernel::InvAlphaTW1(m, mesh_kernel::TermsOf(m, t).sum1S, x.x1 + x.xS);
}

std::optional<SunMesh> SolveSunMesh(double invAlphaTW1) {
  if (!(invAlphaTW1 > 0)) return std::nullopt;
  const double angle = SolveInvolute(invAlphaTW1);
  return SunMesh{angle, std::cos(angle)};
}

std::optional<Mesh> SolveMesh(const MeshSetup& m, Teeth t, Shifts x) {
  const double inv = WorkingInvolute(m, t, x);
  const std::optional<SunMesh> sun = SolveSunMesh(inv);
  if (!sun) return std::nullopt;
  return SolveMesh(m, t, x, inv, *sun);
}

std::optional<Mesh> SolveMesh(const MeshSetup& m, Teeth t, Shifts x, double invAlphaTW1,
                              SunMesh sun) {
  if (!(invAlphaTW1 > 0)) return std::nullopt;
  const mesh_kernel::ToothTerms terms = mesh_kernel::TermsOf(m, t);
  Mesh mesh;
  mesh.InvAlphaTW1 = invAlphaTW1;
  mesh.AlphaTW1 = sun.angle;
  mesh.cosAlphaTW1 = sun.cosAngle;
  double cosAlphaTW2 = 0;
  if (!mesh_kernel::RingMesh(m, terms, x.xS, sun.cosAngle, mesh, cosAlphaTW2)) {
    return std::nullopt;
  }
  mesh.X1PlusXS = x.x1 + x.xS;
  mesh.Aw = mesh_kernel::CentreDistance(m, terms.sum1S, sun.cosAngle);
  return mesh;
}

std::optional<MeshEvaluation> EvaluateMesh(const MeshSetup& m, Teeth t, Shifts x) {
  const double invAlphaTW1 = WorkingInvolute(m, t, x);
  const std::optional<SunMesh> sun = SolveSunMesh(invAlphaTW1);
  if (!sun) return std::nullopt;
  const mesh_kernel::ToothTerms terms = mesh_kernel::TermsOf(m, t);
  const double c = mesh_kernel::RingCosine(terms, sun->cosAngle);
  if (!(c > 0.7 && c < 1)) return std::nullopt;
  MeshEvaluation e;
  e.mesh.InvAlphaTW1 = invAlphaTW1;
  e.mesh.AlphaTW1 = sun->angle;
  e.mesh.cosAlphaTW1 = sun->cosAngle;
  double cosAlphaTW2 = 0;
  e.accepted = mesh_kernel::RingValues(m, terms, x.xS, c, e.mesh, cosAlphaTW2);
  e.mesh.X1PlusXS = x.x1 + x.xS;
  e.mesh.Aw = mesh_kernel::CentreDistance(m, terms.sum1S, sun->cosAngle);
  return e;
}

double SatelliteGap(const MeshSetup& m, Teeth t, Shifts x, const Mesh& mesh) {
  return mesh_kernel::Gap(m, mesh_kernel::TermsOf(m, t), t.zS, x.xS, mesh.Aw, mesh.XSPlusX2,
                          std::cos(mesh.AlphaTW2));
}

}  // namespace planetary
