#pragma once
// A design window for the benchmarks that only counts: dispatch points of the search, rows
// appended and progress reports. Everything else it is told, it forgets.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/tooth_design/design_view.h"

namespace planetary {

class CountingView : public DesignView {
 public:
  std::string Text(DesignControl) const override { return {}; }
  void SetText(DesignControl, std::string_view) override {}
  void RepaintNow(DesignControl) override {}
  void SetStatusStyle(StatusStyle) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  void Focus(DesignControl) override {}
  void RowsAppended(std::size_t, std::size_t count) override { rows += count; }
  void AllRowsRemoved() override { rows = 0; }
  void ScrollToLastRow() override {}
  std::optional<std::size_t> SelectedRow() const override { return std::nullopt; }
  void ProcessPendingEvents() override { ++pauses; }
  void ShowSelectionChecks(const checks::CheckTexts&) override {}
  void ShowProgress(std::uint64_t, std::uint64_t, double) override { ++progressReports; }
  void HideProgress() override {}
  void PaintSketchWhite() override {}
  void RepaintSketch() override {}
  void CloseWindow() override {}
  void EndProgram() override {}

  std::size_t rows = 0;
  long long pauses = 0;
  long long progressReports = 0;
};

}  // namespace planetary
