#pragma once
// The results list as text for the clipboard: a header line of the column names and one line
// per row, tab-separated, with the cells' own texts and the row's verdict and first failing
// check; the spelled-out column names readers hear; and the status texts of a copy.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/tooth_design/tooth_design.h"

namespace planetary {

// At most this many rows go into one copy: a million lines are some 50 MB of text, and a
// clipboard of several hundred megabytes helps no one.
inline constexpr std::size_t kCopyRowLimit = 1'000'000;

// The column header without the blanks that place it in its column: "z1", "D [%]".
std::string_view TrimmedHeader(int column);

// The column spelled out for a reader: "satellite teeth zS", "ratio deviation D [%]".
std::string_view ColumnReadout(int column);

// The two columns a copied row has after the list's nine.
inline constexpr std::string_view kVerdictHeader = "verdict";
inline constexpr std::string_view kFirstFailingHeader = "first failing check";

// "z1\tzs\tz2\tx1\txs\tx2\tgap\tD [%]\taw\tverdict\tfirst failing check\n".
std::string ResultsHeaderLine();

// Appends the row's cells as the list shows them (real columns with `separator`), then its
// verdict and first failing check (empty when all pass) with the module, angles and addendum
// factor as they are now, separated by tabs and ended by a newline.
void AppendResultsLine(const ToothDesign& design, std::size_t row, char separator,
                       std::string& text);

// "Copying 200000 of 812660 rows" while a copy is under way.
std::string CopyProgressText(std::size_t done, std::size_t total);

// "Copied 812 rows", "Copied 1 row"; "Copied the first 1000000 of 1250000 rows" when the list
// held more than one copy takes.
std::string CopiedRowsText(std::size_t copied, std::size_t listed);

}  // namespace planetary
