#pragma once
// What the design calculations need of the design window. The Qt window implements it; the
// tests drive ToothDesign through a recording fake. Every call happens on the window thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/checks/check_texts.h"
#include "core/gear/user_messages.h"

namespace planetary {

// The design window's controls that the calculations touch, listed once: the enumeration, the
// names and the count follow from this list. X(name) for each, named as in the window.
// clang-format off
#define PLANETARY_DESIGN_CONTROLS(X)                                                    \
  X(Edit1) X(Edit2) X(Edit3) X(Edit4) X(Edit5) X(Edit6) X(Edit7) X(Edit8) X(Edit9)       \
  X(Edit10) X(Edit11) X(Edit12) X(Edit13) X(Edit14) X(Edit15) X(Edit16) X(Edit17)        \
  X(Edit18)                                                                             \
  X(Label28) X(Label30) X(Label32) /* selected z1, zS, z2 */                            \
  X(Label34) X(Label36) X(Label38) /* selected x1, xS, x2 */                            \
  X(Label49) X(Label59)            /* selected u, aw */                                 \
  X(Label39)                       /* solution count and status */                      \
  X(Button1) X(Button2) X(Button3) X(Button4) /* Start, Back, End, Erase */            \
  X(Button5)                       /* Hold up / Resume */                               \
  X(ListView1) X(PaintBox1)
// clang-format on

#define PLANETARY_CONTROL_ENUMERATOR(name) name,
enum class DesignControl { PLANETARY_DESIGN_CONTROLS(PLANETARY_CONTROL_ENUMERATOR) };
#undef PLANETARY_CONTROL_ENUMERATOR

#define PLANETARY_CONTROL_ONE(name) +1
inline constexpr std::size_t kDesignControls = 0 PLANETARY_DESIGN_CONTROLS(PLANETARY_CONTROL_ONE);
#undef PLANETARY_CONTROL_ONE
// Edit1 … Edit18 lead the list, so a field's index is its enumerator.
inline constexpr std::size_t kDesignFields = 18;
static_assert(static_cast<std::size_t>(DesignControl::Edit18) + 1 == kDesignFields);

// The control's name in the window (its objectName).
std::string_view ControlName(DesignControl control);

// Look of the status label Label39: red bold while a search runs, black bold after it.
enum class StatusStyle { Progress, Done };

class DesignView {
 public:
  virtual ~DesignView() = default;

  // Texts of fields and labels, and the caption of Button5. The entry operations read a
  // field's text when they run.
  virtual std::string Text(DesignControl control) const = 0;
  virtual void SetText(DesignControl control, std::string_view text) = 0;
  // Redraws a label at once, not at the next paint.
  virtual void RepaintNow(DesignControl control) = 0;
  virtual void SetStatusStyle(StatusStyle style) = 0;
  // A modal box with one OK button, titled kErrorTitle; returns when it is closed.
  virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
  // Makes the control the window's focused control (fields, ListView1, Button5).
  virtual void Focus(DesignControl control) = 0;

  // The results list. Core appends rows and then reports them, a batch at every step of a
  // search; the list model keeps its own row count and advances it inside
  // beginInsertRows/endInsertRows, reading the cells from ToothDesign::CellText on demand.
  virtual void RowsAppended(std::size_t first, std::size_t count) = 0;
  // The memory the view itself spends on each row it shows, for the list's memory budget.
  virtual std::size_t BytesPerRow() const { return 0; }
  // All records are gone (the model resets to zero rows).
  virtual void AllRowsRemoved() = 0;
  // Brings the last row into view.
  virtual void ScrollToLastRow() = 0;
  // The row the user selected in ListView1, if any.
  virtual std::optional<std::size_t> SelectedRow() const = 0;

  // Asks for one call of ToothDesign::SearchStep from the window's event loop, once the events
  // pending now are handled and no handler runs. A running search asks after each of its
  // steps, and after Resume; a held one asks for none, so that it takes no processor time.
  virtual void ScheduleSearchStep() = 0;
  // The progress of a running search next to the status: mesh evaluations done of all, and
  // an estimate of the seconds left; hidden when the search ends or is erased.
  virtual void ShowProgress(std::uint64_t done, std::uint64_t total, double secondsLeft) = 0;
  virtual void HideProgress() = 0;

  // The engineering checks of the set the "Selected solution" group shows; texts without lines
  // when its labels are reset.
  virtual void ShowSelectionChecks(const checks::CheckTexts& texts) = 0;

  // Paints the sketch area (the size of the sketch bitmap) white on the screen now.
  virtual void PaintSketchWhite() = 0;
  // Repaints the sketch now; the painting asks ToothDesign::PaintBox1Paint for its figures.
  virtual void RepaintSketch() = 0;

  // Ends the window's modal showing.
  virtual void CloseWindow() = 0;
  // Ends the program after the current event (e.g. by leaving the event loop).
  virtual void EndProgram() = 0;
};

}  // namespace planetary
