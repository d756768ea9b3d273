// Splits the sheet's rows at its headings; names the set for a title.

#include "core/data_sheet/sheet_sections.h"

#include <algorithm>

#include "core/gear/number_text.h"

namespace planetary::data_sheet {
namespace {

constexpr const char* kNoBreak = "\u00a0";

}  // namespace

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
  // No break inside a figure ("z2 = 72", "2 mm"): a title wraps between them only.
  const auto figure = [](const char* symbol, const std::string& value) {
    return std::string(symbol) + kNoBreak + "=" + kNoBreak + value;
  };
  return "Sun gear " + figure("z1", IntegerText(s.z1)) + ", " + IntegerText(satellites) +
         " satellites " + figure("zS", IntegerText(s.zS)) + ", ring gear " +
         figure("z2", IntegerText(s.z2)) + ", module " + figure("mn", module) + kNoBreak + "mm";
}

}  // namespace planetary::data_sheet
