#pragma once
// The life factors ZNT (pitting) and YNT (tooth root) of ISO 6336-2 and -3, method B, by the
// kind of steel: log-linear from their static value to 1 at the knee of the S–N line, and from
// there down to 0.85 at 10^10 load cycles, the standard's line for other than optimum
// lubrication, material, manufacture and experience (the safe side), 0.85 beyond.

namespace planetary::strength {

enum class SteelKind { kCaseHardened, kThroughHardened, kNitrided };

// ZNT (ISO 6336-2:2019, 11.3): case-hardened and through-hardened steel 1.6 up to 10^5 cycles,
// 1 at 5·10^7; nitrided steel 1.3 up to 10^5, 1 at 2·10^6. ISO/TR 6336-30:2022 bears out the
// knee and the line to 0.85 at 10^10 of case-hardened steel (Annex A, A.9.2: 0.91005 at
// 1.08·10^9) and the static 1.6 and knee of through-hardened steel (Table 8: 1.03 at
// 3.4·10^7); the nitrided line is not among its examples.
double ContactLifeFactor(SteelKind kind, double cycles);
double StaticContactLifeFactor(SteelKind kind);

// Where a flank's load cycles fall between the static range and the knee, the permissible
// contact stress runs log-linearly from its static value (ZL = ZV = ZR = ZX = 1) to its
// reference value (ISO 6336-2:2019, 5.4.4.3, as ISO/TR 6336-30:2022, 4.2.4 and 4.2.5 apply it):
// each of those factors counts with the power 1 − w, w = log(knee/NL) / log(knee/Nstatic)
// within 0 … 1 (1 in the static range, 0 from the knee on).
double ContactStaticWeight(SteelKind kind, double cycles);

// YNT (ISO 6336-3:2019, 12.3): through-hardened steel 2.5 up to 10^4 cycles, case-hardened 2.5
// and nitrided 1.6 up to 10^3; 1 at 3·10^6 for all three (the knee and the line beyond it borne
// out by ISO/TR 6336-30:2022, A.10.2: 0.92142 at 1.783·10^8, and Table 8: 0.92 and 0.95 of
// through-hardened steel; the static values are not among its examples).
double RootLifeFactor(SteelKind kind, double cycles);
double StaticRootLifeFactor(SteelKind kind);

}  // namespace planetary::strength
