#pragma once
// The design window's state as values, members named as the window's variables: its eighteen
// inputs, the constants of the mesh geometry, and the geometry of one gear set.

namespace planetary {

// The inputs of fields Edit1 … Edit18, the two angles also in radians.
struct DesignInputs {
  int K = 0;                    // number of satellites
  int Z1Min = 0, Z1Max = 0;     // teeth of the sun gear
  int ZSMin = 0, ZSMax = 0;     // teeth of the satellite
  int Z2Max = 0;                // most teeth of the ring gear
  double Tolerance = 0;         // ratio tolerance [%]
  double Mn = 0;                // normal module [mm]
  double AlphaNDeg = 0;         // normal pressure angle [°]
  double AlphaN = 0;            // normal pressure angle [rad]
  double BetaDeg = 0;           // helix angle [°]
  double Beta = 0;              // helix angle [rad]
  double HaS = 0;               // addendum factor of all three gears
  double XStep = 0;             // step of the X1 and XS loops
  double X1Min = 0, X1Max = 0;  // AMC range of the sun gear
  double XSMin = 0, XSMax = 0;  // AMC range of the satellite
  double X2Min = 0, X2Max = 0;  // admissible AMC range of the ring gear
  friend bool operator==(const DesignInputs&, const DesignInputs&) = default;
};

// The input of each field Edit1 … Edit18: a whole number or a real, the angles in degrees.
struct InputField {
  int DesignInputs::*whole = nullptr;
  double DesignInputs::*real = nullptr;
};
inline constexpr InputField kInputFields[] = {
    {&DesignInputs::K, nullptr},         {&DesignInputs::Z1Min, nullptr},
    {&DesignInputs::Z1Max, nullptr},     {&DesignInputs::ZSMin, nullptr},
    {&DesignInputs::ZSMax, nullptr},     {&DesignInputs::Z2Max, nullptr},
    {nullptr, &DesignInputs::Tolerance}, {nullptr, &DesignInputs::Mn},
    {nullptr, &DesignInputs::AlphaNDeg}, {nullptr, &DesignInputs::BetaDeg},
    {nullptr, &DesignInputs::HaS},       {nullptr, &DesignInputs::XStep},
    {nullptr, &DesignInputs::X1Min},     {nullptr, &DesignInputs::X1Max},
    {nullptr, &DesignInputs::XSMin},     {nullptr, &DesignInputs::XSMax},
    {nullptr, &DesignInputs::X2Min},     {nullptr, &DesignInputs::X2Max}};

// The constants of the mesh geometry that follow from the inputs (PrepareMeshConstants).
struct MeshConstants {
  double TanAlphaN = 0;
  double AlphaT = 0;  // transverse pressure angle [rad]
  double TanAlphaT = 0;
  double InvAlphaT = 0;
};

// One gear set's coefficients (its teeth are GearTrain::Z1, ZS, Z2) and geometry.
struct SetGeometry {
  double X1 = 0, XS = 0;  // AMC of sun and satellite
  double InvAlphaTW1 = 0;
  double AlphaTW1 = 0;  // working transverse pressure angle, sun–satellite [rad]
  double AlphaTW2 = 0;  // working transverse pressure angle, satellite–ring [rad]
  double XSPlusX2 = 0;  // shift sum of the satellite–ring mesh (ring teeth counted negative)
  double X2 = 0;        // AMC of the ring
  double X1PlusXS = 0;
  double Aw = 0;     // working centre distance of both meshes [mm]
  int Rejected = 0;  // 1: the set failed a test of SolveMesh
  double Gap = 0;    // tip clearance of neighbouring satellites [mm]
};

}  // namespace planetary
