#pragma once
// One planetary gear set as the results list holds it, and the circles of its three gears that
// the engineering checks read.

namespace planetary::checks {

// Teeth, shifts and tool data of a set. The ring's teeth are counted positive here; its shift
// x2 follows the signed convention of the mesh geometry (ring teeth counted negative in the
// satellite-ring mesh), so a positive x2 thickens the ring's teeth at the reference circle and,
// before tip shortening, moves their tip circle towards the axis. Angles in radians, lengths in mm,
// shifts and haS in units of mn.
struct GearSet {
  int z1 = 0, zS = 0, z2 = 0;     // teeth of sun, satellite, ring
  double x1 = 0, xS = 0, x2 = 0;  // addendum modification coefficients
  double mn = 1;                  // normal module
  double alphaN = 0;              // normal pressure angle
  double beta = 0;                // helix angle
  double haS = 1;                 // addendum factor of all three gears
  double aw = 0;                  // working centre distance, common to both meshes
  friend bool operator==(const GearSet&, const GearSet&) = default;
};

// Reference, base and tip diameter of one gear, all as magnitudes (also for the ring).
struct GearCircles {
  double d = 0, db = 0, da = 0;
};

// The set with its transverse angles and the circles of its gears. Each tip diameter is reduced
// by the tip shortening of its mesh (the sun's and the satellite's by the sun-satellite mesh, the
// ring's by the satellite-ring mesh), all with the one haS; a negative tip alteration, which
// would lengthen the teeth, counts as 0 (the sketch draws the tips with it as it is).
struct SetGeometry {
  GearSet set;
  double mt = 0;          // transverse module
  double alphaT = 0;      // transverse pressure angle
  double alphaTW1 = 0;    // working transverse pressure angle, sun-satellite mesh
  double alphaTW2 = 0;    // working transverse pressure angle, satellite-ring mesh
  double tipShort1S = 0;  // tip alteration of the sun-satellite mesh [mn], signed
  double tipShortS2 = 0;  // tip alteration of the satellite-ring mesh [mn], signed
  GearCircles sun, satellite, ring;
  // Working pitch diameters [mm]: they divide aw in the ratio of the teeth, as their sum in the
  // external mesh and as their difference in the internal one.
  double dw1 = 0;   // sun
  double dwS1 = 0;  // satellite in the sun mesh
  double dwS2 = 0;  // satellite in the ring mesh
  double dw2 = 0;   // ring
  // The tip diameters as the design window defines them, and its sketch draws them [mm]: by the
  // signed tip alterations, a negative one lengthening the teeth.
  double sketchDa1 = 0, sketchDaS = 0, sketchDa2 = 0;
};

// The one derivation of a set's geometry that the checks, the sketch and the data sheet read.
// The working angles follow from aw (cos alphaTW = a·cos alphaT / aw of each mesh); an aw that
// no working angle fits leaves them NaN, and the checks that use them then fault.
SetGeometry DeriveGeometry(const GearSet& set);

}  // namespace planetary::checks
