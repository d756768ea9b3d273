// The page breaks of a printed sheet: worked cases of where a table breaks, and the rules over
// many random sheets: every row once and in order, a heading never ending a page and always
// with its rows, no table ending on a lone row, nothing beyond a page's body, and no page broken
// while its next row would still have fitted.

#include <QTest>
#include <cstddef>
#include <random>
#include <vector>

#include "ui/print/page_flow.h"

using planetary::print::FlowTables;
using planetary::print::PageFrame;
using planetary::print::TableHeights;
using planetary::print::TablePiece;

namespace {

using Pages = std::vector<std::vector<TablePiece>>;

// Each page as "table:first-end" pieces, "+" marking a continued table: "0:0-3 1:0-2|+1:2-5".
QString Outline(const Pages& pages) {
  QStringList out;
  for (const std::vector<TablePiece>& page : pages) {
    QStringList pieces;
    for (const TablePiece& p : page) {
      pieces << QString("%1%2:%3-%4")
                    .arg(p.continued ? "+" : "")
                    .arg(p.table)
                    .arg(p.firstRow)
                    .arg(p.endRow);
    }
    out << pieces.join(' ');
  }
  return out.join('|');
}

TableHeights Table(double heading, std::size_t rows, double row = 10) {
  return {heading, std::vector<double>(rows, row)};
}

double Sum(const std::vector<double>& rows, std::size_t first, std::size_t end) {
  double sum = 0;
  for (std::size_t r = first; r < end; ++r) sum += rows[r];
  return sum;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<TableHeights>)
Q_DECLARE_METATYPE(PageFrame)

class PageFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void breaksAsWorked_data();
  void breaksAsWorked();
  void keepsTheRulesOnRandomSheets();
};

void PageFlowTest::breaksAsWorked_data() {
  QTest::addColumn<std::vector<TableHeights>>("tables");
  QTest::addColumn<PageFrame>("frame");
  QTest::addColumn<QString>("pages");
  // Bodies of 100, headings of 15, rows of 10, gaps of 5, two rows kept with a heading.
  const PageFrame plain{100, 0, 5, 2};
  QTest::newRow("all on one page")
      << std::vector{Table(15, 3), Table(15, 3)} << plain << "0:0-3 1:0-3";
  // 15 + 30 = 45, then 50 + 15 + 20 = 85 ≤ 100: the second table starts on page one and
  // breaks after its third row (95), its heading repeated over the rest.
  QTest::newRow("a table breaks and goes on")
      << std::vector{Table(15, 3), Table(15, 6)} << plain << "0:0-3 1:0-3|+1:3-6";
  // 15 + 60 = 75: the next heading would fit (80 … 95), but not with a row, so the table moves
  // over whole.
  QTest::newRow("a heading never ends a page")
      << std::vector{Table(15, 6), Table(15, 4)} << plain << "0:0-6|1:0-4";
  // Eight of nine rows fit under the heading (95); the last two go over together instead of
  // the ninth alone.
  QTest::newRow("no table ends on a lone row")
      << std::vector{Table(15, 9)} << plain << "0:0-7|+0:7-9";
  // Below a title block ending at 70: 70 + 15 + 20 = 105, so the first table starts on page
  // two.
  QTest::newRow("under the first page's title")
      << std::vector{Table(15, 3)} << PageFrame{100, 70, 5, 2} << "|0:0-3";
  // A row taller than a page goes alone under its heading; the flow goes on after it.
  QTest::newRow("a row taller than a page")
      << std::vector{TableHeights{15, {10, 150, 10}}} << plain << "0:0-1|+0:1-2|+0:2-3";
  QTest::newRow("tables without rows are left out")
      << std::vector{Table(15, 0), Table(15, 2), Table(15, 0)} << plain << "1:0-2";
  QTest::newRow("nothing at all") << std::vector<TableHeights>{} << plain << "";
  // 15 + 40 = 55, then 60 + 15 + 20 = 95 fits two rows but not three.
  QTest::newRow("two rows kept") << std::vector{Table(15, 4), Table(15, 4)} << plain
                                 << "0:0-4 1:0-2|+1:2-4";
  QTest::newRow("three rows kept")
      << std::vector{Table(15, 4), Table(15, 4)} << PageFrame{100, 0, 5, 3} << "0:0-4|1:0-4";
}

