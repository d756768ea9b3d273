#pragma once
// The design window: tooth numbers and addendum modification coefficients that realise the
// main window's ratio. Builds its controls at their fixed places, implements the view that the
// design calculations write to, and routes the user's events to those calculations. Shown
// modally from the main window; a search runs in steps that its event loop calls.

#include <QDialog>
#include <QImage>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/data_sheet/sheet_inputs.h"
#include "core/gear/gear_train.h"
#include "core/tooth_design/design_view.h"
#include "core/tooth_design/tooth_design.h"
#include "ui/common/control_table.h"
#include "ui/common/handler_guard.h"
#include "ui/design_window/rows_copy.h"
#include "ui/design_window/solution_list_view.h"

class QAction;
class QHeaderView;
class QLabel;
class QLineEdit;
class QPainter;

namespace planetary {

class DataSheetWindow;
class PaintBox;
class RankingWindow;
class SelectionNotice;
class SolutionListModel;

class TForm2 : public QDialog, public DesignView {
  Q_OBJECT
 public:
  // `endProgram` ends the program after the current event; empty: leave every event loop.
  explicit TForm2(GearTrain& state, QWidget* parent = nullptr,
                  std::function<void()> endProgram = {});
  ~TForm2() override;

  ToothDesign& Design() { return design_; }
  const SolutionListModel& ListModel() const { return *model_; }
  // The window's handlers as they ran: none inside another.
  const HandlerGuard& Handlers() const { return handlers_; }
  // Steps of searches run since the window was created.
  long long SearchSteps() const { return searchSteps_; }
  // The text of the time left next to the progress bar, e.g. "12 s left".
  static QString TimeLeftText(double seconds);
  // The off-screen sketch as the last drawing left it.
  const QImage& SketchBitmap() const { return sketchBitmap_; }

  // Runs the window's event loop until no search is under way, `timeoutMs` at most; true when
  // none is.
  bool WaitForSearch(int timeoutMs);

  std::string Text(DesignControl control) const override;
  void SetText(DesignControl control, std::string_view text) override;
  void RepaintNow(DesignControl control) override;
  void SetStatusStyle(StatusStyle style) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  void Focus(DesignControl control) override;
  void RowsAppended(std::size_t first, std::size_t count) override;
  // The list view keeps nothing per row.
  std::size_t BytesPerRow() const override { return 0; }
  void AllRowsRemoved() override;
  void ScrollToLastRow() override;
  std::optional<std::size_t> SelectedRow() const override;
  void ScheduleSearchStep() override;
  void ShowSelectionChecks(const checks::CheckTexts& texts) override;
  void ShowProgress(std::uint64_t done, std::uint64_t total, double secondsLeft) override;
  void HideProgress() override;
  void PaintSketchWhite() override;
  void RepaintSketch() override;
  void CloseWindow() override;
  void EndProgram() override;

  // The "Gear set data sheet" of the selected set, once it has been opened.
  DataSheetWindow* DataSheet() const { return dataSheet_; }
  // The "Sets that carry the load" of the list, once it has been opened.
  RankingWindow* SetsWindow() const { return ranking_; }

  // The main window's load case changed: the data sheet shows the new one at once.
  void LoadChanged();

  // What a design file keeps of this window besides the design's inputs and selection: the data
  // sheet's inputs (none before the sheet was first made for a set). RestoreDesign opens a
  // design's part of this window: inputs, selection, sheet inputs.
  std::optional<data_sheet::SheetInputs> SheetInputs() const;
  void RestoreDesign(const DesignInputs& inputs, const std::optional<SavedSelection>& selection,
                     const std::optional<data_sheet::SheetInputs>& sheet);
  // Actions of the program's files: also this window's and its data sheet's shortcuts.
  void AddWindowActions(const QList<QAction*>& actions);
  // The open design's name for the printed data sheet; empty while none is open.
  void SetDesignName(const QString& name);
  static constexpr const char* kUntitled = "Untitled design";
  // Asked before "End" ends the program; false keeps it running.
  void SetMayEnd(std::function<bool()> mayEnd) { mayEnd_ = std::move(mayEnd); }

 signals:
  // A search ended: ran out, filled the list, or was stopped by a handler.
  void searchEnded();
  // A handler ran, or the data sheet took an input: what a design file keeps may have changed.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The close box: a running search ends as at its end, a selection of this showing is handed
  // over (its ratio only), then the window closes.
  void closeEvent(QCloseEvent* event) override;

