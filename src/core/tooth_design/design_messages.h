#pragma once
// Messages of the design inputs.

#include <string_view>

namespace planetary::design_messages {

inline constexpr std::string_view kK = "Number of satellites must be two at least.";
inline constexpr std::string_view kZ1Min = "Minimal number of teeth of the sun gear is 5";
inline constexpr std::string_view kZ1Max = "Maximal number of teeth of the sun gear is 200";
inline constexpr std::string_view kZSMin = "Minimal number of teeth of the satellite gear is 5";
inline constexpr std::string_view kZSMax = "Maximal number of teeth of the satellite gear is 200";
inline constexpr std::string_view kZ2Max = "Maximal number of teeth of the ring gear is 2000";
inline constexpr std::string_view kTolerance =
    "Tolerance of the transmission ratio is in the range from 0 to 20 %";
inline constexpr std::string_view kMn = "Normal module must be greater than 0.";
inline constexpr std::string_view kAlphaN = "Normal rack flank angle must lay from 0 to 40\u00b0";
inline constexpr std::string_view kBeta = "Helix angle must lay from 0 to 50\u00b0";
inline constexpr std::string_view kHaS = "Satellite gear addendum factor must lay from 0 to 3";
inline constexpr std::string_view kXStep = "Calculation step of AMC x1 and xS mustnot be negative";
inline constexpr std::string_view kX1Min = "Minimal value of the sun gear AMC is -1.5";
inline constexpr std::string_view kX1Max = "Maximal value of the sun gear AMC is 3";
inline constexpr std::string_view kXSMin = "Minimal value of the satellite gear AMC is -1.5";
inline constexpr std::string_view kXSMax = "Maximal value of the satellite gear AMC is 3";
inline constexpr std::string_view kX2Min = "Minimal value of the ring gear AMC is -10";
inline constexpr std::string_view kX2Max = "Maximal value of the ring gear AMC is 5";

// A minimum above the limit of its maximum: the range it opens lies beyond that limit.
inline constexpr std::string_view kZ1MinAboveLimit =
    "Minimal number of teeth of the sun gear must not exceed 200, the limit of the maximal number";
inline constexpr std::string_view kZSMinAboveLimit =
    "Minimal number of teeth of the satellite gear must not exceed 200, the limit of the maximal "
    "number";
inline constexpr std::string_view kX1MinAboveLimit =
    "Minimal value of the sun gear AMC must not exceed 3, the limit of the maximal value";
inline constexpr std::string_view kXSMinAboveLimit =
    "Minimal value of the satellite gear AMC must not exceed 3, the limit of the maximal value";
inline constexpr std::string_view kX2MinAboveLimit =
    "Minimal value of the ring gear AMC must not exceed 5, the limit of the maximal value";

}  // namespace planetary::design_messages
