// Fills pages from the top, a table at a time, row by row.

#include "ui/print/page_flow.h"

#include <algorithm>

namespace planetary::print {
namespace {

double Sum(const std::vector<double>& rows, std::size_t first, std::size_t end) {
  double sum = 0;
  for (std::size_t r = first; r < end; ++r) sum += rows[r];
  return sum;
}

}  // namespace

std::vector<std::vector<TablePiece>> FlowTables(const std::vector<TableHeights>& tables,
                                                const PageFrame& frame) {
  std::vector<std::vector<TablePiece>> pages(1);
  double y = frame.firstPageTop;
  const auto newPage = [&] {
    pages.emplace_back();
    y = 0;
  };
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const TableHeights& table = tables[t];
    const std::size_t n = table.rows.size();
    std::size_t row = 0;
    while (row < n) {
      const bool fresh = pages.back().empty() && y == 0;
      const double top = pages.back().empty() ? y : y + frame.gap;
      const std::size_t keep = std::min(frame.keepRows, n - row);
      if (!fresh && top + table.heading + Sum(table.rows, row, row + keep) > frame.height) {
        newPage();
        continue;
      }
      // The rows that fit, which are at least those the heading keeps with it unless the page
      // is too short even for them; then at least one.
      double bottom = top + table.heading;
      std::size_t end = row;
      while (end < n && (bottom + table.rows[end] <= frame.height || end == row)) {
        bottom += table.rows[end];
        ++end;
      }
      // The table's last page takes at least `keep` rows, as long as this one keeps its own.
      const std::size_t left = n - end;
      if (left > 0 && left < frame.keepRows) {
        const std::size_t back = frame.keepRows - left;
        if (end - row >= keep + back) {
          end -= back;
          bottom -= Sum(table.rows, end, end + back);
        }
      }
      pages.back().push_back({t, row, end, row > 0, top, bottom});
      y = bottom;
      row = end;
      if (row < n) newPage();
    }
  }
  return pages;
}

}  // namespace planetary::print
