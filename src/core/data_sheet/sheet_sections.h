#pragma once
// The sheet's rows grouped under their headings, as a printed sheet sets them: one table per
// heading, whatever rows the sheet holds.

#include <string>
#include <vector>

#include "core/data_sheet/data_sheet.h"

namespace planetary::data_sheet {

struct SheetSection {
  std::string title;  // the heading's name; empty for rows before the first heading
  std::vector<SheetRow> rows;
};

// The rows in their order, a new section at every heading; a heading without rows makes no
// section. Each value as the sheet shows it, its numbers with `separator` (ValueText).
std::vector<SheetSection> SectionsOf(const std::vector<SheetRow>& rows, char separator = '.');

// The set in one line for a title: "Sun gear z1 = 24, 3 satellites zS = 25, ring gear z2 = 74,
// module mn = 2.5 mm", the module with `separator`, no-break spaces inside each figure.
std::string SetSummary(const SheetSet& set, int satellites, char separator = '.');

}  // namespace planetary::data_sheet
