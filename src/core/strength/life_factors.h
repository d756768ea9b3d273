#pragma once
// The life factors ZNT (pitting) and YNT (tooth root) of ISO 6336-2 and -3, method B, by the
// kind of steel: log-linear from their static value to 1 at the knee of the S–N line, and from
// there down to 0.85 at 10^10 load cycles, the standard's line for other than optimum
// lubrication, material, manufacture and experience (the safe side), 0.85 beyond.

namespace planetary::strength {

enum class SteelKind { kCaseHardened, kThroughHardened, kNitrided };

// ZNT: case-hardened and through-hardened steel 1.6 up to 10^5 cycles, 1 at 5·10^7; nitrided
// steel 1.3 up to 10^5, 1 at 2·10^6.
double ContactLifeFactor(SteelKind kind, double cycles);
double StaticContactLifeFactor(SteelKind kind);

// Where a flank's load cycles fall between the static range and the knee, the permissible
// contact stress runs log-linearly from its static value (ZL = ZV = ZR = ZX = 1) to its
// reference value (ISO 6336-2:2019, 5.4.4.3, as ISO/TR 6336-30:2022, 4.2.4 and 4.2.5 apply it):
// each of those factors counts with the power 1 − w, w = log(knee/NL) / log(knee/Nstatic)
// within 0 … 1 (1 in the static range, 0 from the knee on).
double ContactStaticWeight(SteelKind kind, double cycles);

// YNT: through-hardened steel 2.5 up to 10^4 cycles, case-hardened 2.5 and nitrided 1.6 up to
// 10^3; 1 at 3·10^6 for all three.
double RootLifeFactor(SteelKind kind, double cycles);
double StaticRootLifeFactor(SteelKind kind);

}  // namespace planetary::strength
