#pragma once
// The factors of the contact and root stresses that follow from the geometry of a mesh and
// the elasticity of its gears. Angles in radians.

namespace planetary::strength {

// ZH = √(2·cos βb·cos αwt / (cos² αt·sin αwt)).
double ZoneFactor(double betaB, double alphaT, double alphaWt);

// ZE = √(1 / (π·((1 − ν1²)/E1 + (1 − ν2²)/E2))) [√(N/mm²)], E in N/mm².
double ElasticityFactor(double e1, double nu1, double e2, double nu2);

// Zε = √((4 − εα)/3·(1 − εβ) + εβ/εα); from εβ = 1 on, √(1/εα).
double ContactRatioFactor(double epsilonAlpha, double epsilonBeta);

// The single pair tooth contact factors of ISO 6336-2:2019, 6.3: ZB for the pinion's flank at
// the inner point of single contact, ZD for the wheel's. From the tips' roll angles tan αa =
// √(da²/db² − 1), M1 = tan αwt / √{[tan αa1 − 2π/z1]·[tan αa2 ∓ (εα − 1)·2π/z2]} and M2 with
// pinion and wheel exchanged (the lower sign for an internal wheel); a spur mesh takes ZB =
// max(M1, 1), ZD = max(M2, 1) (an internal wheel's flank 1); from εβ = 1 on both are √fZCa,
// fZCa the tooth flank correction factor (Formula (19)); between, linearly in εβ. fZCa is 1.2
// for teeth without profile modifications, as ISO/TR 6336-30:2022 takes it in Example 2
// (ZB = ZD = 1.10), 1.0 where the modifications come from a 3D load distribution (Example 1).
inline constexpr double kUnmodifiedFlankCorrection = 1.2;
struct SinglePairFactors {
  double zB = 1, zD = 1;
};
SinglePairFactors SinglePairContactFactors(double zPinion, double tanAlphaAPinion, double zWheel,
                                           double tanAlphaAWheel, double alphaWt,
                                           double epsilonAlpha, double epsilonBeta, bool internal,
                                           double flankCorrection);
// Its two parts: the spur factors, which depend on the mesh alone, and their blend towards
// √fZCa by the overlap ratio.
SinglePairFactors SpurSinglePairFactors(double zPinion, double tanAlphaAPinion, double zWheel,
                                        double tanAlphaAWheel, double alphaWt, double epsilonAlpha,
                                        bool internal);
SinglePairFactors BlendedSinglePairFactors(const SinglePairFactors& spur, double epsilonBeta,
                                           double flankCorrection);

// Zβ = 1/√cos β.
double HelixFactor(double beta);

// εβ = b·sin β / (π·mn).
double OverlapRatio(double faceWidth, double beta, double mn);

// The virtual spur gear's contact ratio εαn = εα / cos² βb.
double VirtualContactRatio(double epsilonAlpha, double betaB);

// fε, the share of the load on the tooth at the point where YF takes it (the outer point of
// single contact, from εαn = 2 on that of double contact), a part of YF: 1 for spur gears below
// εαn = 2 and 0.7 from there; √(εαn⁻¹) from εβ = 1 on; between, the blends
// √(1 − εβ + εβ/εαn) and √((1 − εβ)/2 + εβ/εαn).
double LoadDistributionFactor(double epsilonAlphaN, double epsilonBeta);

// Yβ = (1 − εβ·β/120°) / cos³ β, εβ taken at most 1 and β at most 30°.
double RootHelixFactor(double epsilonBeta, double beta);

}  // namespace planetary::strength
