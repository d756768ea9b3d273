#pragma once
// A design window for the benchmarks that only counts: steps of the search, rows appended and
// progress reports. Everything else it is told, it forgets. RunSearch plays the window's event
// loop for one Start.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/tooth_design/design_view.h"
#include "core/tooth_design/tooth_design.h"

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
  void ScheduleSearchStep() override { ++steps; }
  void ShowSelectionChecks(const checks::CheckTexts&) override {}
  void ShowProgress(std::uint64_t done, std::uint64_t, double) override {
    ++progressReports;
    evaluations = done;
  }
  void HideProgress() override {}
  void PaintSketchWhite() override {}
  void RepaintSketch() override {}
  void CloseWindow() override {}
  void EndProgram() override {}

  std::size_t rows = 0;
  long long steps = 0;
  long long progressReports = 0;
  std::uint64_t evaluations = 0;  // done, as the last progress report counted them
};

// "Start", then every step the search asks for until it ends.
inline void RunSearch(ToothDesign& design) {
  design.Button1Click();
  while (design.SearchUnderWay()) design.SearchStep();
}

}  // namespace planetary
