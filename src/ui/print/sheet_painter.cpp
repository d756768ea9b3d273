// The printed sheet in the device's own units: sizes given in millimetres and fonts in points,
// every text measured on the device it is painted on, so that its lines fit at any resolution.

#include "ui/print/sheet_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "core/checks/check_texts.h"
#include "ui/common/classic_controls.h"
#include "ui/design_window/check_marks.h"
#include "ui/design_window/sketch_painter.h"
#include "ui/print/page_flow.h"

namespace planetary::print {
namespace {

using data_sheet::SheetRow;

// [mm]
constexpr double kSketchSide = 62;
constexpr double kSketchGap = 6;    // between the title block and the sketch
constexpr double kBelowTitle = 7;   // from the title block to the first table
constexpr double kTableGap = 6;     // between two tables
constexpr double kRowPad = 0.7;     // above and below a row's text
constexpr double kCellPad = 1.2;    // left and right of a cell's text
constexpr double kValueIndent = 8;  // of a value too long for its column, on lines of its own
constexpr double kFooterGap = 4;    // above the footer
// Shares of the table's width: name, value, unit, verdict.
constexpr std::array<double, 4> kShares = {0.62, 0.16, 0.12, 0.10};
const std::array<QString, 4> kColumnTitles = {"Name", "Value", "Unit", "Verdict"};

constexpr int kWrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int kOneLine = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
constexpr double kUnbounded = std::numeric_limits<int>::max();

QFont Font(double points, bool bold = false) {
  QFont font("DejaVu Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  // A letter spacing turns the shaper's ligatures off: "fi" stays two letters that a reader's
  // search and a copy into a spreadsheet find, where a ligature would give "\ufb01". As a share
  // of the width (a fiftieth of a percent more) it is the same at every resolution; a spacing
  // in pixels of 1/1000 rounded to none and left the ligatures on.
  font.setLetterSpacing(QFont::PercentageSpacing, 100.02);
  return font;
}

class SheetPages {
 public:
  SheetPages(QPagedPaintDevice& device, const PrintedSheet& sheet);
  int Paint();

 private:
  double Mm(double mm) const { return mm * mm_; }
  double Line(const QFont& font) const { return QFontMetricsF(font, &device_).height(); }
  double Wrapped(const QFont& font, const QString& text, double width) const;
  double Column(std::size_t c) const { return kShares[c] * width_; }
  double ColumnLeft(std::size_t c) const;
  // A name spans the value's and the unit's columns when they are empty; a value the unit's
  // when it is empty, and the verdict's too when there is none.
  double NameWidth(const SheetRow& row) const;
  double ValueWidth(const SheetRow& row) const;
  bool ValueFits(const SheetRow& row) const;
  double NameHeight(const SheetRow& row) const;
  double RowHeight(const SheetRow& row) const;
  double HeadingHeight() const;
  // The title block's height; painted too when `painter` is given.
  double TitleBlock(QPainter* painter) const;
  void PaintSketch(QPainter& painter) const;
  void PaintHeading(QPainter& painter, const TablePiece& piece) const;
  void PaintRow(QPainter& painter, const SheetRow& row, double top, double height) const;
  void PaintFooter(QPainter& painter, int page, int pages) const;

  QPagedPaintDevice& device_;
  const PrintedSheet& sheet_;
  double mm_;              // device units per mm
  double width_, height_;  // of the printable area
  double footer_;          // the footer's line with the gap above it
  QFont title_, subtitle_, body_, bold_, small_, smallBold_;
  std::vector<TableHeights> tables_;
};

SheetPages::SheetPages(QPagedPaintDevice& device, const PrintedSheet& sheet)
    : device_(device),
      sheet_(sheet),
      mm_(device.logicalDpiY() / 25.4),
      width_(device.width()),
      height_(device.height()),
      title_(Font(16, true)),
      subtitle_(Font(11)),
      body_(Font(8.5)),
      bold_(Font(10.5, true)),
      small_(Font(7.5)),
      smallBold_(Font(7.5, true)) {
  footer_ = Line(small_) + Mm(kFooterGap);
  for (const data_sheet::SheetSection& section : sheet_.sections) {
    TableHeights table{HeadingHeight(), {}};
    for (const SheetRow& row : section.rows) table.rows.push_back(RowHeight(row));
    tables_.push_back(std::move(table));
  }
}

double SheetPages::Wrapped(const QFont& font, const QString& text, double width) const {
  return QFontMetricsF(font, &device_)
      .boundingRect(QRectF(0, 0, width, kUnbounded), kWrapped, text)
      .height();
}

double SheetPages::ColumnLeft(std::size_t c) const {
  double left = 0;
  for (std::size_t i = 0; i < c; ++i) left += Column(i);
  return left;
}

double SheetPages::NameWidth(const SheetRow& row) const {
  const bool alone = row.value.empty() && row.unit.empty();
  return (alone ? Column(0) + Column(1) + Column(2) : Column(0)) - 2 * Mm(kCellPad);
}

double SheetPages::ValueWidth(const SheetRow& row) const {
  double width = Column(1);
  if (row.unit.empty()) width += Column(2) + (row.verdict ? 0 : Column(3));
  return width - 2 * Mm(kCellPad);
}

bool SheetPages::ValueFits(const SheetRow& row) const {
  return QFontMetricsF(body_, &device_).horizontalAdvance(FromUtf8(row.value)) <= ValueWidth(row);
}

double SheetPages::NameHeight(const SheetRow& row) const {
  return Wrapped(body_, FromUtf8(row.name), NameWidth(row));
}

double SheetPages::RowHeight(const SheetRow& row) const {
  double text = std::max(NameHeight(row), Line(body_));
  // A long value (a note) runs below its name across the table.
  if (!ValueFits(row)) {
    text += Wrapped(body_, FromUtf8(row.value), width_ - Mm(kValueIndent) - Mm(kCellPad));
  }
  return text + 2 * Mm(kRowPad);
}

double SheetPages::HeadingHeight() const {
  return Line(bold_) + Mm(1) + Line(smallBold_) + Mm(0.8);
}

double SheetPages::TitleBlock(QPainter* painter) const {
  const double width = sheet_.sketch ? width_ - Mm(kSketchSide + kSketchGap) : width_;
  double y = 0;
  const auto text = [&](const QFont& font, const QString& line) {
    const double height = Wrapped(font, line, width);
    if (painter != nullptr) {
      painter->setFont(font);
      painter->drawText(QRectF(0, y, width, height), kWrapped, line);
    }
    y += height;
  };
  text(title_, "Gear set data sheet");
  y += Mm(1.5);
  text(subtitle_, sheet_.set);
  y += Mm(3);
  const std::array<std::pair<QString, QString>, 3> facts = {
      {{"Design", sheet_.designName},
       {"Date", sheet_.date.toString(Qt::ISODate)},
       {"Program", sheet_.program}}};
  const double label = Mm(22);
  for (const auto& [name, value] : facts) {
    const double height = std::max(Line(body_), Wrapped(body_, value, width - label));
    if (painter != nullptr) {
      painter->setFont(smallBold_);
      painter->drawText(QRectF(0, y, label, height), kOneLine, name);
      painter->setFont(body_);
      painter->drawText(QRectF(label, y, width - label, height), kWrapped, value);
    }
    y += height + Mm(0.6);
  }
  return y;
}

void SheetPages::PaintSketch(QPainter& painter) const {
  const Sketch& sketch = *sheet_.sketch;
  if (sketch.width <= 0 || sketch.height <= 0) return;
  const double side = Mm(kSketchSide);
  painter.save();
  painter.translate(width_ - side, 0);
  painter.scale(side / sketch.width, side / sketch.height);
  planetary::PaintSketch(painter, sketch);
  painter.restore();
}

void SheetPages::PaintHeading(QPainter& painter, const TablePiece& piece) const {
  QString title = FromUtf8(sheet_.sections[piece.table].title);
  if (piece.continued) title += " (continued)";
  double y = piece.top;
  painter.setPen(Qt::black);
  painter.setFont(bold_);
  painter.drawText(QRectF(0, y, width_, Line(bold_)), kOneLine, title);
  y += Line(bold_) + Mm(1);
  painter.setFont(smallBold_);
  for (std::size_t c = 0; c < kColumnTitles.size(); ++c) {
    painter.drawText(QRectF(ColumnLeft(c) + Mm(kCellPad), y, Column(c), Line(smallBold_)), kOneLine,
                     kColumnTitles[c]);
  }
  y += Line(smallBold_) + Mm(0.4);
  painter.setPen(QPen(Qt::black, Mm(0.3)));
  painter.drawLine(QPointF(0, y), QPointF(width_, y));
}

void SheetPages::PaintRow(QPainter& painter, const SheetRow& row, double top, double height) const {
  if (row.verdict && *row.verdict != checks::Verdict::kOk) {
    painter.fillRect(QRectF(0, top, width_, height), CheckTint(*row.verdict));
  }
  painter.setPen(Qt::black);
  painter.setFont(body_);
  const double pad = Mm(kCellPad), y = top + Mm(kRowPad);
  const auto cell = [&](std::size_t c, const QString& text, double width) {
    painter.drawText(QRectF(ColumnLeft(c) + pad, y, width, height), kWrapped, text);
  };
  cell(0, FromUtf8(row.name), NameWidth(row));
  if (ValueFits(row)) {
    cell(1, FromUtf8(row.value), ValueWidth(row));
  } else {
    const double below = y + std::max(NameHeight(row), Line(body_));
    painter.drawText(
        QRectF(Mm(kValueIndent), below, width_ - Mm(kValueIndent) - pad, top + height - below),
        kWrapped, FromUtf8(row.value));
  }
  cell(2, FromUtf8(row.unit), Column(2) - 2 * pad);
  if (row.verdict) cell(3, checks::VerdictWord(*row.verdict), Column(3) - 2 * pad);
  painter.setPen(QPen(QColor(170, 170, 170), Mm(0.1)));
  painter.drawLine(QPointF(0, top + height), QPointF(width_, top + height));
}

void SheetPages::PaintFooter(QPainter& painter, int page, int pages) const {
  const double top = height_ - Line(small_);
  const QRectF line(0, top, width_, Line(small_));
  painter.setPen(QPen(Qt::black, Mm(0.2)));
  painter.drawLine(QPointF(0, top - Mm(1)), QPointF(width_, top - Mm(1)));
  painter.setFont(small_);
  painter.drawText(line, kOneLine,
                   sheet_.program + " \u2014 " + sheet_.designName + " \u2014 " +
                       sheet_.date.toString(Qt::ISODate));
  painter.drawText(line, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                   QString("Page %1 of %2").arg(page).arg(pages));
}

int SheetPages::Paint() {
  double firstTop = TitleBlock(nullptr);
  if (sheet_.sketch) firstTop = std::max(firstTop, Mm(kSketchSide));
  const PageFrame frame{height_ - footer_, firstTop + Mm(kBelowTitle), Mm(kTableGap), 2};
  const std::vector<std::vector<TablePiece>> pages = FlowTables(tables_, frame);
  const int count = static_cast<int>(pages.size());

  QPainter painter;
  if (!painter.begin(&device_)) return 0;
  for (int p = 0; p < count; ++p) {
    if (p > 0 && !device_.newPage()) return 0;
    if (p == 0) {
      TitleBlock(&painter);
      if (sheet_.sketch) PaintSketch(painter);
    }
    for (const TablePiece& piece : pages[static_cast<std::size_t>(p)]) {
      PaintHeading(painter, piece);
      double y = piece.top + tables_[piece.table].heading;
      for (std::size_t r = piece.firstRow; r < piece.endRow; ++r) {
        const double height = tables_[piece.table].rows[r];
        PaintRow(painter, sheet_.sections[piece.table].rows[r], y, height);
        y += height;
      }
    }
    PaintFooter(painter, p + 1, count);
  }
  return painter.end() ? count : 0;
}

}  // namespace

int PaintSheet(QPagedPaintDevice& device, const PrintedSheet& sheet) {
  return SheetPages(device, sheet).Paint();
}

}  // namespace planetary::print
