// Renders the seven gearbox pictures offscreen and checks what a reader takes from them:
// which member is held, where the power enters and leaves, how the shafts turn, the labels.
#include <QDir>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "ui/pictures/gearbox_picture.h"
#include "ui/pictures/gearbox_schematic.h"
#include "ui/pictures/picture_arrangement.h"

using planetary::GearboxPicture;
using planetary::GearboxSchematic;
using planetary::PictureMember;

namespace {

constexpr PictureMember kMembers[] = {PictureMember::kSun, PictureMember::kRing,
                                      PictureMember::kCarrier};

QImage Render(int picture, qreal dpr = 1) {
  GearboxPicture widget(picture);
  QImage image(widget.size() * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

qreal Dpr(const QImage& image) {
  return image.devicePixelRatio();
}

QColor PixelAt(const QImage& image, QPointF logical) {
  return image.pixelColor(static_cast<int>(logical.x() * Dpr(image)),
                          static_cast<int>(logical.y() * Dpr(image)));
}

bool IsInk(const QColor& c) {
  return std::max({c.red(), c.green(), c.blue()}) < 110;
}

bool IsNear(const QColor& c, const QColor& want) {
  constexpr int kTolerance = 48;
  return std::abs(c.red() - want.red()) < kTolerance &&
         std::abs(c.green() - want.green()) < kTolerance &&
         std::abs(c.blue() - want.blue()) < kTolerance;
}

// Device pixels in a logical rectangle, as logical centre points.
template <typename Visit>
void ForEachPixel(const QImage& image, const QRectF& logical, Visit visit) {
  const qreal dpr = Dpr(image);
  const int left = std::max(0, static_cast<int>(std::floor(logical.left() * dpr)));
  const int top = std::max(0, static_cast<int>(std::floor(logical.top() * dpr)));
  const int right = std::min(image.width(), static_cast<int>(std::ceil(logical.right() * dpr)));
  const int bottom = std::min(image.height(), static_cast<int>(std::ceil(logical.bottom() * dpr)));
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      visit(QPointF((x + 0.5) / dpr, (y + 0.5) / dpr), image.pixelColor(x, y));
}

int CountWhere(const QImage& image, const QRectF& logical, auto predicate) {
  int count = 0;
  ForEachPixel(image, logical, [&](QPointF, const QColor& c) { count += predicate(c) ? 1 : 0; });
  return count;
}

// Separate stretches of ink met along a horizontal line from x0 to x1 at height y.
int InkRuns(const QImage& image, qreal y, qreal x0, qreal x1) {
  const qreal dpr = Dpr(image);
  const int row = static_cast<int>(y * dpr);
  int runs = 0;
  bool inside = false;
  for (int x = static_cast<int>(x0 * dpr); x < static_cast<int>(x1 * dpr); ++x) {
    const bool ink = IsInk(image.pixelColor(x, row));
    if (ink && !inside) ++runs;
    inside = ink;
  }
  return runs;
}

bool IsHatched(const QImage& image, PictureMember member) {
  const QRectF inside = GearboxSchematic::BlockRect(member).adjusted(3, 3, -3, -3);
  constexpr int kRows = 5;
  for (int i = 0; i < kRows; ++i) {
    const qreal y = inside.top() + inside.height() * (i + 0.5) / kRows;
    if (InkRuns(image, y, inside.left(), inside.right()) < 2) return false;
  }
  return true;
}

bool CrossesNoHatching(const QImage& image, PictureMember member) {
  const QRectF inside = GearboxSchematic::BlockRect(member).adjusted(3, 3, -3, -3);
  constexpr int kRows = 5;
  for (int i = 0; i < kRows; ++i) {
    const qreal y = inside.top() + inside.height() * (i + 0.5) / kRows;
    if (InkRuns(image, y, inside.left(), inside.right()) > 1) return false;
  }
  return true;
}

// Ink pixels beside the power path near a member's shaft end, in coordinates along the path
// (s, from the end into the gearbox) and across it (t, distance from the path line).
struct ArrowInk {
  int count = 0;
  double covariance = 0;  // of s and t: negative when the head's tip lies further inside
};

ArrowInk ArrowInkAt(const QImage& image, PictureMember member) {
  constexpr qreal kReach = 26;
  constexpr qreal kNear = 2;
  constexpr qreal kFar = 7;
  const QPointF end = GearboxSchematic::PathEnd(member);
  const QPointF in = GearboxSchematic::InwardDirection(member);
  const QRectF box = QRectF(end, end + kReach * in).normalized().adjusted(-kFar, -kFar, kFar, kFar);
  std::vector<std::pair<double, double>> points;
  ForEachPixel(image, box, [&](QPointF p, const QColor& c) {
    const QPointF d = p - end;
    const double s = d.x() * in.x() + d.y() * in.y();
    const double t = std::abs(d.x() * in.y() - d.y() * in.x());
    if (s >= 0 && s <= kReach && t >= kNear && t <= kFar && IsInk(c)) points.emplace_back(s, t);
  });
  ArrowInk ink;
  ink.count = static_cast<int>(points.size());
  if (points.empty()) return ink;
  double ms = 0, mt = 0;
  for (auto [s, t] : points) ms += s, mt += t;
  ms /= ink.count;
  mt /= ink.count;
  for (auto [s, t] : points) ink.covariance += (s - ms) * (t - mt);
  ink.covariance /= ink.count;
  return ink;
}

// Ink around the two ends of a turning arrow's arc; the head sits at one of them.
enum class Head { kNone, kUpper, kLower };

Head TurningHead(const QImage& image, PictureMember member) {
  const QRectF arc = GearboxSchematic::TurningArrowRect(member);
  const qreal rx = arc.width() / 2;
  const qreal ry = arc.height() / 2;
  constexpr qreal kHalf = 4.5;
  auto ink_around = [&](qreal sign) {
    const QPointF end = arc.center() + QPointF(0.5 * rx, sign * 0.866 * ry);
    return CountWhere(image, QRectF(end - QPointF(kHalf, kHalf), QSizeF(2 * kHalf, 2 * kHalf)),
                      IsInk);
  };
  const int upper = ink_around(-1);
  const int lower = ink_around(1);
  constexpr int kHeadInk = 8;  // a head adds clearly more ink than the bare arc
  if (upper - lower > kHeadInk) return Head::kUpper;
  if (lower - upper > kHeadInk) return Head::kLower;
  return Head::kNone;
}

const char* NameOf(PictureMember member) {
  switch (member) {
    case PictureMember::kSun:
      return "sun";
    case PictureMember::kRing:
      return "ring";
    case PictureMember::kCarrier:
      return "carrier";
    case PictureMember::kNone:
      break;
  }
  return "none";
}

// The arrangements as a reader of the main window expects them.
struct Expected {
  int picture;
  PictureMember blocked, entering, leaving;
};
constexpr Expected kExpected[] = {
    {1, PictureMember::kSun, PictureMember::kRing, PictureMember::kCarrier},
    {2, PictureMember::kSun, PictureMember::kCarrier, PictureMember::kRing},
    {3, PictureMember::kRing, PictureMember::kSun, PictureMember::kCarrier},
    {4, PictureMember::kRing, PictureMember::kCarrier, PictureMember::kSun},
    {5, PictureMember::kCarrier, PictureMember::kSun, PictureMember::kRing},
    {6, PictureMember::kCarrier, PictureMember::kRing, PictureMember::kSun},
    {7, PictureMember::kNone, PictureMember::kNone, PictureMember::kNone},
};

void AddArrangementColumns() {
  QTest::addColumn<int>("picture");
  QTest::addColumn<int>("blocked");
  QTest::addColumn<int>("entering");
  QTest::addColumn<int>("leaving");
  for (const Expected& e : kExpected)
    QTest::addRow("picture %d", e.picture)
        << e.picture << static_cast<int>(e.blocked) << static_cast<int>(e.entering)
        << static_cast<int>(e.leaving);
}

}  // namespace

class GearboxPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void isFixedSquare();
  void hatchedBlockMarksBlockedMember_data();
  void hatchedBlockMarksBlockedMember();
  void membersShowTheirColours_data() { AddArrangementColumns(); }
  void membersShowTheirColours();
  void powerPathRunsFromDrivingToDrivenShaft_data() { AddArrangementColumns(); }
  void powerPathRunsFromDrivingToDrivenShaft();
  void arrowheadsPointAlongPowerFlow_data() { AddArrangementColumns(); }
  void arrowheadsPointAlongPowerFlow();
  void turningArrowsShowSenseOfRotation_data() { AddArrangementColumns(); }
  void turningArrowsShowSenseOfRotation();
  void onlyDifferentialLabelsShaftEnds_data() { AddArrangementColumns(); }
  void onlyDifferentialLabelsShaftEnds();
  void writesPicturesWhenAskedTo();
};

void GearboxPictureTest::isFixedSquare() {
  GearboxPicture widget(4);
  QCOMPARE(widget.picture(), 4);
  QCOMPARE(widget.minimumSize(), QSize(300, 300));
  QCOMPARE(widget.maximumSize(), QSize(300, 300));
}

void GearboxPictureTest::hatchedBlockMarksBlockedMember_data() {
  QTest::addColumn<int>("picture");
  QTest::addColumn<qreal>("dpr");
  QTest::addColumn<int>("blocked");
  for (const Expected& e : kExpected) {
    for (qreal dpr : {1.0, 2.0})
      QTest::addRow("picture %d at %gx", e.picture, dpr)
          << e.picture << dpr << static_cast<int>(e.blocked);
  }
}

void GearboxPictureTest::hatchedBlockMarksBlockedMember() {
  QFETCH(int, picture);
  QFETCH(qreal, dpr);
  QFETCH(int, blocked);
  const QImage image = Render(picture, dpr);
  QCOMPARE(image.width(), qRound(300 * dpr));
  for (PictureMember member : kMembers) {
    if (static_cast<int>(member) == blocked)
      QVERIFY2(IsHatched(image, member), NameOf(member));
    else
      QVERIFY2(CrossesNoHatching(image, member), NameOf(member));
  }
}

void GearboxPictureTest::membersShowTheirColours() {
  QFETCH(int, picture);
  const QImage image = Render(picture);
  const std::pair<PictureMember, QColor> kColours[] = {
      {PictureMember::kSun, QColor(255, 0, 0)},
      {PictureMember::kRing, QColor(0, 0, 255)},
      {PictureMember::kCarrier, QColor(0, 128, 0)}};
  for (const auto& [member, colour] : kColours)
    QCOMPARE(PixelAt(image, GearboxSchematic::ShaftPoint(member)), colour);
  QCOMPARE(PixelAt(image, GearboxSchematic::SatellitePoint()), QColor(0, 0, 0));
}

void GearboxPictureTest::powerPathRunsFromDrivingToDrivenShaft() {
  QFETCH(int, picture);
  QFETCH(int, entering);
  QFETCH(int, leaving);
  const QImage image = Render(picture);
  const bool differential = entering == static_cast<int>(PictureMember::kNone);
  for (PictureMember member : kMembers) {
    const QPointF end = GearboxSchematic::PathEnd(member);
    const QPointF in = GearboxSchematic::InwardDirection(member);
    const QPointF from = end + 24 * in;
    const QPointF to = end + 44 * in;
    const int runs =
        InkRuns(image, end.y(), std::min(from.x(), to.x()), std::max(from.x(), to.x()));
    const bool on_path =
        differential || static_cast<int>(member) == entering || static_cast<int>(member) == leaving;
    // A dashed line crosses the span as several separate dashes.
    if (on_path)
      QVERIFY2(runs >= 2, NameOf(member));
    else
      QVERIFY2(runs == 0, NameOf(member));
  }
}

void GearboxPictureTest::arrowheadsPointAlongPowerFlow() {
  QFETCH(int, picture);
  QFETCH(int, blocked);
  QFETCH(int, entering);
  QFETCH(int, leaving);
  const QImage image = Render(picture);
  constexpr int kHeadInk = 6;
  for (PictureMember member : kMembers) {
    if (static_cast<int>(member) == blocked) continue;
    const ArrowInk ink = ArrowInkAt(image, member);
    if (static_cast<int>(member) == entering) {
      QVERIFY2(ink.count >= kHeadInk && ink.covariance < 0, NameOf(member));
    } else if (static_cast<int>(member) == leaving) {
      QVERIFY2(ink.count >= kHeadInk && ink.covariance > 0, NameOf(member));
    } else {
      QVERIFY2(ink.count == 0, NameOf(member));
    }
  }
}

void GearboxPictureTest::turningArrowsShowSenseOfRotation() {
  QFETCH(int, picture);
  QFETCH(int, blocked);
  QFETCH(int, entering);
  QFETCH(int, leaving);
  const QImage image = Render(picture);
  Head driving = Head::kNone;
  Head driven = Head::kNone;
  for (PictureMember member : kMembers) {
    const Head head = TurningHead(image, member);
    if (static_cast<int>(member) == entering)
      driving = head;
    else if (static_cast<int>(member) == leaving)
      driven = head;
    else
      QVERIFY2(head == Head::kNone, NameOf(member));
  }
  if (entering == static_cast<int>(PictureMember::kNone)) return;
  QVERIFY(driving != Head::kNone);
  QVERIFY(driven != Head::kNone);
  // Sun and ring turn against each other when the carrier is held; otherwise the two free
  // members turn the same way.
  const bool opposite = blocked == static_cast<int>(PictureMember::kCarrier);
  QCOMPARE(driving != driven, opposite);
}

void GearboxPictureTest::onlyDifferentialLabelsShaftEnds() {
  QFETCH(int, picture);
  QFETCH(int, blocked);
  const QImage image = Render(picture);
  const bool differential = blocked == static_cast<int>(PictureMember::kNone);
  for (PictureMember member : kMembers) {
    const QColor colour = GearboxSchematic::ColourOf(member);
    const int coloured = CountWhere(image, GearboxSchematic::LabelRect(member),
                                    [&](const QColor& c) { return IsNear(c, colour); });
    if (differential)
      QVERIFY2(coloured >= 12, NameOf(member));
    else
      QVERIFY2(coloured == 0, NameOf(member));
  }
}

// With PLANETARY_PICTURES_DIR set, writes picture1.png … picture7.png there for the docs.
void GearboxPictureTest::writesPicturesWhenAskedTo() {
  const QString directory = qEnvironmentVariable("PLANETARY_PICTURES_DIR");
  if (directory.isEmpty()) QSKIP("PLANETARY_PICTURES_DIR not set");
  QVERIFY(QDir().mkpath(directory));
  for (int picture = 1; picture <= 7; ++picture) {
    const QString file = QDir(directory).filePath(QStringLiteral("picture%1.png").arg(picture));
    QVERIFY2(GearboxPicture(picture).grab().save(file), qPrintable(file));
  }
}

QTEST_MAIN(GearboxPictureTest)
#include "gearbox_picture_test.moc"
