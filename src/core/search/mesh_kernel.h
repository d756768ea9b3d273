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
  double shiftScale;        // |zS - z2| / (2·tan αn): the ring's shift sum per unit of involute
};

inline ToothTerms TermsOf(const MeshSetup& m, Teeth t) {
  const double diffS2 = AsReal(std::int64_t{t.zS} - t.z2);
  return {AsReal(std::int64_t{t.z1} + t.zS), AsReal(std::int64_t{t.z2} - t.zS), diffS2,
          diffS2 * (-0.5) * m.InvAlphaT / m.TanAlphaN, std::abs(diffS2) / (2 * m.TanAlphaN)};
}

// The working involute of the sun–satellite pair from its shift sum x1 + xS.
inline double InvAlphaTW1(const MeshSetup& m, double sum1S, double shiftSum) {
  return 2 * shiftSum / sum1S * m.TanAlphaN + m.InvAlphaT;
}

// The satellite–ring mesh for a solved sun–satellite cosine: false when the set fails the
// cosine window, the zero-working-angle test or the ring's AMC range. Writes AlphaTW2,
// XSPlusX2 and X2 of an accepted set, and the cosine of AlphaTW2.
//
// Most sets that pass the cosine window fail the range of X2 by far. Their shift sum is first
// estimated without the sine and cosine of AlphaTW2: tan AlphaTW2 is √(1 − C²)/C, which the
// library's sin/cos quotient meets within a few units in the last place of π/2 (the rounding
// of π/2 − arctan), so the estimate is off by less than 1e-14 of the ring's shift scale. A set
// that fails a test by a margin a hundred thousand times larger fails it in the exact
// evaluation too; every other set is evaluated exactly.
// The ring mesh's angle, shift sum and AMC from its cosine c = cos αtw2; true when neither the
// zero working angle nor the ring's AMC range rejects them.
inline bool RingValues(const MeshSetup& m, const ToothTerms& t, double xS, double c, Mesh& mesh,
                       double& cosAlphaTW2) {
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

// The cosine of the ring mesh's working angle for a common centre distance.
inline double RingCosine(const ToothTerms& t, double cosAlphaTW1) {
  return cosAlphaTW1 * t.diff2S / t.sum1S;
}

inline bool RingMesh(const MeshSetup& m, const ToothTerms& t, double xS, double cosAlphaTW1,
                     Mesh& mesh, double& cosAlphaTW2) {
  const double c = RingCosine(t, cosAlphaTW1);
  // Written so that a NaN fails the window too.
  if (!(c > 0.7 && c < 1)) return false;
  {
    // Sets that miss the tests by far are refused before the sine and cosine of the angle.
    const double sinFromCos = std::sqrt(1 - c * c);
    const double alphaTW2 = kPi / 2 - std::atan(c / sinFromCos);
    const double margin = 1e-9 * (1 + t.shiftScale + std::abs(xS));
    const double xSPlusX2 = (sinFromCos / c - alphaTW2 - m.InvAlphaT) * t.diffS2 / 2 / m.TanAlphaN;
    const double x2 = xSPlusX2 - xS;
    if (xSPlusX2 + 1e-7 >= t.zeroWorkingAngle + margin) return false;
    if (x2 < m.X2Min - 1e-7 - margin || x2 > m.X2Max + 1e-7 + margin) return false;
  }
  return RingValues(m, t, xS, c, mesh, cosAlphaTW2);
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
