// Lines of the copied results list and the texts that report a copy.

#include "core/tooth_design/results_copy.h"

#include "core/gear/readout_text.h"
#include "core/tooth_design/solution_record.h"

namespace planetary {
namespace {

std::string Rows(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " row" : " rows");
}

}  // namespace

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
  return line + '\n';
}

void AppendResultsLine(const ToothDesign& design, std::size_t row, char separator,
                       std::string& text) {
  for (int column = 0; column < kSolutionColumns; ++column) {
    if (column > 0) text += '\t';
    text += design.CellText(row, column, separator);
  }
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
