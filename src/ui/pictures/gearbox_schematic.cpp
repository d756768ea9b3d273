// Draws the gearbox schematic. Places are given as (x, r): x from the left edge, r the
// distance above the axis; the members are symmetric and drawn once per half.
#include "ui/pictures/gearbox_schematic.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ui/common/classic_controls.h"

namespace planetary {
namespace {

constexpr qreal kAxisY = GearboxSchematic::kSize / 2;

// Gears: all three in one plane, face from kGearLeft to kGearRight.
constexpr qreal kGearLeft = 88;
constexpr qreal kGearRight = 116;
constexpr qreal kGearX = (kGearLeft + kGearRight) / 2;
constexpr qreal kSunTip = 37;        // sun gear outer edge
constexpr qreal kSatelliteLow = 39;  // satellite edge meshing with the sun
constexpr qreal kSatelliteHigh = 99;
constexpr qreal kPinR = 69;  // satellite pin, carrier arm end
constexpr qreal kRimLow = 101;
constexpr qreal kRimHigh = 113;
constexpr qreal kRimMiddle = (kRimLow + kRimHigh) / 2;

// Shafts and the parts joining them to the gears.
constexpr qreal kSunShaftEnd = 14;
constexpr qreal kPinLeft = 80;
constexpr qreal kArmX = 146;
constexpr qreal kWebX = 170;
constexpr qreal kHollowR = 30;
constexpr qreal kHollowEnd = 228;
constexpr qreal kCarrierShaftEnd = 286;

// Bearings: places along the shafts, length and distance from the shaft's middle.
constexpr qreal kSunBearingX = 62;
constexpr qreal kHollowBearingX = 182;
constexpr qreal kCarrierBearingX = 244;
constexpr qreal kBearingLength = 10;
constexpr qreal kBearingGap = 6;

// Hatched blocks at the shaft ends.
constexpr qreal kBlockWidth = 20;
constexpr qreal kBlockHalf = 18;  // half height of the sun and carrier blocks
constexpr qreal kRingBlockLeft = kHollowEnd - 2;
constexpr qreal kRingBlockLow = 20;
constexpr qreal kRingBlockHigh = 41;

// Power path, its junction in the upper satellite and the offsets beside the members.
constexpr qreal kJunctionR = 60;
constexpr qreal kShaftPathR = 16;
constexpr qreal kHollowPathR = 44;
constexpr qreal kOverRimR = 122;
constexpr qreal kArmPathX = kArmX + 6;
constexpr qreal kWebPathX = kWebX + 6;
constexpr qreal kSunPathEnd = 4;
constexpr qreal kRingPathEnd = 252;
constexpr qreal kCarrierPathEnd = 296;
constexpr qreal kArrowLength = 10;
constexpr qreal kArrowHalfWidth = 5;
constexpr qreal kEnteringTipInset = 20;  // an entering arrowhead sits this far inside the end

// Turning arrows: places on the shafts and the half heights of their ellipses.
constexpr qreal kSunTurnX = 44;
constexpr qreal kRingTurnX = 212;
constexpr qreal kCarrierTurnX = 266;
constexpr qreal kShaftTurnR = 12;
constexpr qreal kHollowTurnR = 37;
constexpr qreal kTurnHalfWidth = 7;

// Centres of the differential picture's shaft names.
constexpr qreal kLabelHalf = 10;
constexpr QPointF kSunLabel(12, kAxisY + 26);
constexpr QPointF kRingLabel(kHollowEnd + 6, kAxisY + kHollowR + 16);
constexpr QPointF kCarrierLabel(kCarrierShaftEnd, kAxisY + 26);

constexpr qreal kMemberPen = 2.5;
constexpr qreal kShaftPen = 4;
constexpr qreal kThinPen = 1.5;

QPointF At(qreal x, qreal r) {
  return {x, kAxisY - r};
}

QRectF Box(qreal left, qreal right, qreal low, qreal high) {
  return QRectF(At(left, high), At(right, low));
}

QPen MemberPen(const QColor& colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QColor Tint(const QColor& colour) {
  constexpr int kShare = 20;  // per cent of the member colour in the fill
  auto mix = [](int c) { return (c * kShare + 255 * (100 - kShare)) / 100; };
  return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

const QColor kSatelliteShade(96, 96, 96);  // tinted for the satellites' fill
const QColor kInk(0, 0, 0);

// Members drawn once for the upper half; the painter mirrors them for the lower half.
void DrawHalf(QPainter& painter) {
  const QColor ring = GearboxSchematic::ColourOf(PictureMember::kRing);
  const QColor carrier = GearboxSchematic::ColourOf(PictureMember::kCarrier);

  painter.setPen(MemberPen(ring, kMemberPen));
  painter.setBrush(Tint(ring));
  painter.drawRect(Box(kGearLeft, kGearRight, kRimLow, kRimHigh));
  painter.drawPolyline(QPolygonF{At(kGearRight, kRimMiddle), At(kWebX, kRimMiddle),
                                 At(kWebX, kHollowR), At(kHollowEnd, kHollowR)});

  painter.setPen(MemberPen(GearboxSchematic::ColourOf(PictureMember::kNone), kMemberPen));
  painter.setBrush(Tint(kSatelliteShade));
  painter.drawRect(Box(kGearLeft, kGearRight, kSatelliteLow, kSatelliteHigh));

  painter.setPen(MemberPen(carrier, kMemberPen));
  painter.drawPolyline(QPolygonF{At(kPinLeft, kPinR), At(kArmX, kPinR), At(kArmX, kShaftPen / 2)});

  auto bearing = [&](const QColor& colour, qreal x, qreal r) {
    painter.setPen(MemberPen(colour, 2));
    painter.drawLine(At(x, r + kBearingGap), At(x + kBearingLength, r + kBearingGap));
  };
  bearing(GearboxSchematic::ColourOf(PictureMember::kSun), kSunBearingX, 0);
  bearing(ring, kHollowBearingX, kHollowR);
  bearing(carrier, kCarrierBearingX, 0);
}

void DrawMembers(QPainter& painter) {
  painter.save();
  DrawHalf(painter);
  painter.translate(0, 2 * kAxisY);
  painter.scale(1, -1);
  DrawHalf(painter);
  painter.restore();

  const QColor sun = GearboxSchematic::ColourOf(PictureMember::kSun);
  painter.setPen(MemberPen(sun, kMemberPen));
  painter.setBrush(Tint(sun));
  painter.drawRect(Box(kGearLeft, kGearRight, -kSunTip, kSunTip));
  painter.setPen(MemberPen(sun, kShaftPen));
  painter.drawLine(At(kSunShaftEnd, 0), At(kGearLeft - kMemberPen / 2, 0));
  painter.setPen(MemberPen(GearboxSchematic::ColourOf(PictureMember::kCarrier), kShaftPen));
  painter.drawLine(At(kArmX - kMemberPen / 2, 0), At(kCarrierShaftEnd, 0));
}

void DrawHatched(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  painter.setClipRect(box);
  painter.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::FlatCap));
  constexpr qreal kPitch = 4;
  for (qreal x = box.left() - box.height(); x < box.right(); x += kPitch)
    painter.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
  painter.restore();
  painter.setPen(QPen(kInk, kThinPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
}

void DrawBlock(QPainter& painter, PictureMember member) {
  if (member == PictureMember::kNone) return;
  const QRectF box = GearboxSchematic::BlockRect(member);
  DrawHatched(painter, box);
  if (member == PictureMember::kRing)
    DrawHatched(painter, QRectF(box.left(), 2 * kAxisY - box.bottom(), box.width(), box.height()));
}

// The power path from the junction in the upper satellite out to a member's shaft end.
std::vector<QPointF> RouteOut(PictureMember member) {
  const QPointF junction = At(kGearX, kJunctionR);
  switch (member) {
    case PictureMember::kSun:
      return {junction, At(kGearX, kShaftPathR), At(kSunPathEnd, kShaftPathR)};
    case PictureMember::kRing:
      return {junction, At(kGearX, kOverRimR), At(kWebPathX, kOverRimR),
              At(kWebPathX, kHollowPathR), At(kRingPathEnd, kHollowPathR)};
    case PictureMember::kCarrier:
      return {junction, At(kArmPathX, kJunctionR), At(kArmPathX, kShaftPathR),
              At(kCarrierPathEnd, kShaftPathR)};
    case PictureMember::kNone:
      break;
  }
  return {};
}

void DrawDashed(QPainter& painter, const std::vector<QPointF>& points) {
  QPen pen(kInk, kThinPen, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setDashPattern({4, 2.5});
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

// An open arrowhead whose tip points along the unit vector flow.
void DrawOpenArrowhead(QPainter& painter, QPointF tip, QPointF flow) {
  const QPointF across(-flow.y(), flow.x());
  const QPointF back = tip - kArrowLength * flow;
  painter.setPen(QPen(kInk, kThinPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  const QPointF wings[] = {back + kArrowHalfWidth * across, tip, back - kArrowHalfWidth * across};
  painter.drawPolyline(wings, 3);
}

void DrawPowerPath(QPainter& painter, const PictureArrangement& arrangement) {
  if (arrangement.differential) {
    for (PictureMember member :
         {PictureMember::kSun, PictureMember::kRing, PictureMember::kCarrier})
      DrawDashed(painter, RouteOut(member));
    return;
  }
  std::vector<QPointF> path = RouteOut(arrangement.entering);
  std::reverse(path.begin(), path.end());
  const std::vector<QPointF> out = RouteOut(arrangement.leaving);
  path.insert(path.end(), out.begin() + 1, out.end());
  DrawDashed(painter, path);

  const QPointF in = GearboxSchematic::InwardDirection(arrangement.entering);
  DrawOpenArrowhead(painter,
                    GearboxSchematic::PathEnd(arrangement.entering) + kEnteringTipInset * in, in);
  DrawOpenArrowhead(painter, GearboxSchematic::PathEnd(arrangement.leaving),
                    -GearboxSchematic::InwardDirection(arrangement.leaving));
}

// A curved arrow round a shaft: an elliptic arc open to the right, its head at the lower end
// or, for the opposite sense of turning, at the upper end.
void DrawTurningArrow(QPainter& painter, PictureMember member, bool reversed) {
  constexpr qreal kFrom = 60;
  constexpr qreal kSpan = 240;
  const QRectF ellipse = GearboxSchematic::TurningArrowRect(member);
  painter.setPen(QPen(kInk, kThinPen, Qt::SolidLine, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(ellipse, static_cast<int>(kFrom * 16), static_cast<int>(kSpan * 16));

  const qreal rx = ellipse.width() / 2;
  const qreal ry = ellipse.height() / 2;
  const qreal angle = (reversed ? kFrom : kFrom + kSpan) * std::numbers::pi / 180;
  const QPointF tip = ellipse.center() + QPointF(rx * std::cos(angle), -ry * std::sin(angle));
  // Tangent in the direction of travel along the arc towards its head.
  QPointF along(-rx * std::sin(angle), -ry * std::cos(angle));
  if (reversed) along = -along;
  along /= std::hypot(along.x(), along.y());
  const QPointF across(-along.y(), along.x());
  constexpr qreal kHeadLength = 8;
  constexpr qreal kHeadHalfWidth = 3.5;
  const QPointF head[] = {tip + 0.5 * kHeadLength * along,
                          tip - 0.5 * kHeadLength * along + kHeadHalfWidth * across,
                          tip - 0.5 * kHeadLength * along - kHeadHalfWidth * across};
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawPolygon(head, 3);
}

void DrawLabel(QPainter& painter, const QString& text, PictureMember member) {
  QFont font = painter.font();
  font.setPixelSize(16);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(GearboxSchematic::ColourOf(member));
  painter.drawText(GearboxSchematic::LabelRect(member), Qt::AlignCenter, text);
}

}  // namespace

QColor GearboxSchematic::ColourOf(PictureMember member) {
  switch (member) {
    case PictureMember::kSun:
      return ToQColor(kMemberColours[kSun]);
    case PictureMember::kRing:
      return ToQColor(kMemberColours[kRing]);
    case PictureMember::kCarrier:
      return ToQColor(kMemberColours[kCarrier]);
    case PictureMember::kNone:
      break;
  }
  return ToQColor(kSatelliteColour);
}

QRectF GearboxSchematic::BlockRect(PictureMember member) {
  switch (member) {
    case PictureMember::kSun:
      return Box(kSunShaftEnd - kBlockWidth / 2, kSunShaftEnd + kBlockWidth / 2, -kBlockHalf,
                 kBlockHalf);
    case PictureMember::kRing:
      return Box(kRingBlockLeft, kRingBlockLeft + kBlockWidth, kRingBlockLow, kRingBlockHigh);
    case PictureMember::kCarrier:
      return Box(kCarrierShaftEnd - kBlockWidth / 2, kCarrierShaftEnd + kBlockWidth / 2,
                 -kBlockHalf, kBlockHalf);
    case PictureMember::kNone:
      break;
  }
  return {};
}

QPointF GearboxSchematic::PathEnd(PictureMember member) {
  const std::vector<QPointF> route = RouteOut(member);
  return route.empty() ? QPointF() : route.back();
}

QPointF GearboxSchematic::InwardDirection(PictureMember member) {
  return member == PictureMember::kSun ? QPointF(1, 0) : QPointF(-1, 0);
}

QPointF GearboxSchematic::ShaftPoint(PictureMember member) {
  switch (member) {
    case PictureMember::kSun:
      return At((kSunShaftEnd + kGearLeft) / 2, 0);
    case PictureMember::kRing:
      return At((kWebX + kHollowEnd) / 2, kHollowR);
    case PictureMember::kCarrier:
      return At((kHollowEnd + kCarrierShaftEnd) / 2, 0);
    case PictureMember::kNone:
      break;
  }
  return {};
}

QPointF GearboxSchematic::SatellitePoint() {
  return At(kGearLeft, (kSatelliteLow + kPinR) / 2);
}

QRectF GearboxSchematic::TurningArrowRect(PictureMember member) {
  qreal x = kSunTurnX;
  qreal r = kShaftTurnR;
  if (member == PictureMember::kRing) {
    x = kRingTurnX;
    r = kHollowTurnR;
  } else if (member == PictureMember::kCarrier) {
    x = kCarrierTurnX;
  } else if (member == PictureMember::kNone) {
    return {};
  }
  return Box(x - kTurnHalfWidth, x + kTurnHalfWidth, -r, r);
}

QRectF GearboxSchematic::LabelRect(PictureMember member) {
  QPointF centre;
  switch (member) {
    case PictureMember::kSun:
      centre = kSunLabel;
      break;
    case PictureMember::kRing:
      centre = kRingLabel;
      break;
    case PictureMember::kCarrier:
      centre = kCarrierLabel;
      break;
    case PictureMember::kNone:
      return {};
  }
  return QRectF(centre - QPointF(kLabelHalf, kLabelHalf), QSizeF(2 * kLabelHalf, 2 * kLabelHalf));
}

void GearboxSchematic::Draw(QPainter& painter, const PictureArrangement& arrangement) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(QRectF(0, 0, kSize, kSize), Qt::white);
  DrawMembers(painter);
  DrawBlock(painter, arrangement.blocked);
  DrawPowerPath(painter, arrangement);
  if (arrangement.differential) {
    DrawLabel(painter, QStringLiteral("1"), PictureMember::kSun);
    DrawLabel(painter, QStringLiteral("2"), PictureMember::kRing);
    DrawLabel(painter, QStringLiteral("U"), PictureMember::kCarrier);
  } else {
    // With the carrier held, sun and ring turn in opposite senses; otherwise in the same.
    const bool reversing = arrangement.blocked == PictureMember::kCarrier;
    DrawTurningArrow(painter, arrangement.entering, false);
    DrawTurningArrow(painter, arrangement.leaving, reversing);
  }
  painter.restore();
}

}  // namespace planetary
