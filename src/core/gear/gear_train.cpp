// Start values of the shared state.

#include "core/gear/gear_train.h"

namespace planetary {

void GearTrain::StartMainWindow() {
  EditionText = "    Free version - 2024";
  Ratio = 4.0;
  RatioEntered = 4.0;
  NS = 9750.0;
  P1 = 80.0;
  N1 = 13000.0;
  T1 = 58.76490206;
  PU = 80.0;
  NU = 3250.0;
  TU = 235.0596083;
  P2 = 0.0;
  N2 = 0.0;
  T2 = 176.2947062;
  Version = 3;
  LastEntry = kP1;
  SavedVersion = Version;
  CheckBoxesIdle = true;
  WasDifferential = false;
}

void GearTrain::StartDesignWindow() {
  Z1 = 30;
  ZS = 30;
  Z2 = 90;
}

}  // namespace planetary
