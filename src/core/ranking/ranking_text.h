#pragma once
// What the ranking window shows, copies and reads out: the column headers, a ranked set's
// cells, the counts, the mass model and the tab-separated copy. Real numbers with `separator` as
// their decimal separator, as the list's cells and copies take the region's.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/ranking/best_sets.h"
#include "core/ranking/load_ranking.h"
#include "core/ranking/ranking_rule.h"

namespace planetary::ranking {

inline constexpr int kRankingColumns = 12;
inline constexpr std::array<std::string_view, kRankingColumns> kRankingHeaders = {
    "Rank",          "z1",      "zs",          "z2",       "x1", "xs", "x2", "aw [mm]",
    "b needed [mm]", "Weakest", "Safety at b", "Mass [kg]"};

// The criteria as the window offers them, in the order of Criterion.
inline constexpr std::array<std::string_view, 3> kCriterionNames = {
    "Smallest stage mass", "Smallest face width needed", "Largest weakest safety at b"};

inline constexpr std::string_view kMassNote =
    "Mass: steel of 7.85 kg/dm\u00b3 over the face width needed; sun and satellites as cylinders "
    "of their reference diameters, the ring gear as an annulus from its root circle to a rim of "
    "3\u00b7mn. Only sets that pass every check (no fault) are ranked; the rating inputs are "
    "those of the data sheet.";

// The weakest figure, e.g. "SH sun–satellite", "SF ring".
std::string_view FigureName(strength::Figure figure);

// Cell `column` of the set at `rank` (from 1).
std::string CellText(const RankedSet& set, int rank, int column, char separator = '.');

// "Rank 1: z1 19, zs 28, …, mass 3.214 kg": the row as a reader says it.
std::string RowReadout(const RankedSet& set, int rank, char separator = '.');

// "4 812 sets rated, 4 390 pass the checks, 1 207 carry the load at b = 20 mm" (with "of N
// listed" while the ranking is behind the list).
std::string CountsText(const RankingState& state, double faceWidth, char separator = '.');

// The header line and one line per set, tab-separated, each line ending in a newline.
std::string RankingCopy(const std::vector<RankedSet>& sets, char separator = '.');

}  // namespace planetary::ranking
