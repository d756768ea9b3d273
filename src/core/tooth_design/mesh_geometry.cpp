// The involute geometry of the candidate set through the search's own mesh functions, so that
// the window shows the bits the search listed, and the diameters of the sketch.

#include <cmath>
#include <cstdint>

#include "core/tooth_design/tooth_design.h"

namespace planetary {
namespace {

double AsReal(std::int64_t n) {
  return static_cast<double>(n);
}

}  // namespace

void ToothDesign::PrepareMeshConstants() {
  const MeshSetup m = planetary::PrepareMeshConstants(AlphaN, Beta, Mn, HaS, X2Min, X2Max, K);
  TanAlphaN = m.TanAlphaN;
  AlphaT = m.AlphaT;
  TanAlphaT = m.TanAlphaT;
  InvAlphaT = m.InvAlphaT;
}

MeshSetup ToothDesign::CurrentMesh() const {
  MeshSetup m;
  m.TanAlphaN = TanAlphaN;
  m.AlphaT = AlphaT;
  m.TanAlphaT = TanAlphaT;
  m.InvAlphaT = InvAlphaT;
  m.CosAlphaT = std::cos(AlphaT);
  m.CosBeta = std::cos(Beta);
  m.Mn = Mn;
  m.HaS = HaS;
  m.X2Min = X2Min;
  m.X2Max = X2Max;
  m.K = K;
  m.SinPiOverK = std::sin(kPi / K);
  return m;
}

void ToothDesign::SolveMesh() {
  const MeshSetup m = CurrentMesh();
  const Teeth teeth{s_.Z1, s_.ZS, s_.Z2};
  const Shifts shifts{X1, XS};
  InvAlphaTW1 = WorkingInvolute(m, teeth, shifts);
  const std::optional<SunMesh> sun = SolveSunMesh(InvAlphaTW1);
  if (!sun) {
    Rejected = 1;
    return;
  }
  AlphaTW1 = sun->angle;
  // A set that the ring's working angle or AMC range rejects still gets its geometry, as the
  // sketch of a selection made after a change of that range needs it.
  const std::optional<MeshEvaluation> e = EvaluateMesh(m, teeth, shifts);
  if (!e) {
    Rejected = 1;
    return;
  }
  if (!e->accepted) Rejected = 1;
  AlphaTW2 = e->mesh.AlphaTW2;
  XSPlusX2 = e->mesh.XSPlusX2;
  X2 = e->mesh.X2;
  X1PlusXS = e->mesh.X1PlusXS;
  Aw = e->mesh.Aw;
}

void ToothDesign::SatelliteGap() {
  Mesh mesh;
  mesh.AlphaTW2 = AlphaTW2;
  mesh.XSPlusX2 = XSPlusX2;
  mesh.Aw = Aw;
  Gap = planetary::SatelliteGap(CurrentMesh(), {s_.Z1, s_.ZS, s_.Z2}, {X1, XS}, mesh);
}

void ToothDesign::SketchDiameters() {
  SolveMesh();
  const double cosBeta = std::cos(Beta);
  const double cosAlphaT = std::cos(AlphaT);
  const double cosAlphaTW1 = std::cos(AlphaTW1);
  const double cosAlphaTW2 = std::cos(AlphaTW2);
  const double z1 = s_.Z1, zS = s_.ZS, z2 = s_.Z2;
  DW1 = z1 * Mn / cosBeta * cosAlphaT / cosAlphaTW1;
  DW2 = z2 * Mn / cosBeta * cosAlphaT / cosAlphaTW2;
  DWS = zS * Mn / cosBeta * cosAlphaT / cosAlphaTW1;
  const double sum1S = AsReal(std::int64_t{s_.Z1} + s_.ZS);
  const double diffS2 = AsReal(std::int64_t{s_.ZS} - s_.Z2);
  const double tipShort1S = sum1S / 2 / cosBeta * (1 - cosAlphaT / cosAlphaTW1) + X1PlusXS;
  const double tipShortS2 = diffS2 / 2 / cosBeta * (1 - cosAlphaT / cosAlphaTW2) + XSPlusX2;
  DA1 = (z1 / cosBeta + 2 * (HaS + X1 - tipShort1S)) * Mn;
  DA2 = (z2 / cosBeta - 2 * (HaS + X2 - tipShortS2)) * Mn;
  DAS = (zS / cosBeta + 2 * (HaS + XS - tipShort1S)) * Mn;
}

}  // namespace planetary
