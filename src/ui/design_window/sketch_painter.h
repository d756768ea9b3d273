#pragma once
// Draws the figures of the gearbox sketch into the sketch bitmap, or on any painter (a printed
// page draws them as vectors, scaled).

#include <QImage>

#include "core/tooth_design/sketch.h"

class QPainter;

namespace planetary {

// Fills the sketch's rectangle white, frames it black with the frame's pen width (inside the
// rectangle), draws the circles in order, outlined and filled white, without antialiasing, and
// then the captions over them.
void PaintSketch(QImage& bitmap, const Sketch& sketch);
// The same in the painter's coordinates, one unit a pixel of the bitmap.
void PaintSketch(QPainter& painter, const Sketch& sketch);

}  // namespace planetary
