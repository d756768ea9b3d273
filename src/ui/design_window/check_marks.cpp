// Check marks: light enough that the list's black text stays easy to read; the signs differ in
// shape as well as colour (a red disc for a fault, an amber triangle for a warning).

#include "ui/design_window/check_marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace planetary {
namespace {

constexpr int kSignPixels = 12;

QPixmap PaintedSign(checks::Verdict verdict) {
  QPixmap pixmap(kSignPixels, kSignPixels);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const bool fault = verdict == checks::Verdict::kFault;
  if (fault) {
    painter.setBrush(QColor(200, 0, 0));
    painter.drawEllipse(QRectF(0, 0, kSignPixels, kSignPixels));
  } else {
    painter.setBrush(QColor(230, 150, 0));
    QPainterPath triangle;
    triangle.moveTo(kSignPixels / 2.0, 0);
    triangle.lineTo(kSignPixels, kSignPixels);
    triangle.lineTo(0, kSignPixels);
    triangle.closeSubpath();
    painter.drawPath(triangle);
  }
  // The exclamation mark: a bar and a dot.
  const QColor ink = fault ? QColor(Qt::white) : QColor(Qt::black);
  painter.setBrush(ink);
  painter.drawRect(QRectF(kSignPixels / 2.0 - 1, fault ? 2.5 : 3.5, 2, 4.5));
  painter.drawRect(QRectF(kSignPixels / 2.0 - 1, fault ? 8.5 : 9, 2, 1.5));
  return pixmap;
}

}  // namespace

QBrush CheckTint(checks::Verdict verdict) {
  switch (verdict) {
    case checks::Verdict::kFault:
      return QColor(255, 214, 214);
    case checks::Verdict::kWarning:
      return QColor(255, 243, 196);
    case checks::Verdict::kOk:
      break;
  }
  return {};
}

QPixmap CheckSign(checks::Verdict verdict) {
  static const QPixmap fault = PaintedSign(checks::Verdict::kFault);
  static const QPixmap warning = PaintedSign(checks::Verdict::kWarning);
  switch (verdict) {
    case checks::Verdict::kFault:
      return fault;
    case checks::Verdict::kWarning:
      return warning;
    case checks::Verdict::kOk:
      break;
  }
  return {};
}

}  // namespace planetary
