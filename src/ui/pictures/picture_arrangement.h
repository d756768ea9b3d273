// Which member each of the seven main-window pictures shows blocked, and where the power
// enters and leaves the gearbox.
#pragma once

namespace planetary {

enum class PictureMember { kNone, kSun, kRing, kCarrier };

struct PictureArrangement {
  PictureMember blocked;   // hatched at its shaft end; kNone in the differential
  PictureMember entering;  // driving member; kNone in the differential
  PictureMember leaving;   // driven member; kNone in the differential
  bool differential;       // all three shafts joined by the power path, no arrowheads
};

// picture 1…6: the blocked versions 1…6; 7: the differential.
PictureArrangement ArrangementOfPicture(int picture);

}  // namespace planetary
