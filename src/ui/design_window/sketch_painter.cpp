// Sketch painter: the figures come from the design; this only draws them.

#include "ui/design_window/sketch_painter.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "ui/common/classic_controls.h"

namespace planetary {

void PaintSketch(QImage& bitmap, const Sketch& sketch) {
  QPainter painter(&bitmap);
  PaintSketch(painter, sketch);
}

void PaintSketch(QPainter& painter, const Sketch& sketch) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRect area(0, 0, sketch.width, sketch.height);
  painter.fillRect(area, Qt::white);

  const int frame = std::clamp(sketch.framePenWidth, 0, std::min(sketch.width, sketch.height));
  if (frame > 0) {
    painter.fillRect(QRect(0, 0, sketch.width, frame), Qt::black);
    painter.fillRect(QRect(0, sketch.height - frame, sketch.width, frame), Qt::black);
    painter.fillRect(QRect(0, 0, frame, sketch.height), Qt::black);
    painter.fillRect(QRect(sketch.width - frame, 0, frame, sketch.height), Qt::black);
  }

  painter.setBrush(Qt::white);
  for (const SketchCircle& circle : sketch.circles) {
    QPen pen(ToQColor(circle.pen));
    pen.setWidth(circle.penWidth);
    painter.setPen(pen);
    const double r = circle.radius;
    painter.drawEllipse(QRectF(circle.x - r, circle.y - r, 2 * r, 2 * r));
  }

  QFont font;
  font.setFamilies({"DejaVu Sans Condensed", "Sans Serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kSketchCaptionPixels);
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (const SketchCaption& caption : sketch.captions) {
    painter.drawText(
        QRect(caption.x, caption.y, sketch.width - caption.x, kSketchCaptionLine),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        QString::fromUtf8(caption.text.data(), static_cast<qsizetype>(caption.text.size())));
  }
}

}  // namespace planetary
