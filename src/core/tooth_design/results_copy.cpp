// Lines of the copied results list and the texts that report a copy.

#include "core/tooth_design/results_copy.h"

#include <array>

#include "core/checks/check_texts.h"
#include "core/gear/readout_text.h"
#include "core/tooth_design/solution_checks.h"
#include "core/tooth_design/solution_record.h"

namespace planetary {
namespace {

std::string Rows(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " row" : " rows");
}

constexpr std::array<std::string_view, kSolutionColumns> kColumnReadouts = {
    "sun gear teeth z1",
    "satellite teeth zS",
    "ring gear teeth z2",
    "sun gear AMC x1",
    "satellite AMC xS",
    "ring gear AMC x2",
    "tip clearance between satellites [mm]",
    "ratio deviation D [%]",
    "working centre distance aw [mm]"};

}  // namespace

std::string_view ColumnReadout(int column) {
  if (column < 0 || column >= kSolutionColumns) return {};
  return kColumnReadouts[static_cast<std::size_t>(column)];
}

std::string_view TrimmedHeader(int column) {
  if (column < 0 || column >= kSolutionColumns) return {};
  return Trimmed(kSolutionHeaders[static_cast<std::size_t>(column)]);
}

std::string ResultsHeaderLine() {
  std::string line;
  for (int column = 0; column < kSolutionColumns; ++column) {
    if (column > 0) line += '\t';
    line += TrimmedHeader(column);
  }
  line += '\t';
  line += kVerdictHeader;
  line += '\t';
  line += kFirstFailingHeader;
  return line + '\n';
}

void AppendResultsLine(const ToothDesign& design, std::size_t row, char separator,
                       std::string& text) {
  for (int column = 0; column < kSolutionColumns; ++column) {
    if (column > 0) text += '\t';
    text += design.CellText(row, column, separator);
  }
  const checks::GearSet set = RowGearSet(design, row);
  const checks::SetVerdict verdict = checks::VerdictOf(set, checks::CheckGearSet(set));
  text += '\t';
  text += verdict.verdict;
  text += '\t';
  text += verdict.firstFailing;
  text += '\n';
}

std::string CopyProgressText(std::size_t done, std::size_t total) {
  return "Copying " + std::to_string(done) + " of " + Rows(total);
}

std::string CopiedRowsText(std::size_t copied, std::size_t listed) {
  if (copied < listed) {
    return "Copied the first " + std::to_string(copied) + " of " + Rows(listed);
  }
  return "Copied " + Rows(copied);
}

}  // namespace planetary
