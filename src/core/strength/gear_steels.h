#pragma once
// The short table of gear steels the rating offers, with their elastic constants and endurance
// limits.

#include <array>
#include <string_view>

#include "core/strength/life_factors.h"

namespace planetary::strength {

struct GearSteel {
  std::string_view name;
  double e = 0;                               // modulus of elasticity [N/mm²]
  double nu = 0;                              // Poisson's ratio
  double sigmaHlim = 0;                       // contact endurance limit [N/mm²]
  double sigmaFlim = 0;                       // nominal bending endurance limit [N/mm²]
  SteelKind kind = SteelKind::kCaseHardened;  // picks the life factors' lines
  double hardnessHB = 0;                      // Brinell hardness of a through-hardened flank
  double yieldStress = 0;  // σ0.2 of a through-hardened steel [N/mm²], for its slip layer
};

// Quality MQ of the endurance charts for steels: case-hardened wrought steel (limits independent
// of the surface hardness above 58 HRC), through-hardened wrought alloy steel at 300 HV
// (σHlim = 1.313·HV + 373 = 766.9 → 767, σFlim = 0.425·HV + 187 = 314.5 → 314, 285 HB, a proof
// stress σ0.2 of 750 N/mm²) and nitrided
// nitriding steel.
inline constexpr std::array<GearSteel, 3> kGearSteels{{
    {"Case-hardened steel (18CrNiMo7-6)", 206000, 0.3, 1500, 500, SteelKind::kCaseHardened},
    {"Through-hardened steel (42CrMo4, 300 HV)", 206000, 0.3, 767, 314, SteelKind::kThroughHardened,
     285, 750},
    {"Nitrided steel (31CrMoV9)", 206000, 0.3, 1250, 420, SteelKind::kNitrided},
}};

}  // namespace planetary::strength
