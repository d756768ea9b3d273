#pragma once
// The one state that both windows share: powers, speeds, torques, teeth, the ratio in its
// three forms, the version and the flags through which the two windows coordinate.

#include <string>

#include "core/gear/member_quantity.h"

namespace planetary {

// Circle constant of the power-speed-torque relation T = 30000·P/(π·n).
inline constexpr double kPi = 3.1415926535897932385;

struct GearTrain {
  double Ratio = 0;         // transmission ratio u of the current version
  double RatioEntered = 0;  // the ratio the field last took; `Ratio` follows it on acceptance
  double RatioBase = 0;     // the ratio expressed as the ratio of version 3, (Z1 + Z2)/Z1

  double P1 = 0, P2 = 0, PU = 0;  // power of sun, ring, carrier [kW]
  double N1 = 0, N2 = 0, NU = 0;  // speed of sun, ring, carrier [rev/min]
  double NS = 0;                  // satellite speed relative to the carrier [rev/min]
  double T1 = 0, T2 = 0, TU = 0;  // torque of sun, ring, carrier [Nm]

  int Z1 = 0, Z2 = 0, ZS = 0;  // teeth of sun, ring, satellite

  int ValCode = 0;  // outcome of the last number conversion: 0 or the failing position (from 1)
  int Version = 0;  // 1 to 6 one member blocked, 7 to 15 differential
  int PrevVersion = 0;
  int SavedVersion = 0;
  int DiffVersion = 0;
  MemberQuantity LastEntry;  // the member field accepted last

  bool RatioOutOfRange = false;
  bool RatioChanged = false;  // the main window's ratio changed since the design list was filled
  bool ListErased = false;    // the design list was erased since it was last filled
  bool CheckBoxesIdle = false;
  bool WasDifferential = false;

  std::string EditionText;

  // Start values set when the main window is created.
  void StartMainWindow();
  // Start values set when the design window is created.
  void StartDesignWindow();

  // Ratio conversions between versions 1 to 6 and from tooth numbers.
  double BaseRatioOf(int version) const;
  double RatioOfVersion(int version) const;
  void RatioFromTeeth(int version);

  // The ratio lies strictly inside the admissible range of the blocked version.
  static bool RatioAdmissible(int version, double u);
  // Carried through the base ratio to each of the six blocked versions, the ratio stays
  // admissible there. Ratios near the ends of the doubles' range (u = 1e16 in version 3 gives
  // exactly 1 in version 1) would not.
  static bool RatioConvertible(int version, double u);
};

}  // namespace planetary
