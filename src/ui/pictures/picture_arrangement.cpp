// The arrangement table of the main-window pictures.
#include "ui/pictures/picture_arrangement.h"

#include <array>

namespace planetary {

PictureArrangement ArrangementOfPicture(int picture) {
  using M = PictureMember;
  static constexpr std::array<PictureArrangement, 7> kPictures{{
      {M::kSun, M::kRing, M::kCarrier, false},
      {M::kSun, M::kCarrier, M::kRing, false},
      {M::kRing, M::kSun, M::kCarrier, false},
      {M::kRing, M::kCarrier, M::kSun, false},
      {M::kCarrier, M::kSun, M::kRing, false},
      {M::kCarrier, M::kRing, M::kSun, false},
      {M::kNone, M::kNone, M::kNone, true},
  }};
  if (picture < 1 || picture > static_cast<int>(kPictures.size())) return kPictures.back();
  return kPictures[static_cast<std::size_t>(picture - 1)];
}

}  // namespace planetary
