#pragma once
// Small searches that reach every branch of the search: the versions, K = 1 and 2, helical
// gears, another pressure angle, empty results, one-pass grids and rounded grid ends.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/gear/gear_train.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

struct Workload {
  const char* name;
  void (*set)(GearTrain&, ToothDesign&);
};
inline std::ostream& operator<<(std::ostream& os, const Workload& w) {
  return os << w.name;
}

// z1 and zS 5…16, z2 up to 80, x1 and xS -0.5…1 in steps of 0.1, x2 -5…0, version 3, u = 4.
inline void Broad(GearTrain& s, ToothDesign& d) {
  s.Version = 3;
  s.RatioEntered = 4;
  d.Inputs.K = 3;
  d.Inputs.Tolerance = 8;
  d.Inputs.Z1Min = 5, d.Inputs.Z1Max = 16;
  d.Inputs.ZSMin = 5, d.Inputs.ZSMax = 16;
  d.Inputs.Z2Max = 80;
  d.Inputs.XStep = 0.1;
  d.Inputs.X1Min = -0.5, d.Inputs.X1Max = 1;
  d.Inputs.XSMin = -0.5, d.Inputs.XSMax = 1;
  d.Inputs.X2Min = -5, d.Inputs.X2Max = 0;
}

inline const Workload kWorkloads[] = {
    {"Defaults", [](GearTrain&, ToothDesign&) {}},
    {"Broad", Broad},
    {"OneSatellite",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       d.Inputs.K = 1;
       d.Geometry.Gap = 3.25;
     }},
    {"TwoSatellites",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       d.Inputs.K = 2;
       d.Geometry.Gap = -1.5;
     }},
    {"HelixAt25Degrees",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       d.Inputs.AlphaN = kPi * 25 / 180;
       d.Inputs.Beta = kPi * 18 / 180;
       d.Inputs.Mn = 2.5;
       d.Inputs.HaS = 0.8;
     }},
    {"NoWorkingAngle",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       d.Inputs.X1Min = -1.5, d.Inputs.XSMin = -1.5;
       d.Inputs.X1Max = 0, d.Inputs.XSMax = 0;
       d.Inputs.X2Min = -10, d.Inputs.X2Max = 5;
     }},
    {"Empty",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       d.Inputs.X2Min = 4, d.Inputs.X2Max = 5;
     }},
    {"OnePassGrids",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       d.Inputs.XStep = 0;
       d.Inputs.X1Min = 0.2, d.Inputs.XSMin = -0.1;
     }},
    {"RoundedGridEnd",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       d.Inputs.X1Min = 0, d.Inputs.X1Max = 0.3;
       d.Inputs.XSMin = 0, d.Inputs.XSMax = 0;
     }},
    {"Version1",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       s.Version = 1;
       s.RatioEntered = 1.3;
       d.Inputs.Z2Max = 60;
     }},
    {"Version2",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       s.Version = 2;
       s.RatioEntered = 0.78;
     }},
    {"Version4",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       s.Version = 4;
       s.RatioEntered = 0.22;
     }},
    {"Version5Negative",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       s.Version = 5;
       s.RatioEntered = -3;
     }},
    {"Version6",
     [](GearTrain& s, ToothDesign& d) {
       Broad(s, d);
       s.Version = 6;
       s.RatioEntered = 0.3;
       d.Inputs.K = 4;
     }},
};

inline std::string WorkloadName(const ::testing::TestParamInfo<Workload>& info) {
  return info.param.name;
}

}  // namespace planetary
