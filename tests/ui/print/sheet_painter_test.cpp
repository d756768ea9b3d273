// The painter of a printed sheet on A4 and Letter, read back word by word with `pdftotext -bbox`:
// wrapped names, notes too long for their column and verdicts never write over each other or
// beyond the margins, on every page, in the PDF writer's file and on a printer of another
// resolution.

#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "ui/print/sheet_painter.h"
#include "ui/print/sheet_pdf.h"

using planetary::Sketch;
using planetary::checks::Verdict;
using planetary::data_sheet::SheetRow;
using planetary::data_sheet::SheetSection;
using planetary::print::PrintedSheet;

namespace {

struct Word {
  QRectF box;  // [pt]
  QString text;
};
struct Page {
  QSizeF size;  // [pt]
  std::vector<Word> words;
};

std::vector<Page> ReadWords(const QString& pdf) {
  QProcess process;
  process.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", pdf, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  const QRegularExpression element(
      "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
      "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
  std::vector<Page> pages;
  for (const QRegularExpressionMatch& m : element.globalMatch(html)) {
    if (!m.captured(1).isEmpty()) {
      pages.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
    } else if (!pages.empty()) {
      const QPointF from(m.captured(3).toDouble(), m.captured(4).toDouble());
      const QPointF to(m.captured(5).toDouble(), m.captured(6).toDouble());
      pages.back().words.push_back({QRectF(from, to), m.captured(7)});
    }
  }
  return pages;
}

std::string Words(const char* word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(i > 0 ? " " : "") + word;
  return text;
}

// Every kind of row a sheet holds, enough of them for several pages.
PrintedSheet MixedSheet() {
  PrintedSheet sheet;
  sheet.designName = "Overlap probe";
  sheet.date = QDate(2027, 1, 3);
  sheet.program = "Planetary Gearbox 1.0.0";
  sheet.set = "Sun gear z1 = 24, 3 satellites zS = 25, ring gear z2 = 74, module mn = 2 mm";
  Sketch sketch;
  sketch.width = sketch.height = 305;
  sketch.framePenWidth = 2;
  sketch.circles = {{152, 152, 140, {0, 0, 255}, 2}, {152, 152, 40, {255, 0, 0}, 2}};
  sketch.captions = {{5, 4, "Undercut: sun gear"}};
  sheet.sketch = sketch;

  SheetSection shortRows{"Short rows", {}};
  for (int i = 0; i < 40; ++i) {
    shortRows.rows.push_back({"Short row " + std::to_string(i), "12.345", "mm", {}, false});
  }
  SheetSection longNames{"Long names", {}};
  for (int i = 0; i < 25; ++i) {
    const auto verdict = static_cast<Verdict>(i % 3);
    longNames.rows.push_back({"Long name " + std::to_string(i) + " " + Words("wrapping", 14), "1.0",
                              "N/mm\u00b2", verdict, false});
  }
  SheetSection notes{"Notes", {}};
  for (int i = 0; i < 8; ++i) {
    notes.rows.push_back({"Note " + std::to_string(i), Words("noted", 80), "", {}, false});
    notes.rows.push_back({"After note " + std::to_string(i), "7", "", {}, false});
    // Wider than the value's and the unit's columns, not as wide as the three.
    notes.rows.push_back({"Material " + std::to_string(i),
                          "Case-hardened steel (18CrNiMo7-6) nitrided", "", Verdict::kOk, false});
    // A name longer than its column beside a value without a unit.
    notes.rows.push_back({"Profile shift " + std::to_string(i) + " " + Words("as listed", 9),
                          "-0.2000",
                          "",
                          {},
                          false});
  }
  SheetSection checks{"Checks", {}};
  for (int i = 0; i < 12; ++i) {
    checks.rows.push_back({"Check " + std::to_string(i) + " " + Words("figure", 16), "", "",
                           static_cast<Verdict>(i % 3), false});
  }
  sheet.sections = {shortRows, longNames, notes, checks};
  return sheet;
}

}  // namespace

class SheetPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void nothingOverlapsOrLeavesTheMargins_data();
  void nothingOverlapsOrLeavesTheMargins();
};

void SheetPainterTest::nothingOverlapsOrLeavesTheMargins_data() {
  QTest::addColumn<int>("paper");
  QTest::addColumn<int>("printerDpi");  // 0: the PDF writer
  QTest::newRow("A4") << static_cast<int>(QPageSize::A4) << 0;
  QTest::newRow("Letter") << static_cast<int>(QPageSize::Letter) << 0;
  QTest::newRow("printer, A4 at 300 dpi") << static_cast<int>(QPageSize::A4) << 300;
}

void SheetPainterTest::nothingOverlapsOrLeavesTheMargins() {
  QFETCH(int, paper);
  QFETCH(int, printerDpi);
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
    QSKIP("pdftotext (poppler-utils) is not installed");
  }
  QTemporaryDir folder;
  const QString pdf = folder.filePath("mixed.pdf");
  const QPageSize size(static_cast<QPageSize::PageSizeId>(paper));
  if (printerDpi == 0) {
    const std::optional<QString> failed = planetary::print::WriteSheetPdf(pdf, MixedSheet(), size);
    QVERIFY2(!failed, qPrintable(failed.value_or("")));
  } else {
    // The print dialog's printer, printing to a file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(printerDpi);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(planetary::print::SheetPageLayout(size));
    QCOMPARE(printer.resolution(), printerDpi);
    QVERIFY(planetary::print::PaintSheet(printer, MixedSheet()) >= 4);
  }
  const std::vector<Page> pages = ReadWords(pdf);
  QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
  constexpr double kMargin = 15 / 25.4 * 72;  // [pt]
  constexpr double kSlack = 1;                // [pt] of a glyph's box beyond its advance
  int notes = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const Page& page = pages[p];
    const QRectF body =
        QRectF(QPointF(0, 0), page.size)
            .adjusted(kMargin - kSlack, kMargin - kSlack, kSlack - kMargin, kSlack - kMargin);
    QVERIFY(!page.words.empty());
    for (std::size_t i = 0; i < page.words.size(); ++i) {
      const Word& a = page.words[i];
      if (a.text == "noted") ++notes;
      QVERIFY2(body.contains(a.box),
               qPrintable(QString("page %1: \"%2\" outside the margins").arg(p + 1).arg(a.text)));
      for (std::size_t j = i + 1; j < page.words.size(); ++j) {
        const Word& b = page.words[j];
        // Lines of one paragraph may touch; a word written over another covers most of it.
        const QRectF both = a.box.intersected(b.box);
        const double least = std::min(a.box.height(), b.box.height());
        QVERIFY2(both.width() <= 0.5 || both.height() <= 0.3 * least,
                 qPrintable(QString("page %1: \"%2\" over \"%3\"").arg(p + 1).arg(a.text, b.text)));
      }
    }
  }
  QCOMPARE(notes, 8 * 80);
}

QTEST_MAIN(SheetPainterTest)
#include "sheet_painter_test.moc"
