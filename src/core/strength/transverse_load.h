#pragma once
// The transverse load factors KHα and KFα by method B of ISO 6336-1, and the resonance ratio
// that bounds the simplified dynamic factor.

#include "core/strength/life_factors.h"

namespace planetary::strength {

// One gear of a mesh for its stiffness: virtual teeth (0 for an internal gear, whose virtual
// teeth count as infinite), nominal profile shift and the dedendum of its tool [mn].
struct StiffnessSide {
  double zn = 0, x = 0, hfP = 1.25;
};

// The mesh stiffness cγα [N/(mm·µm)] of solid steel gears by method B of ISO 6336-1:2019, 9.3:
// the flexibility q' of Formula (84), c'th = 1/q' (83), CM = 0.8 (85), CR = 1 (86), the mean of
// the gears' CB = 1 + 0.5·(1.2 − hfP/mn) at 20° (88, 89), c' = c'th·CM·CR·CB·cos β (82), taken
// times (FtKA/b / 100)^0.25 below a line load FtKA/b of 100 N/mm, and cγα = c'·(0.75·εα + 0.25)
// (93).
double MeshStiffness(const StiffnessSide& pinion, const StiffnessSide& wheel, double beta,
                     double epsilonAlpha, double lineLoad);
// Its two parts: cγα from a line load of 100 N/mm on, which depends on the mesh alone, and the
// factor (FtKA/b / 100)^0.25 below it (1 from 100 N/mm on).
double FullLoadMeshStiffness(const StiffnessSide& pinion, const StiffnessSide& wheel, double beta,
                             double epsilonAlpha);
double LightLoadStiffnessFactor(double lineLoad);

// A tolerance of ISO 1328-1:2013 as it rounds its values: above 10 µm to 1 µm, from 5 µm to
// 0.5 µm, below to 0.1 µm.
double RoundedTolerance(double value);

// The single pitch tolerance fpt [µm] of ISO 1328-1:2013 for an accuracy grade, a reference
// diameter d and a module mn [mm]: (0.001·d + 0.4·mn + 5)·√2^(grade − 5), rounded.
double PitchTolerance(int grade, double d, double mn);

// The profile form tolerance ffα [µm] of ISO 1328-1:2013: (0.55·mn + 5)·√2^(grade − 5), rounded
// (the report's tolerances of Tables 3 to 17 follow both formulas). KHα
// takes the larger of fpb and ffα with its running-in allowance (ISO 6336-1:2019, 8.3.1, as
// ISO/TR 6336-30:2022, 4.2.2 applies it).
double ProfileFormTolerance(int grade, double mn);

// The running-in allowance yα [µm] of a flank with a base pitch deviation fpb: 160/σHlim·fpb for
// through-hardened steel, 0.075·fpb and at most 3 µm for surface-hardened.
double RunningInAllowance(SteelKind kind, double sigmaHlim, double fpb);

struct TransverseLoadFactors {
  double kHAlpha = 1, kFAlpha = 1;
};

// ISO 6336-1:2019, Formulas (73) to (76): with q = cγα·(fpb − yα)/(FtH/b), FtH = Ft·KA·Kγ·KV·KHβ
// the line load [N/mm]: εγ ≤ 2: KHα = KFα = εγ/2·(0.9 + 0.4·q); εγ > 2: 0.9 + 0.4·√(2·(εγ −
// 1)/εγ)·q; each at least 1, KHα at most εγ/(εα·Zε²), KFα at most εγ/(0.25·εα + 0.75).
TransverseLoadFactors TransverseFactors(double epsilonAlpha, double epsilonBeta, double zEpsilon,
                                        double cGammaAlpha, double fpbLessYAlpha, double lineLoad);

// The resonance ratio N = n1/nE1 of a mesh (ISO 6336-1:2019, Formulas (6) and (9)),
// nE1 = 30000/(π·z1)·√(cγα/mred) with the reduced mass
// per face width mred [kg/mm] of the pinion's and wheel's masses m* = π/8·(dm/db)²·dm²·ρ
// (dm the mean of tip and root diameters, steel of 7.83·10⁻⁶ kg/mm³); a wheel of zero mass
// counts as infinitely heavy. n1 the pinion's speed [rev/min].
double ResonanceRatio(int z1, double n1, double cGammaAlpha, double pinionMass, double wheelMass);
double MassPerWidth(double da, double df, double db);

// The simplified KV holds in the subcritical range, N up to 0.85.
inline constexpr double kSubcriticalLimit = 0.85;

}  // namespace planetary::strength