 private:
  static constexpr int kFieldCount = static_cast<int>(kDesignFields);

  void BuildLabels();
  void BuildFields();
  void BuildSketch();
  void BuildList();
  void BuildProgress();
  void BuildButtons(int first, int end);  // kButtons[first] … kButtons[end - 1]
  void BuildGroup();
  void Register(QWidget* widget);
  QWidget* Widget(DesignControl control) const;
  int FieldIndex(const QObject* object) const;
  // Shows the rows the search appended since the last time, the last row if asked, and the
  // latest status text.
  void PublishRows();
  void ShowStatus();
  // Runs one handler of the design calculations, never inside another, and shows the rows and
  // the status it left.
  template <typename Handler>
  void Handle(Handler handler);
  void Click(void (ToothDesign::*operation)());
  // The step a search asked for; after a handler when one is running.
  void RunSearchStep();
  void PaintBox1Paint(QPainter& canvas);
  // The copies of the list ("Copy", Ctrl+C; "Copy all rows") and of "Selected solution"
  // ("Copy"), and their report beside the status label.
  void EnableCopies();
  void CopySelectedRow();
  void CopyAllRows();
  void CopySelection();
  void ShowCopyStatus(const std::string& text);
  void PlaceCopyStatus();
  // The progress bar and the time left beside the status text.
  void PlaceProgress();
  // "Data sheet…" in the list's and the group's menus and Ctrl+L; greyed without a selection.
  void BuildDataSheetEntry();
  void OpenDataSheet();
  void SelectionChanged();
  // "Sets that carry the load…" in the list's menu and Ctrl+B; a ranked set chosen there is
  // selected in the list as a double-click selects it.
  void BuildRankingEntry();
  void OpenRanking();
  void SelectListedRow(std::size_t row);

  GearTrain& state_;  // the load case, read for the data sheet only
  ToothDesign design_;
  std::function<void()> endProgram_;
  HandlerGuard handlers_;
  bool stepQueued_ = false;  // the next step of a running search is in the event queue
  bool stepWaits_ = false;   // the step came while a handler was running
  long long searchSteps_ = 0;
  ControlTable<DesignControl, kDesignControls> controls_;
  std::array<QLineEdit*, kFieldCount> fields_{};  // Edit1 … Edit18
  QLabel* status_ = nullptr;                      // Label39
  QLabel* checksWarning_ = nullptr;    // under "Selected solution": its first failing check
  SelectionNotice* notice_ = nullptr;  // tells readers what a selection chose
  QProgressBar* progress_ = nullptr;   // ProgressBar1
  QLabel* timeLeft_ = nullptr;         // Label60
  SolutionListView* list_ = nullptr;   // ListView1
  SolutionListModel* model_ = nullptr;
  PaintBox* paintBox_ = nullptr;  // PaintBox1
  QImage sketchBitmap_;           // SketchBitmap, the size of PaintBox1
  std::string statusText_;        // the text of Label39, shown at once or after the next step
  bool statusPending_ = false;
  std::chrono::steady_clock::time_point published_{};  // the list was last brought up to date
  QTimer rowsTimer_;            // shows appended rows when no search step shows them
  bool scrollPending_ = false;  // the last row is to be brought into view
  bool sketchWhite_ = false;    // the sketch area was painted white and shows nothing else
  bool focusing_ = false;       // the program moves the focus: no field exit
  RowsCopy rowsCopy_;
  QLabel* copyStatus_ = nullptr;  // the count of the copied rows
  QAction* copyRow_ = nullptr;
  QAction* copyAllRows_ = nullptr;
  QAction* copySelection_ = nullptr;
  QAction* openDataSheet_ = nullptr;
  DataSheetWindow* dataSheet_ = nullptr;                // a child window, made when first opened
  std::optional<data_sheet::SheetInputs> sheetInputs_;  // opened before the sheet was made
  QList<QAction*> windowActions_;
  QString designName_;
  std::function<bool()> mayEnd_;
  QAction* openRanking_ = nullptr;
  RankingWindow* ranking_ = nullptr;  // a child window, made when first opened
  QPersistentModelIndex leftRow_;     // the list's current row while the focus is elsewhere
};

}  // namespace planetary
