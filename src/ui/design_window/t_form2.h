#pragma once
// The design window: tooth numbers and addendum modification coefficients that realise the
// main window's ratio. Builds its controls at their fixed places, implements the view that the
// design calculations write to, and routes the user's events to those calculations. Shown
// modally from the main window; a search runs inside its "Start" handler.

#include <QDialog>
#include <QImage>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/gear/gear_train.h"
#include "core/tooth_design/design_view.h"
#include "core/tooth_design/tooth_design.h"
#include "ui/common/control_table.h"
#include "ui/design_window/event_pump.h"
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
  const EventPump& Pump() const { return pump_; }
  // The text of the time left next to the progress bar, e.g. "12 s left".
  static QString TimeLeftText(double seconds);
  // The off-screen sketch as the last drawing left it.
  const QImage& SketchBitmap() const { return sketchBitmap_; }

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
  void ProcessPendingEvents() override;
  void ShowSelectionChecks(const checks::CheckTexts& texts) override;
  void ShowProgress(std::uint64_t done, std::uint64_t total, double secondsLeft) override;
  void HideProgress() override;
  void PaintSketchWhite() override;
  void RepaintSketch() override;
  void CloseWindow() override;
  void EndProgram() override;

  // The "Gear set data sheet" of the selected set, once it has been opened.
  DataSheetWindow* DataSheet() const { return dataSheet_; }

  // Closing during a search (Back, the close box) stops it; the window closes once the search
  // has returned, which it does right after the dispatch that closed it.
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static constexpr std::size_t kControlCount =
      static_cast<std::size_t>(DesignControl::PaintBox1) + 1;
  static constexpr int kFieldCount = 18;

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
  // A button's operation; a close that waited for a search follows when the search is over.
  void Click(void (ToothDesign::*operation)());
  void PaintBox1Paint(QPainter& canvas);
  // The copies of the list ("Copy", Ctrl+C; "Copy all rows") and of "Selected solution"
  // ("Copy"), and their report beside the status label.
  void EnableCopies();
  void CopySelectedRow();
  void CopyAllRows();
  void CopySelection();
  void ShowCopyStatus(const std::string& text);
  void PlaceCopyStatus();
  // "Data sheet…" in the list's and the group's menus and Ctrl+L; greyed without a selection.
  void BuildDataSheetEntry();
  void OpenDataSheet();
  void SelectionChanged();

  GearTrain& state_;  // read by the data sheet only
  ToothDesign design_;
  std::function<void()> endProgram_;
  EventPump pump_;
  ControlTable<DesignControl, kControlCount> controls_;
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
  std::string statusText_;        // the text of Label39, shown at once or at the next dispatch
  bool statusPending_ = false;
  std::chrono::steady_clock::time_point published_{};  // the list was last brought up to date
  QTimer rowsTimer_;            // shows appended rows when no search dispatches them
  bool scrollPending_ = false;  // the last row is to be brought into view
  bool sketchWhite_ = false;    // the sketch area was painted white and shows nothing else
  bool focusing_ = false;       // the program moves the focus: no field exit
  bool closePending_ = false;   // closing waits for the running search
  int closeResult_ = Accepted;
  RowsCopy rowsCopy_;
  QLabel* copyStatus_ = nullptr;  // the count of the copied rows
  QAction* copyRow_ = nullptr;
  QAction* copyAllRows_ = nullptr;
  QAction* copySelection_ = nullptr;
  QAction* openDataSheet_ = nullptr;
  DataSheetWindow* dataSheet_ = nullptr;  // a child window, made when first opened
  QPersistentModelIndex leftRow_;         // the list's current row while the focus is elsewhere
};

}  // namespace planetary
