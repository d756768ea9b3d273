#pragma once
// Lays a printed data sheet out on the pages of a printer or a PDF writer and paints it: the
// title block and the sketch on the first page, the tables below, a footer on every page.

#include "ui/print/printed_sheet.h"

class QPagedPaintDevice;

namespace planetary::print {

// Paints every page (starting new ones on the device); the pages painted, 0 when the device
// could not be painted on.
int PaintSheet(QPagedPaintDevice& device, const PrintedSheet& sheet);

}  // namespace planetary::print
