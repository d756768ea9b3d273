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
  const MeshSetup m = planetary::PrepareMeshConstants(
      Inputs.AlphaN, Inputs.Beta, Inputs.Mn, Inputs.HaS, Inputs.X2Min, Inputs.X2Max, Inputs.K);
  Constants.TanAlphaN = m.TanAlphaN;
  Constants.AlphaT = m.AlphaT;
  Constants.TanAlphaT = m.TanAlphaT;
  Constants.InvAlphaT = m.InvAlphaT;
}

MeshSetup ToothDesign::CurrentMesh() const {
  MeshSetup m;
  m.TanAlphaN = Constants.TanAlphaN;
  m.AlphaT = Constants.AlphaT;
  m.TanAlphaT = Constants.TanAlphaT;
  m.InvAlphaT = Constants.InvAlphaT;
  m.CosAlphaT = std::cos(Constants.AlphaT);
  m.CosBeta = std::cos(Inputs.Beta);
  m.Mn = Inputs.Mn;
  m.HaS = Inputs.HaS;
  m.X2Min = Inputs.X2Min;
  m.X2Max = Inputs.X2Max;
  m.K = Inputs.K;
  m.SinPiOverK = std::sin(kPi / Inputs.K);
  return m;
}

void ToothDesign::SolveMesh() {
  const MeshSetup m = CurrentMesh();
  const Teeth teeth{s_.Z1, s_.ZS, s_.Z2};
  const Shifts shifts{Geometry.X1, Geometry.XS};
  Geometry.InvAlphaTW1 = WorkingInvolute(m, teeth, shifts);
  const std::optional<SunMesh> sun = SolveSunMesh(Geometry.InvAlphaTW1);
  if (!sun) {
    Geometry.Rejected = 1;
    return;
  }
  Geometry.AlphaTW1 = sun->angle;
  // A set that the ring's working angle or AMC range rejects still gets its geometry, as the
  // sketch of a selection made after a change of that range needs it.
  const std::optional<MeshEvaluation> e = EvaluateMesh(m, teeth, shifts);
  if (!e) {
    Geometry.Rejected = 1;
    return;
  }
  if (!e->accepted) Geometry.Rejected = 1;
  Geometry.AlphaTW2 = e->mesh.AlphaTW2;
  Geometry.XSPlusX2 = e->mesh.XSPlusX2;
  Geometry.X2 = e->mesh.X2;
  Geometry.X1PlusXS = e->mesh.X1PlusXS;
  Geometry.Aw = e->mesh.Aw;
}

void ToothDesign::SatelliteGap() {
  Mesh mesh;
  mesh.AlphaTW2 = Geometry.AlphaTW2;
  mesh.XSPlusX2 = Geometry.XSPlusX2;
  mesh.Aw = Geometry.Aw;
  Geometry.Gap = planetary::SatelliteGap(CurrentMesh(), {s_.Z1, s_.ZS, s_.Z2},
                                         {Geometry.X1, Geometry.XS}, mesh);
}

void ToothDesign::SketchDiameters() {
  SolveMesh();
  const double cosBeta = std::cos(Inputs.Beta);
  const double cosAlphaT = std::cos(Constants.AlphaT);
  const double cosAlphaTW1 = std::cos(Geometry.AlphaTW1);
  const double cosAlphaTW2 = std::cos(Geometry.AlphaTW2);
  const double z1 = s_.Z1, zS = s_.ZS, z2 = s_.Z2;
  Geometry.DW1 = z1 * Inputs.Mn / cosBeta * cosAlphaT / cosAlphaTW1;
  Geometry.DW2 = z2 * Inputs.Mn / cosBeta * cosAlphaT / cosAlphaTW2;
  Geometry.DWS = zS * Inputs.Mn / cosBeta * cosAlphaT / cosAlphaTW1;
  const double sum1S = AsReal(std::int64_t{s_.Z1} + s_.ZS);
  const double diffS2 = AsReal(std::int64_t{s_.ZS} - s_.Z2);
  const double tipShort1S = sum1S / 2 / cosBeta * (1 - cosAlphaT / cosAlphaTW1) + Geometry.X1PlusXS;
  const double tipShortS2 =
      diffS2 / 2 / cosBeta * (1 - cosAlphaT / cosAlphaTW2) + Geometry.XSPlusX2;
  Geometry.DA1 = (z1 / cosBeta + 2 * (Inputs.HaS + Geometry.X1 - tipShort1S)) * Inputs.Mn;
  Geometry.DA2 = (z2 / cosBeta - 2 * (Inputs.HaS + Geometry.X2 - tipShortS2)) * Inputs.Mn;
  Geometry.DAS = (zS / cosBeta + 2 * (Inputs.HaS + Geometry.XS - tipShort1S)) * Inputs.Mn;
}

}  // namespace planetary
