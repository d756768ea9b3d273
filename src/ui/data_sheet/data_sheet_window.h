#pragma once
// The "Gear set data sheet" window: the whole geometry of the selected set, its checks and its
// load capacity, with the rating's inputs. Non-modal, one per design window; it is told the
// selection and the load case whenever they change, and writes nothing back.

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/data_sheet/data_sheet.h"
#include "core/data_sheet/sheet_inputs.h"
#include "core/tooth_design/sketch.h"
#include "ui/print/printed_sheet.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace planetary {

namespace print {
class SheetPrinting;
}

class DataSheetWindow : public QWidget {
 public:
  explicit DataSheetWindow(QWidget* parent);

  // The selected set (none: greyed out), its sketch (for the print) and the load case as they
  // are now; the sheet shows their figures at once.
  void Follow(std::optional<data_sheet::SheetSet> set, std::optional<Sketch> sketch,
              const data_sheet::LoadState& load);
  // The sheet as the copy puts it on the clipboard.
  QString SheetText() const;
  // The name a printed sheet gives the design ("Untitled design" until one is set).
  void SetDesignName(const QString& name) { designName_ = name; }
  const QString& DesignName() const { return designName_; }
  // "Print…" and "Export PDF…".
  print::SheetPrinting* Printing() const { return printing_; }

  // The rating inputs, none before the sheet first showed a set (they then follow it), and
  // inputs opened from a design file. `inputsChanged` runs after every accepted entry.
  std::optional<data_sheet::SheetInputs> Inputs() const;
  void SetInputs(const std::optional<data_sheet::SheetInputs>& inputs);
  std::function<void()> inputsChanged;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape closes the sheet; closed, it hands the focus back to the design window.
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildInputs(QGridLayout* grid);
  // Enters the field's text; a refused one shows a message, or `quietly` (on a switch to
  // another window) none, and the field shows the value in force again.
  void Enter(data_sheet::SheetField field, bool quietly = false);
  void ShowInputs();
  void Show();
  void Copy();
  // The sheet as it prints now; nothing without a set.
  std::optional<print::PrintedSheet> Printed() const;

  std::optional<data_sheet::SheetSet> set_;
  std::optional<Sketch> sketch_;
  data_sheet::LoadState load_;
  data_sheet::SheetInputs inputs_;
  bool inputsMade_ = false;  // the defaults were set from a first set
  std::vector<data_sheet::SheetRow> rows_;
  std::array<QLineEdit*, 4> state_{};  // version, T1, n1, nU: read only
  std::array<QLineEdit*, data_sheet::kSheetFieldCount> fields_{};
  std::array<QComboBox*, 3> steels_{};
  QLabel* none_ = nullptr;  // says that no set is selected
  QTableWidget* table_ = nullptr;
  QWidget* body_ = nullptr;  // everything that greys out without a set
  bool entering_ = false;    // a message of a refused entry is up
  QString designName_ = "Untitled design";
  print::SheetPrinting* printing_ = nullptr;
};

}  // namespace planetary
