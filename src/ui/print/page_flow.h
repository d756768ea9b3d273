#pragma once
// Where the tables of a printed sheet fall on its pages: plain arithmetic on heights, so that
// the rules can be checked without a printer. A table's heading (its title and column header)
// never ends a page: it goes with at least the first `keepRows` rows, and a table that runs on
// leaves at least as many for its last page; a continued table repeats its heading.

#include <cstddef>
#include <vector>

namespace planetary::print {

struct TableHeights {
  double heading = 0;        // title and column header, again on every page the table runs on
  std::vector<double> rows;  // each row's height
};

struct TablePiece {
  std::size_t table = 0;
  std::size_t firstRow = 0, endRow = 0;  // the rows [firstRow, endRow) of the table
  bool continued = false;                // the table began on an earlier page
  double top = 0;                        // of its heading, from the top of the page's body
  double bottom = 0;                     // below its last row
};

struct PageFrame {
  double height = 0;         // of a page's body
  double firstPageTop = 0;   // where the tables may begin on the first page (below its title)
  double gap = 0;            // between two tables on one page
  std::size_t keepRows = 2;  // rows a heading takes along, and the fewest a table ends with
};

// The pieces of every page, in order; one empty page when no table has a row. A table without
// rows is left out. A heading with one row taller than a page's body goes alone on its page.
std::vector<std::vector<TablePiece>> FlowTables(const std::vector<TableHeights>& tables,
                                                const PageFrame& frame);

}  // namespace planetary::print
