// The longitudinal-section schematic of the planetary gearbox drawn with QPainter in a
// 300 × 300 logical square: sun, satellites, carrier and ring, the blocked member's hatched
// block, the dashed power path with its arrowheads and the turning arrows.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "ui/pictures/picture_arrangement.h"

class QPainter;

namespace planetary {

class GearboxSchematic {
 public:
  static constexpr qreal kSize = 300;  // side of the square, logical pixels

  // Sun red, ring blue, carrier green; black (the satellites) for kNone.
  static QColor ColourOf(PictureMember member);

  // Hatched block at the shaft end of a member when it is blocked; for the ring the upper
  // of its two halves around the hollow shaft.
  static QRectF BlockRect(PictureMember member);
  // Outer end of the power path along a member's shaft, and the unit direction into the gearbox.
  static QPointF PathEnd(PictureMember member);
  static QPointF InwardDirection(PictureMember member);
  // A point on the middle of a member's own shaft outside the gearbox.
  static QPointF ShaftPoint(PictureMember member);
  // A point on the upper satellite's outline.
  static QPointF SatellitePoint();
  // Bounding box of the curved arrow that marks the turning of a member's shaft.
  static QRectF TurningArrowRect(PictureMember member);
  // Where the differential picture names a member's shaft end.
  static QRectF LabelRect(PictureMember member);

  static void Draw(QPainter& painter, const PictureArrangement& arrangement);
};

}  // namespace planetary
