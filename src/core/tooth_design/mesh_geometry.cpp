// The involute geometry of the candidate set through the search's own mesh functions, so that
// the window shows the bits the search listed.

#include <cmath>

#include "core/tooth_design/tooth_design.h"

namespace planetary {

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

}  // namespace planetary
