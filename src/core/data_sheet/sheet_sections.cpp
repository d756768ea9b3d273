// Splits the sheet's rows at its headings; names the set for a title.

#include "core/data_sheet/sheet_sections.h"

#include <algorithm>

#include "core/gear/number_text.h"

namespace planetary::data_sheet {

std::vector<SheetSection> SectionsOf(const std::vector<SheetRow>& rows, char separator) {
  std::vector<SheetSection> sections;
  SheetSection current;
  const auto close = [&] {
    if (!current.rows.empty()) sections.push_back(std::move(current));
    current = {};
  };
  for (const SheetRow& row : rows) {
    if (row.heading) {
      close();
      current.title = row.name;
    } else {
      current.rows.push_back(row);
      current.rows.back().value = ValueText(row, separator);
    }
  }
  close();
  return sections;
}

std::string SetSummary(const SheetSet& set, int satellites, char separator) {
  const checks::GearSet& s = set.set;
  std::string module = ShortestText(s.mn);
  std::replace(module.begin(), module.end(), '.', separator);
  return "Sun gear z1 = " + IntegerText(s.z1) + ", " + IntegerText(satellites) +
         " satellites zS = " + IntegerText(s.zS) + ", ring gear z2 = " + IntegerText(s.z2) +
         ", module mn = " + module + " mm";
}

}  // namespace planetary::data_sheet