void PageFlowTest::breaksAsWorked() {
  QFETCH(std::vector<TableHeights>, tables);
  QFETCH(PageFrame, frame);
  QFETCH(QString, pages);
  QCOMPARE(Outline(FlowTables(tables, frame)), pages);
}

void PageFlowTest::keepsTheRulesOnRandomSheets() {
  std::mt19937 random(27);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int trial = 0; trial < 3000; ++trial) {
    const std::size_t keep = 1 + random() % 3;
    std::vector<TableHeights> tables(random() % 8);
    double tallest = 0, tallestHeading = 0;
    for (TableHeights& t : tables) {
      t.heading = 5 + 15 * unit(random);
      tallestHeading = std::max(tallestHeading, t.heading);
      t.rows.resize(random() % 30);
      for (double& r : t.rows) {
        // Mostly single lines, now and then a wrapped name or a note.
        r = unit(random) < 0.85 ? 4.5 : 9 + 20 * unit(random);
        tallest = std::max(tallest, r);
      }
    }
    // Pages always hold a heading with the rows it keeps.
    const double least = tallestHeading + static_cast<double>(keep) * tallest;
    const PageFrame frame{least + 250 * unit(random), 80 * unit(random), 6 * unit(random), keep};
    const Pages pages = FlowTables(tables, frame);
    QVERIFY(!pages.empty());

    std::vector<std::size_t> next(tables.size(), 0);  // the next row each table must place
    std::size_t lastTable = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      double y = p == 0 ? frame.firstPageTop : 0;
      for (std::size_t i = 0; i < pages[p].size(); ++i) {
        const TablePiece& piece = pages[p][i];
        const TableHeights& t = tables[piece.table];
        const QByteArray text =
            QString("trial %1 page %2 piece %3").arg(trial).arg(p).arg(i).toUtf8();
        const char* where = text.constData();
        // In order, every row once: tables one after the other, rows without a gap.
        QVERIFY2(piece.table >= lastTable, where);
        for (std::size_t skipped = lastTable + 1; skipped < piece.table; ++skipped) {
          QVERIFY2(tables[skipped].rows.empty(), where);
        }
        if (piece.table != lastTable)
          QVERIFY2(next[lastTable] == tables[lastTable].rows.size(), where);
        lastTable = piece.table;
        QVERIFY2(piece.firstRow == next[piece.table], where);
        QCOMPARE(piece.continued, piece.firstRow > 0);
        next[piece.table] = piece.endRow;
        // A heading goes with `keep` rows (or all there are); a table that runs on leaves as
        // many for its next page unless this one could not spare them.
        const std::size_t rows = piece.endRow - piece.firstRow;
        QVERIFY2(rows >= std::min(keep, t.rows.size() - piece.firstRow), where);
        const std::size_t left = t.rows.size() - piece.endRow;
        QVERIFY2(left == 0 || left >= keep || rows < keep + (keep - left), where);
        // One below the other, gaps between, all within the body.
        const double top = i == 0 ? y : y + frame.gap;
        QVERIFY2(qFuzzyCompare(1 + piece.top, 1 + top), where);
        QVERIFY2(qFuzzyCompare(1 + piece.bottom,
                               1 + top + t.heading + Sum(t.rows, piece.firstRow, piece.endRow)),
                 where);
        QVERIFY2(piece.bottom <= frame.height + 1e-9, where);
        y = piece.bottom;
      }
      // The page ends only where the next piece would not fit, or where the last rows of a
      // table went over together.
      if (p + 1 < pages.size()) {
        QVERIFY(!pages[p + 1].empty());
        const TablePiece& first = pages[p + 1].front();
        const TableHeights& t = tables[first.table];
        const bool tableGoesOn = first.continued;
        const double room = frame.height - (pages[p].empty() ? y : y + frame.gap);
        const double wanted =
            tableGoesOn ? t.rows[first.firstRow] - frame.gap  // the row right below, no gap
                        : t.heading + Sum(t.rows, 0, std::min(keep, t.rows.size()));
        const bool heldBack = tableGoesOn && t.rows.size() - first.firstRow == keep;
        QVERIFY2(wanted > room || heldBack,
                 qPrintable(QString("trial %1: page %2 ends early").arg(trial).arg(p)));
      }
    }
    for (std::size_t t = 0; t < tables.size(); ++t) QCOMPARE(next[t], tables[t].rows.size());
  }
}

QTEST_MAIN(PageFlowTest)
#include "page_flow_test.moc"
