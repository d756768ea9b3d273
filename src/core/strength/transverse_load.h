#pragma once
// The transverse load factors KHα and KFα by method B of ISO 6336-1, and the resonance ratio
// that bounds the simplified dynamic factor.

#include "core/strength/life_factors.h"

namespace planetary::strength {

// The mesh stiffness cγα taken for steel gears [N/(mm·µm)].
inline constexpr double kMeshStiffness = 20;

// The single pitch tolerance fpt [µm] of ISO 1328-1:2013 for an accuracy grade, a reference
// diameter d and a module mn [mm]: (0.001·d + 0.4·mn + 5)·√2^(grade − 5).
double PitchTolerance(int grade, double d, double mn);

// The running-in allowance yα [µm] of a flank with a base pitch deviation fpb: 160/σHlim·fpb for
// through-hardened steel, 0.075·fpb and at most 3 µm for surface-hardened.
double RunningInAllowance(SteelKind kind, double sigmaHlim, double fpb);

struct TransverseLoadFactors {
  double kHAlpha = 1, kFAlpha = 1;
};

// With q = cγα·(fpb − yα)/(FtH/b), FtH = Ft·KA·Kγ·KV·KHβ the line load [N/mm]: εγ ≤ 2:
// KHα = KFα = εγ/2·(0.9 + 0.4·q); εγ > 2: 0.9 + 0.4·√(2·(εγ − 1)/εγ)·q; each at least 1, KHα at
// most εγ/(εα·Zε²), KFα at most εγ/(0.25·εα + 0.75).
TransverseLoadFactors TransverseFactors(double epsilonAlpha, double epsilonBeta, double zEpsilon,
                                        double fpbLessYAlpha, double lineLoad);

// The resonance ratio N = n1/nE1 of a mesh, nE1 = 30000/(π·z1)·√(cγα/mred) with the reduced mass
// per face width mred [kg/mm] of the pinion's and wheel's masses m* = π/8·(dm/db)²·dm²·ρ
// (dm the mean of tip and root diameters, steel of 7.83·10⁻⁶ kg/mm³); a wheel of zero mass
// counts as infinitely heavy. n1 the pinion's speed [rev/min].
double ResonanceRatio(int z1, double n1, double pinionMass, double wheelMass);
double MassPerWidth(double da, double df, double db);

// The simplified KV holds in the subcritical range, N up to 0.85.
inline constexpr double kSubcriticalLimit = 0.85;

}  // namespace planetary::strength
