#pragma once
// The involute geometry of one candidate planetary set over values: the per-search constants,
// the working pressure angles of both meshes, the ring's coefficient for a common working
// centre distance, the rejection tests and the tip clearance of neighbouring satellites.
// Every formula keeps the operation order of the design window's geometry, so every result is
// bit for bit the same.

#include <optional>

namespace planetary {

// Constants of one search.
struct MeshSetup {
  double TanAlphaN = 0;
  double AlphaT = 0;  // transverse pressure angle [rad]
  double TanAlphaT = 0;
  double InvAlphaT = 0;
  double CosAlphaT = 0;
  double CosBeta = 0;
  double Mn = 0;                // normal module [mm]
  double HaS = 0;               // addendum factor
  double X2Min = 0, X2Max = 0;  // admissible AMC range of the ring
  int K = 0;                    // number of satellites
  double SinPiOverK = 0;        // sin(π / K), for the satellites' spacing
};

struct Teeth {
  int z1 = 0, zS = 0, z2 = 0;  // sun, satellite, ring
};

struct Shifts {
  double x1 = 0, xS = 0;  // AMC of sun and satellite
};

// The geometry of an accepted set.
struct Mesh {
  double InvAlphaTW1 = 0;
  double AlphaTW1 = 0;  // working transverse pressure angle, sun–satellite [rad]
  double cosAlphaTW1 = 0;
  double AlphaTW2 = 0;  // working transverse pressure angle, satellite–ring [rad]
  double XSPlusX2 = 0;  // shift sum of the satellite–ring mesh (ring teeth counted negative)
  double X2 = 0;        // AMC of the ring
  double X1PlusXS = 0;
  double Aw = 0;  // working centre distance of both meshes [mm]
};

// alphaN and beta in radians.
MeshSetup PrepareMeshConstants(double alphaN, double beta, double mn, double haS, double x2Min,
                               double x2Max, int k);

// The angle a with inv(a) = target by Newton's method from 0.9: at most kMaxInvoluteSteps steps;
// a step that would divide by a zero slope or leave the finite numbers ends the iteration at
// the current iterate.
double SolveInvolute(double target);
inline constexpr int kMaxInvoluteSteps = 100;
// inv(a) - target and its slope tan²a, as the iteration forms them.
double InvoluteResidual(double a, double target);
double InvoluteSlope(double a);

// The working involute of the sun–satellite pair, 2·(x1 + xS)/(z1 + zS)·tan αn + inv αt. Only a
// pair with a positive working involute has a working pressure angle.
double WorkingInvolute(const MeshSetup& m, Teeth t, Shifts x);

// The sun–satellite working angle of a pair and its cosine.
struct SunMesh {
  double angle = 0, cosAngle = 0;
};
// The solved sun–satellite mesh of a working involute, or nothing when it is not positive.
std::optional<SunMesh> SolveSunMesh(double invAlphaTW1);

// The whole geometry, or nothing when the set fails a test: a working involute that is not
// positive, the cosine window, a zero working angle of the ring mesh, the ring's AMC range.
std::optional<Mesh> SolveMesh(const MeshSetup& m, Teeth t, Shifts x);
// The same with the sun–satellite mesh already solved for this pair's working involute.
std::optional<Mesh> SolveMesh(const MeshSetup& m, Teeth t, Shifts x, double invAlphaTW1,
                              SunMesh sun);

// The geometry as far as the tests let it be formed: nothing when the working involute is not
// positive or the ring's cosine leaves its window; otherwise every quantity, with `accepted`
// false when the ring's zero working angle or AMC range rejects the set.
struct MeshEvaluation {
  Mesh mesh;
  bool accepted = false;
};
std::optional<MeshEvaluation> EvaluateMesh(const MeshSetup& m, Teeth t, Shifts x);

// Tip clearance between the tip circles of neighbouring satellites [mm]; used for K > 2.
double SatelliteGap(const MeshSetup& m, Teeth t, Shifts x, const Mesh& mesh);

}  // namespace planetary
