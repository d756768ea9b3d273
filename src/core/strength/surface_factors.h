#pragma once
// The factors of the permissible stresses that the lubricant, the speed, the surfaces, the size,
// the notch and the rim bring, by ISO 6336-2 and -3 (method B where they offer one). σHlim in
// N/mm², ν40 in mm²/s, v in m/s, roughness Rz in µm, lengths in mm.

#include "core/strength/life_factors.h"

namespace planetary::strength {

// CZL: 0.83 below σHlim = 850, 0.91 above 1200, linear between (ISO 6336-2:2019, Formula (45)).
double LubricantConstant(double sigmaHlim);

// ZL = CZL + 4·(1 − CZL) / (1.2 + 134/ν40)².
double LubricationFactor(double sigmaHlim, double nu40);

// ZV = CZV + 2·(1 − CZV) / √(0.8 + 32/v), CZV = CZL + 0.02 (ISO 6336-2:2019, Formulas (47) and
// (48), with v at the reference circle as ISO/TR 6336-30:2022, A.9.2 takes it).
double SpeedFactor(double sigmaHlim, double v);

// ZR = (3 / Rz10)^CZR with Rz10 = Rz·(10/ρred)^⅓ of the mean flank roughness Rz and the relative
// radius of curvature ρred at the pitch point; CZR = 0.15 below σHlim = 850, 0.08 above 1200,
// 0.32 − 0.0002·σHlim between (ISO 6336-2:2019, Formulas (50), (53) and (56)).
double RoughnessFactor(double sigmaHlim, double rz, double rhoRed);

// ZW of a through-hardened flank of Brinell hardness HB against a surface-hardened one:
// (1.2 − (HB − 130)/1700)·(3/RzH)^0.15 (HB taken within 130 … 470), RzH =
// Rz·(10/ρred)^0.33 / (ν40·v/1500)^0.33 within 3 … 16 µm for equal roughness of both flanks;
// at least 1.
double WorkHardeningFactor(double hardnessHB, double rz, double rhoRed, double nu40, double v);

// YX of the root: 1 up to mn = 5; through-hardened 1.03 − 0.006·mn up to 30 and 0.85 beyond;
// surface-hardened (case-hardened, nitrided) 1.05 − 0.01·mn up to 25 and 0.8 beyond
// (ISO 6336-3:2019, Table 5).
double RootSizeFactor(SteelKind kind, double mn);

// YδrelT = (1 + √(ρ'·χ*)) / (1 + √(ρ'·χ*T)) with χ* = (1 + 2·qs)/5, χ*T = 1.2 (ISO 6336-3:2019,
// Formulas (75) to (77)) and the slip-layer thickness ρ' of its Table 4: case-hardened 0.0030 mm,
// nitrided 0.1005 mm, through-hardened by its proof stress σ0.2, 0.0281 mm at 500 N/mm², 0.0194
// at 600, 0.0064 at 800 and 0.0014 at 1000, linear between and held at the ends.
double SlipLayer(SteelKind kind, double yieldStress);
double RelativeNotchSensitivity(SteelKind kind, double qs, double yieldStress);

// YRrelT of a root fillet of roughness Rz: case-hardened and through-hardened 1.674 −
// 0.529·(Rz + 1)^0.1 (ISO 6336-3:2019, Formula (87)), nitrided 4.299 − 3.259·(Rz + 1)^0.0058,
// Rz within 1 … 40.
double RelativeSurfaceFactor(SteelKind kind, double rz);

// YB of an internal gear of rim thickness sR under the root: 1 from sR = 3.5·mn on,
// 1.15·ln(8.324·mn/sR) below (the standard rules out sR ≤ 1.75·mn); sR = 0 is a solid rim.
double RimThicknessFactor(double sR, double mn);
inline constexpr double kThinnestRim = 1.75;  // [mn]

// YM of fully reversed bending (the satellite's teeth), (1 + M)/2 with the mean stress
// sensitivity M: case-hardened 0.8 − 0.15·YS, through-hardened 0.4, nitrided 0.3. (1 + M)/2 is
// the ratio of the fully reversed to the pulsating limit on a Haigh line of slope M; at M = 0.4
// it is the 0.7 of ISO 6336-5 for reversed loading. ISO/TR 6336-30:2022 rates no reversed
// bending (its examples' "Reverse bending: No"), so these values rest on the standard alone.
double ReversedBendingFactor(SteelKind kind, double yS);

}  // namespace planetary::strength
