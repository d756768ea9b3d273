#pragma once
// The dynamic factor KV of a mesh in the simplified form of the standard's method B: from the
// accuracy grade, the pitch-line speed, the pinion's teeth, the ratio and the line load, for a
// mesh in the subcritical range.

namespace planetary::strength {

inline constexpr int kCoarsestGrade = 12;
inline constexpr int kFinestGrade = 5;

// The speed-dependent constant K1 of a spur (helical = false) or helical mesh of an accuracy
// grade 5 … 12 (ISO 1328), and K2.
double DynamicK1(int grade, bool helical);
double DynamicK2(bool helical);

// KV = 1 + (K1 / max(KA·Ft/b, 100 N/mm) + K2) · z1·v/100 · √(u²/(1 + u²)), with the spur
// constants at εβ = 0, the helical ones from εβ = 1 on, and linearly between. v in m/s, the line
// load KA·Ft/b in N/mm, u ≥ 1 the ratio of the wheel's teeth to the pinion's z1.
double DynamicFactor(int grade, double epsilonBeta, int z1, double u, double v, double lineLoad);

}  // namespace planetary::strength
