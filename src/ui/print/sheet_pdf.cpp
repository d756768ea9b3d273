// The PDF goes through a QSaveFile: a crash or a full disk leaves any earlier file as it was.

#include "ui/print/sheet_pdf.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "ui/print/sheet_painter.h"

namespace planetary::print {

QPageLayout SheetPageLayout(const QPageSize& paper) {
  return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

std::optional<QString> WriteSheetPdf(const QString& path, const PrintedSheet& sheet,
                                     const QPageSize& paper) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  {
    QPdfWriter writer(&file);
    writer.setPageLayout(SheetPageLayout(paper));
    writer.setTitle("Gear set data sheet \u2014 " + sheet.designName);
    writer.setCreator(sheet.program);
    if (PaintSheet(writer, sheet) == 0) {
      file.cancelWriting();
      return QString("The pages could not be drawn.");
    }
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace planetary::print
