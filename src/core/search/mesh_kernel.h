#pragma once
// The steps of the mesh geometry that the search repeats for every coefficient pair, shared by
// SolveMesh and the search's inner loop so that both evaluate the very same operations.

#include <cmath>
#include <cstdint>

#include "core/gear/gear_train.h"
#include "core/search/mesh_solver.h"

namespace planetary::mesh_kernel {

inline double AsReal(std::int64_t n) {
  return static_cast<double>(n);
}

// Tooth sums and differences of one set, as reals.
struct ToothTerms {
  double sum1S;             // z1 + zS
  double diff2S;            // z2 - zS
  double diffS2;            // zS - z2
  double zeroWorkingAngle;  // the ring mesh's shift sum at which its working angle is 0
};

inline ToothTerms TermsOf(const MeshSetup& m, Teeth t) {
  const double diffS2 = AsReal(std::int64_t{t.zS} - t.z2);
  return {AsReal(std::int64_t{t.z1} + t.zS), AsReal(std::int64_t{t.z2} - t.zS), diffS2,
          diffS2 * (-0.5) * m.InvAlphaT / m.TanAlphaN};
}

inline double InvAlphaTW1(const MeshSetup& m, double sum1S, double x1, double xS) {
  return 2 * (x1 + xS) / sum1S * m.TanAlphaN + m.InvAlphaT;
}

// The satellite–ring mesh for a solved sun–satellite cosine: false when the set fails the
// cosine window, the zero-working-angle test or the ring's AMC range. Writes AlphaTW2,
// XSPlusX2 and X2 once the cosine window passed, and the cosine of AlphaTW2.
inline bool RingMesh(const MeshSetup& m, const ToothTerms& t, double xS, double cosAlphaTW1,
                     Mesh& mesh, double& cosAlphaTW2) {
  const double c = cosAlphaTW1 * t.diff2S / t.sum1S;
  // Written so that a NaN fails the window too.
  if (!(c > 0.7 && c < 1)) return false;
  mesh.AlphaTW2 = kPi / 2 - std::atan(c / std::sqrt(1 - c * c));
  const double sinAlphaTW2 = std::sin(mesh.AlphaTW2);
  cosAlphaTW2 = std::cos(mesh.AlphaTW2);
  const double invAlphaTW2 = sinAlphaTW2 / cosAlphaTW2 - mesh.AlphaTW2;
  mesh.XSPlusX2 = (invAlphaTW2 - m.InvAlphaT) * t.diffS2 / 2 / m.TanAlphaN;
  mesh.X2 = mesh.XSPlusX2 - xS;
  bool accepted = true;
  if (mesh.XSPlusX2 + 1e-7 >= t.zeroWorkingAngle) accepted = false;
  if (m.X2Min - 1e-7 > mesh.X2 || !(mesh.X2 <= m.X2Max + 1e-7)) accepted = false;
  return accepted;
}

inline double CentreDistance(const MeshSetup& m, double sum1S, double cosAlphaTW1) {
  return sum1S * m.Mn / 2 / m.CosBeta * m.CosAlphaT / cosAlphaTW1;
}

inline double Gap(const MeshSetup& m, const ToothTerms& t, int zS, double xS, double aw,
                  double xSPlusX2, double cosAlphaTW2) {
  const double tipShortS2 = t.diffS2 / 2 / m.CosBeta * (1 - m.CosAlphaT / cosAlphaTW2) + xSPlusX2;
  const double tipDiameter = m.Mn * (zS / m.CosBeta + 2 * (m.HaS + xS - tipShortS2));
  return 2 * aw * m.SinPiOverK - tipDiameter;
}

}  // namespace planetary::mesh_kernel
