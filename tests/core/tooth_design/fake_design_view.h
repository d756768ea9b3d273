#pragma once
// A design window without a window: records texts, messages, focus, list notifications and
// sketch requests, and the steps a search asks for, which the fixture's event loop runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tooth_design/design_view.h"

namespace planetary {

struct ShownMessage {
  std::string title;
  std::string text;
};

class FakeDesignView : public DesignView {
 public:
  std::string Text(DesignControl c) const override {
    const auto it = texts.find(c);
    return it == texts.end() ? std::string() : it->second;
  }
  void SetText(DesignControl c, std::string_view text) override {
    texts[c] = std::string(text);
    if (c == DesignControl::Label39) statusTexts.push_back(std::string(text));
  }
  void RepaintNow(DesignControl c) override { repainted.push_back(c); }
  void SetStatusStyle(StatusStyle style) override { styles.push_back(style); }
  void ShowMessage(std::string_view title, std::string_view text) override {
    messages.push_back({std::string(title), std::string(text)});
  }
  void Focus(DesignControl c) override { focused.push_back(c); }
  void RowsAppended(std::size_t first, std::size_t count) override {
    if (first != rows) ++badAppends;
    rows = first + count;
    ++appendCalls;
  }
  std::size_t BytesPerRow() const override { return bytesPerRow; }
  void AllRowsRemoved() override {
    rows = 0;
    ++removals;
  }
  void ScrollToLastRow() override { ++scrolls; }
  std::optional<std::size_t> SelectedRow() const override { return selected; }
  void ScheduleSearchStep() override { stepScheduled = true; }
  void ShowSelectionChecks(const checks::CheckTexts& texts) override { selectionChecks = texts; }
  void ShowProgress(std::uint64_t done, std::uint64_t total, double secondsLeft) override {
    progress.push_back({done, total, secondsLeft});
  }
  void HideProgress() override { ++progressHides; }
  void PaintSketchWhite() override { ++whitePaints; }
  void RepaintSketch() override { ++sketchRepaints; }
  void CloseWindow() override { ++closes; }
  void EndProgram() override { ++ends; }

  std::map<DesignControl, std::string> texts;
  std::vector<std::string> statusTexts;  // every text written to Label39, in order
  std::vector<DesignControl> repainted;
  std::vector<StatusStyle> styles;
  std::vector<ShownMessage> messages;
  std::vector<DesignControl> focused;
  std::size_t rows = 0;         // rows the list would show
  std::size_t bytesPerRow = 0;  // what the list would spend on each row it shows
  int appendCalls = 0, badAppends = 0, removals = 0, scrolls = 0;
  std::optional<std::size_t> selected;
  bool stepScheduled = false;          // a search asked for its next step
  long long turns = 0;                 // turns of the event loop in which the user could act
  std::function<void()> betweenSteps;  // what the user does in a turn, between two steps
  std::optional<checks::CheckTexts> selectionChecks;  // the last checks shown with a selection
  struct Progress {
    std::uint64_t done, total;
    double secondsLeft;
  };
  std::vector<Progress> progress;  // every ShowProgress, in order
  int progressHides = 0;
  int whitePaints = 0, sketchRepaints = 0, closes = 0, ends = 0;
};

}  // namespace planetary
