// Splits the sheet's rows at its headings; names the set for a title.

#include "core/data_sheet/sheet_sections.h"

#include "core/gear/number_text.h"

namespace planetary::data_sheet {

std::vector<SheetSection> SectionsOf(const std::vector<SheetRow>& rows) {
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
    }
  }
  close();
  return sections;
}

std::string SetSummary(const SheetSet& set, int satellites) {
  const checks::GearSet& s = set.set;
  return "Sun gear z1 = " + IntegerText(s.z1) + ", " + IntegerText(satellites) +
         " satellites zS = " + IntegerText(s.zS) + ", ring gear z2 = " + IntegerText(s.z2) +
         ", module mn = " + ShortestText(s.mn) + " mm";
}

}  // namespace planetary::data_sheet
