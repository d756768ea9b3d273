// What the data sheet window prints: its rows in their sections, under a title block with the
// design's name and the sketch of the set.

#include <QDate>

#include "core/data_sheet/sheet_sections.h"
#include "ui/common/classic_controls.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/design_window/solution_list_model.h"

namespace planetary {

std::optional<print::PrintedSheet> DataSheetWindow::Printed() const {
  if (!set_ || rows_.empty()) return std::nullopt;
  // The numbers as the table shows them, with the region's separator.
  const char separator = SolutionListModel::RegionalSeparator().toLatin1();
  print::PrintedSheet sheet;
  sheet.designName = designName_;
  sheet.date = QDate::currentDate();
  sheet.program = print::ProgramLine();
  sheet.set = FromUtf8(data_sheet::SetSummary(*set_, load_.satellites, separator));
  sheet.sketch = sketch_;
  sheet.sections = data_sheet::SectionsOf(rows_, separator);
  return sheet;
}

}  // namespace planetary
