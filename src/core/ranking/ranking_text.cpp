// Texts of the ranking window.

#include "core/ranking/ranking_text.h"

#include <cmath>

#include "core/gear/number_text.h"

namespace planetary::ranking {
namespace {

std::string WithSeparator(std::string text, char separator) {
  for (char& c : text) {
    if (c == '.') c = separator;
  }
  return text;
}

std::string Number(double value, int decimals, char separator) {
  if (std::isnan(value)) return "\u2014";
  if (std::isinf(value)) return "\u221e";
  return WithSeparator(FixedText(value, 0, decimals), separator);
}

std::string Shortest(double value, char separator) {
  return WithSeparator(ShortestText(value), separator);
}

// How a reader names each column after the rank.
constexpr std::array<std::string_view, kRankingColumns> kReadNames = {"rank",
                                                                      "z1",
                                                                      "zs",
                                                                      "z2",
                                                                      "x1",
                                                                      "xs",
                                                                      "x2",
                                                                      "aw",
                                                                      "face width needed",
                                                                      "weakest",
                                                                      "its safety at b",
                                                                      "mass"};
constexpr std::array<std::string_view, kRankingColumns> kUnits = {"", "",    "",    "", "", "",
                                                                  "", " mm", " mm", "", "", " kg"};

}  // namespace

std::string_view FigureName(strength::Figure figure) {
  switch (figure) {
    case strength::Figure::kContactSun:
      return "SH sun";
    case strength::Figure::kContactSatelliteBySun:
      return "SH satellite by sun";
    case strength::Figure::kContactSatelliteByRing:
      return "SH satellite by ring";
    case strength::Figure::kContactRing:
      return "SH ring";
    case strength::Figure::kRootSun:
      return "SF sun";
    case strength::Figure::kRootSatellite:
      return "SF satellite";
    case strength::Figure::kRootRing:
      return "SF ring";
    case strength::Figure::kPeakContactSun:
      return "SH sun at peak";
    case strength::Figure::kPeakContactSatelliteBySun:
      return "SH satellite by sun at peak";
    case strength::Figure::kPeakContactSatelliteByRing:
      return "SH satellite by ring at peak";
    case strength::Figure::kPeakContactRing:
      return "SH ring at peak";
    case strength::Figure::kPeakRootSun:
      return "SF sun at peak";
    case strength::Figure::kPeakRootSatellite:
      return "SF satellite at peak";
    case strength::Figure::kPeakRootRing:
      return "SF ring at peak";
  }
  return {};
}

std::string CellText(const RankedSet& s, int rank, int column, char separator) {
  switch (column) {
    case 0:
      return IntegerText(rank);
    case 1:
      return IntegerText(s.z1);
    case 2:
      return IntegerText(s.zS);
    case 3:
      return IntegerText(s.z2);
    // The list's texts for the list's columns.
    case 4:
      return GeneralText(s.x1, 4, separator);
    case 5:
      return GeneralText(s.xS, 4, separator);
    case 6:
      return GeneralText(s.x2, 4, separator);
    case 7:
      return GeneralText(s.aw, 4, separator);
    case 8:
      return Number(s.requiredWidth, 2, separator);
    case 9:
      return std::string(FigureName(s.weakest));
    case 10:
      return Number(s.weakestSafety, 3, separator);
    case 11:
      return Number(s.mass, 3, separator);
    default:
      return {};
  }
}

std::string RowReadout(const RankedSet& set, int rank, char separator) {
  std::string text = "Rank " + IntegerText(rank) + ":";
  for (int c = 1; c < kRankingColumns; ++c) {
    const auto i = static_cast<std::size_t>(c);
    text += (c == 1 ? " " : ", ") + std::string(kReadNames[i]) + " " +
            CellText(set, rank, c, separator) + std::string(kUnits[i]);
  }
  return text;
}

std::string CountsText(const RankingState& s, double faceWidth, char separator) {
  if (s.listed == 0) return "No sets are listed: start a search in the design window.";
  std::string text = IntegerText(static_cast<std::int64_t>(s.rated)) + " sets rated";
  if (s.rated < s.listed) text += " of " + IntegerText(static_cast<std::int64_t>(s.listed));
  return text + ", " + IntegerText(static_cast<std::int64_t>(s.passing)) + " pass the checks, " +
         IntegerText(static_cast<std::int64_t>(s.carrying)) +
         " carry the load at b = " + Shortest(faceWidth, separator) + " mm";
}

std::string RankingCopy(const std::vector<RankedSet>& sets, char separator) {
  std::string text;
  for (int c = 0; c < kRankingColumns; ++c) {
    if (c > 0) text += '\t';
    text += kRankingHeaders[static_cast<std::size_t>(c)];
  }
  text += '\n';
  for (std::size_t r = 0; r < sets.size(); ++r) {
    for (int c = 0; c < kRankingColumns; ++c) {
      if (c > 0) text += '\t';
      text += CellText(sets[r], static_cast<int>(r) + 1, c, separator);
    }
    text += '\n';
  }
  return text;
}

}  // namespace planetary::ranking
