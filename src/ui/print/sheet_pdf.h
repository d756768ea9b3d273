#pragma once
// The printed data sheet as a PDF file, and the page layout a printed sheet takes on its paper.

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

#include "ui/print/printed_sheet.h"

namespace planetary::print {

// Portrait, margins of 15 mm.
QPageLayout SheetPageLayout(const QPageSize& paper);

// Writes the sheet to `path` in one piece: the file is replaced only when the whole PDF is
// written. What went wrong, or nothing.
std::optional<QString> WriteSheetPdf(const QString& path, const PrintedSheet& sheet,
                                     const QPageSize& paper);

}  // namespace planetary::print
