// The main-window pictures read their arrangement from the version table: picture N shows
// blocked version N, picture 7 the differential.
#include "ui/pictures/picture_arrangement.h"

#include "core/gear/arrangement.h"

namespace planetary {
namespace {

PictureMember PictureMemberOf(int member) {
  switch (member) {
    case kSun:
      return PictureMember::kSun;
    case kRing:
      return PictureMember::kRing;
    case kCarrier:
      return PictureMember::kCarrier;
    default:
      return PictureMember::kNone;
  }
}

}  // namespace

PictureArrangement ArrangementOfPicture(int picture) {
  const Arrangement& a = ArrangementOf(picture >= 1 && picture <= 6 ? picture : 7);
  return {PictureMemberOf(a.blocked), PictureMemberOf(a.input), PictureMemberOf(a.output),
          !a.blockedKind};
}

}  // namespace planetary
