#pragma once
// The arrangement of a version in words, as the windows read it out and copy it: which member
// is blocked, where the power enters and where it leaves.

#include <string>
#include <string_view>

namespace planetary {

// "the sun gear", "the ring gear", "the carrier" for kSun, kRing, kCarrier.
std::string_view MemberName(int member);

// "Version 3: ring gear blocked, input at the sun gear, output at the carrier";
// "Version 10: differential, input at the sun gear and the ring gear, output at the carrier".
std::string ArrangementSentence(int version);

}  // namespace planetary
