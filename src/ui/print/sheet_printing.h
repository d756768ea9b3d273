#pragma once
// "Print…" (Ctrl+P) and "Export PDF…" (Ctrl+Shift+P) of a window that shows a data sheet: the
// two entries, the dialogs they open and the messages of a failure.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "ui/print/printed_sheet.h"

class QAction;
class QWidget;

namespace planetary::print {

class SheetPrinting : public QObject {
 public:
  // `content` gives the sheet as it prints now, nothing while there is none. The entries go
  // into the window's shortcuts and into the context menu of `menuHost`.
  SheetPrinting(QWidget* window, QWidget* menuHost,
                std::function<std::optional<PrintedSheet>()> content);

  // Greys the entries out (nothing to print) or enables them.
  void Enable(bool enabled);
  // The print dialog on the locale's paper (the default printer's when there is one), then
  // the pages.
  void Print();
  // A file dialog, then ExportPdf.
  void ChooseAndExport();
  // Writes the PDF to `path` on the locale's paper; a message names what failed. True when
  // written.
  bool ExportPdf(const QString& path);

 private:
  void Fail(const QString& text);

  QWidget* window_;
  std::function<std::optional<PrintedSheet>()> content_;
  QAction* print_ = nullptr;
  QAction* export_ = nullptr;
};

}  // namespace planetary::print
