// The print and export entries. The dialogs are the platform's; what they choose goes to the
// painter of the sheet.

#include "ui/print/sheet_printing.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>

#include "core/gear/user_messages.h"
#include "ui/common/classic_controls.h"
#include "ui/print/paper_size.h"
#include "ui/print/sheet_painter.h"
#include "ui/print/sheet_pdf.h"

namespace planetary::print {

QString ProgramLine() {
  return QString("Planetary Gearbox %1").arg(PLANETARY_VERSION);
}

SheetPrinting::SheetPrinting(QWidget* window, QWidget* menuHost,
                             std::function<std::optional<PrintedSheet>()> content)
    : QObject(window), window_(window), content_(std::move(content)) {
  const auto entry = [&](const char* name, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    menuHost->addAction(action);
    return action;
  };
  print_ = entry("PrintSheet", "Print\u2026", QKeySequence::Print);
  export_ =
      entry("ExportSheetPdf", "Export PDF\u2026", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  connect(print_, &QAction::triggered, this, [this] { Print(); });
  connect(export_, &QAction::triggered, this, [this] { ChooseAndExport(); });
}

void SheetPrinting::Enable(bool enabled) {
  print_->setEnabled(enabled);
  export_->setEnabled(enabled);
}

void SheetPrinting::Print() {
  const std::optional<PrintedSheet> sheet = content_();
  if (!sheet) return;
  QPrinter printer(QPrinter::HighResolution);
  // A printer knows the paper it holds; without one the locale chooses.
  const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
  const QPageSize paper = !printerInfo.isNull() && printerInfo.defaultPageSize().isValid()
                              ? printerInfo.defaultPageSize()
                              : PaperFor(PaperLocale());
  printer.setPageLayout(SheetPageLayout(paper));
  printer.setDocName("Gear set data sheet \u2014 " + sheet->designName);
  printer.setCreator(sheet->program);
  QPrintDialog dialog(&printer, window_);
  dialog.setWindowTitle("Print data sheet");
  if (dialog.exec() != QDialog::Accepted) return;
  if (PaintSheet(printer, *sheet) == 0) Fail("The data sheet could not be printed.");
}

void SheetPrinting::ChooseAndExport() {
  const std::optional<PrintedSheet> sheet = content_();
  if (!sheet) return;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString path = QFileDialog::getSaveFileName(window_, "Export data sheet as PDF",
                                              QDir(folder).filePath(sheet->designName + ".pdf"),
                                              "PDF files (*.pdf)");
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += ".pdf";
  ExportPdf(path);
}

bool SheetPrinting::ExportPdf(const QString& path) {
  const std::optional<PrintedSheet> sheet = content_();
  if (!sheet) return false;
  if (const std::optional<QString> failed = WriteSheetPdf(path, *sheet, PaperFor(PaperLocale()))) {
    Fail(QString("The data sheet could not be written to %1: %2")
             .arg(QDir::toNativeSeparators(path), *failed));
    return false;
  }
  return true;
}

void SheetPrinting::Fail(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, FromUtf8(kErrorTitle), text, QMessageBox::Ok, window_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace planetary::print
