// The printed data sheet, by its PDF export: from the sheet's menu through the file dialog, read
// back with pdftotext to find the set, its figures and units; headings kept with their rows on
// every page; the locale's paper; a place that cannot be written; the entries and shortcuts.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "design_window_fixture.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/print/sheet_printing.h"

using planetary::DataSheetWindow;

namespace {

// Answers every file dialog with a path, from a timer that also runs inside the dialog's own
// event loop; the dialog is accepted only once it holds the path.
class FileDialogAnswer : public QObject {
 public:
  explicit FileDialogAnswer(QString path) : path_(std::move(path)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      if (dialog->selectedFiles() != QStringList{path_}) {
        // selectFile leaves the name field alone while it has the focus.
        if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
        dialog->selectFile(path_);
        return;
      }
      // As the dialog's own "Save" button: QFileDialog's accept, public as QDialog's.
      static_cast<QDialog*>(dialog)->accept();
    });
    timer_.start();
  }

 private:
  QString path_;
  QTimer timer_;
};

const QString kFailed = "(the tool failed)";

// What a poppler tool writes to its standard output, or kFailed. The tests skip when a tool they
// need is missing.
QString Poppler(const char* tool, const QStringList& arguments) {
  QProcess process;
  process.start(QStandardPaths::findExecutable(tool), arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return kFailed;
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& pdf) {
  return Poppler("pdftotext", {"-layout", pdf, "-"});
}

// The text without any white space: what stays of it however its lines wrap.
QString Squeezed(QString text) {
  text.remove(QRegularExpression("\\s"));
  return text;
}

}  // namespace

class DataSheetPrintTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void exportsFromTheMenuThroughTheFileDialog();
  void drawsTheSketchAsVectors();
  void keepsEveryHeadingWithItsRows();
  void takesTheLocalesPaper_data();
  void takesTheLocalesPaper();
  void refusesAPlaceItCannotWrite();
  void greyedWithoutASet();

 private:
  void OpenSheet(int row);
  DataSheetWindow* Sheet() const { return form_->DataSheet(); }
  // The value of the sheet's row `name`, as it copies it.
  QString Copied(const QString& name) const;

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<FileDialogAnswer> answer_;
};

void DataSheetPrintTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  OpenDesignWindow();
}

void DataSheetPrintTest::cleanup() {
  answer_.reset();
  CloseWindows();
  folder_.reset();
}

void DataSheetPrintTest::OpenSheet(int row) {
  // The default search: 27/27/81 … 27/30/81 and 30/30/90, no shifts, module 1.
  QTest::mouseClick(Child<QPushButton>(form_.get(), "Button1"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!form_->Design().SearchUnderWay(), 60000);
  QTRY_COMPARE(List()->model()->rowCount(), 5);
  Select(row);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QVERIFY(Sheet() != nullptr);
  QTRY_VERIFY(Sheet()->isVisible());
}

QString DataSheetPrintTest::Copied(const QString& name) const {
  for (const QString& line : Sheet()->SheetText().split('\n')) {
    if (line.startsWith(name + '\t')) return line.section('\t', 1, 1);
  }
  return "(no row " + name + ")";
}

void DataSheetPrintTest::exportsFromTheMenuThroughTheFileDialog() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
    QSKIP("pdftotext (poppler-utils) is not installed");
  }
  OpenSheet(4);
  Sheet()->SetDesignName("Hoist drive stage 2");
  const QString pdf = folder_->filePath("hoist");  // the export adds ".pdf"
  answer_ = std::make_unique<FileDialogAnswer>(pdf);
  // The offscreen platform keeps the modal design window active, so the sheet's shortcuts
  // cannot be pressed here; greyedWithoutASet checks them.
  auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  const QStringList entries = ChooseFromMenu(table->viewport(), "Export PDF\u2026");
  QCOMPARE(entries, (QStringList{"Copy sheet", "Print\u2026", "Export PDF\u2026"}));
  // The file dialog reads its folder first, slowly on a busy machine.
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pdf + ".pdf"), 30000);
  const QString text = PdfText(pdf + ".pdf");
  // The title block (its lines may wrap): the design, the date, the program, the set 30/30/90.
  const QString words = text.simplified();
  QVERIFY2(words.startsWith("Gear set data sheet Sun gear z1 = 30, 3 satellites zS = 30, ring "
                            "gear z2 = 90, module mn = 1 mm Design Hoist drive stage 2 Date " +
                            QDate::currentDate().toString(Qt::ISODate) +
                            " Program Planetary Gearbox 1.0.0 "),
           qPrintable(words.left(300)));
  // Every row of the sheet, in its order: name, value, unit and verdict one after the other in
  // the order the page draws them, whatever lines a long name wraps into.
  const QString drawn = Squeezed(Poppler("pdftotext", {"-raw", pdf + ".pdf", "-"}));
  qsizetype at = 0;
  int contactStresses = 0;
  for (const QString& line : Sheet()->SheetText().split('\n', Qt::SkipEmptyParts)) {
    QString expected = Squeezed(line);
    if (line.startsWith("Safety against") || line.startsWith("Weakest safety\t")) {
      expected += "(ok|warning|fault)";
    } else {
      expected = QRegularExpression::escape(expected);
    }
    const QRegularExpressionMatch found = QRegularExpression(expected).match(drawn, at);
    QVERIFY2(found.hasMatch(), qPrintable("not printed in order: " + line));
    at = found.capturedEnd();
    if (line.startsWith("Contact stress \u03c3H")) ++contactStresses;
  }
  // The set's teeth and its contact stresses among them.
  QCOMPARE(Copied("Teeth z1 of the sun gear"), "30");
  QCOMPARE(Copied("Teeth zS of the satellite"), "30");
  QCOMPARE(Copied("Teeth z2 of the ring gear"), "90");
  QVERIFY(contactStresses >= 4);
  // "fi" as two letters, not as its ligature, for a search or a copy of the text.
  QVERIFY(drawn.contains("Profileshiftx1ofthesungear"));
  QVERIFY(text.contains("Page 1 of "));
}

void DataSheetPrintTest::drawsTheSketchAsVectors() {
  if (QStandardPaths::findExecutable("pdfimages").isEmpty() ||
      QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
    QSKIP("pdfimages and pdftoppm (poppler-utils) are not installed");
  }
  OpenSheet(4);
  const QString pdf = folder_->filePath("sheet.pdf");
  QVERIFY(Sheet()->Printing()->ExportPdf(pdf));
  // No bitmap anywhere: pdfimages lists its header only.
  const QStringList images = Poppler("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  QVERIFY2(images.size() == 2, qPrintable(images.join('\n')));
  // The first page at 50 dpi: the ring's blue and the sun's red circles in its top right
  // quarter, where the sketch stands beside the title block, and nowhere else.
  const QString png = folder_->filePath("page");
  QVERIFY(Poppler("pdftoppm",
                  {"-r", "50", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, png}) != kFailed);
  const QImage page(png + ".png");
  QVERIFY(!page.isNull());
  int blue = 0, red = 0, elsewhere = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      const bool isBlue = c.blue() > 200 && c.red() < 120 && c.green() < 120;
      const bool isRed = c.red() > 200 && c.blue() < 120 && c.green() < 120;
      if (!isBlue && !isRed) continue;
      if (x < page.width() / 2 || y > page.height() / 4) {
        ++elsewhere;
      } else {
        (isBlue ? blue : red) += 1;
      }
    }
  }
  QVERIFY2(blue > 100 && red > 30 && elsewhere == 0,
           qPrintable(QString("blue %1, red %2, elsewhere %3").arg(blue).arg(red).arg(elsewhere)));
}

void DataSheetPrintTest::keepsEveryHeadingWithItsRows() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
    QSKIP("pdftotext (poppler-utils) is not installed");
  }
  OpenSheet(1);
  const QString pdf = folder_->filePath("sheet.pdf");
  QVERIFY(Sheet()->Printing()->ExportPdf(pdf));
  const QStringList pages = PdfText(pdf).split('\f', Qt::SkipEmptyParts);
  QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
  // Every heading of the sheet opens a table in the print, with at least two rows beneath it on
  // its page.
  QStringList headings;
  for (const QString& line : Sheet()->SheetText().split('\n', Qt::SkipEmptyParts)) {
    if (!line.contains('\t')) headings << line;
  }
  QVERIFY(headings.size() >= 5);
  QStringList printed;
  const QRegularExpression columns("^\\s*Name\\s+Value\\s+Unit\\s+Verdict\\s*$");
  for (int p = 0; p < pages.size(); ++p) {
    QStringList lines = pages[p].split('\n');
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    QVERIFY(lines.last().contains(QString("Page %1 of %2").arg(p + 1).arg(pages.size())));
    for (int i = 0; i < lines.size(); ++i) {
      if (!columns.match(lines[i]).hasMatch()) continue;
      QVERIFY(i > 0);
      const QString title = lines[i - 1].trimmed();
      QVERIFY2(i + 2 < lines.size() - 1,
               qPrintable(QString("%1 ends page %2").arg(title).arg(p + 1)));
      if (!title.endsWith(" (continued)")) printed << title;
    }
  }
  QCOMPARE(printed, headings);
}

void DataSheetPrintTest::takesTheLocalesPaper_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("paper");
  QTest::newRow("en_US") << "en_US.UTF-8"
                         << "612 x 792 pts (letter)";
  QTest::newRow("fr_CA") << "fr_CA.UTF-8"
                         << "612 x 792 pts (letter)";
  QTest::newRow("de_DE") << "de_DE.UTF-8"
                         << "595 x 842 pts (A4)";
  QTest::newRow("en_GB") << "en_GB"
                         << "595 x 842 pts (A4)";
}

void DataSheetPrintTest::takesTheLocalesPaper() {
  QFETCH(QString, locale);
  QFETCH(QString, paper);
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
    QSKIP("pdfinfo (poppler-utils) is not installed");
  }
  OpenSheet(0);
  const QByteArray before = qgetenv("LC_ALL");
  const bool wasSet = qEnvironmentVariableIsSet("LC_ALL");
  qputenv("LC_ALL", locale.toUtf8());
  const QString pdf = folder_->filePath("sheet.pdf");
  const bool written = Sheet()->Printing()->ExportPdf(pdf);
  if (wasSet) {
    qputenv("LC_ALL", before);
  } else {
    qunsetenv("LC_ALL");
  }
  QVERIFY(written);
  const QString info = Poppler("pdfinfo", {pdf});
  QVERIFY2(info.contains(QRegularExpression("Page size:\\s+" + QRegularExpression::escape(paper))),
           qPrintable(info));
}

void DataSheetPrintTest::refusesAPlaceItCannotWrite() {
  OpenSheet(0);
  watch_->ReactivateAfterClosing(Sheet());
  const QString pdf = folder_->filePath("no such folder/sheet.pdf");
  QVERIFY(!Sheet()->Printing()->ExportPdf(pdf));
  const QList<BoxWatch::Box> boxes = watch_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].title, "  Error !");
  QVERIFY2(boxes[0].text.startsWith("The data sheet could not be written to " + pdf + ": "),
           qPrintable(boxes[0].text));
  QVERIFY(!QFileInfo::exists(pdf));
  QVERIFY(!QFileInfo::exists(folder_->filePath("no such folder")));
}

void DataSheetPrintTest::greyedWithoutASet() {
  OpenSheet(0);
  auto* print = Sheet()->findChild<QAction*>("PrintSheet");
  auto* exportPdf = Sheet()->findChild<QAction*>("ExportSheetPdf");
  QVERIFY(print != nullptr && exportPdf != nullptr);
  QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
  QCOMPARE(exportPdf->shortcut(), QKeySequence("Ctrl+Shift+P"));
  QCOMPARE(print->shortcutContext(), Qt::WindowShortcut);
  QCOMPARE(exportPdf->shortcutContext(), Qt::WindowShortcut);
  QVERIFY(Sheet()->actions().contains(print) && Sheet()->actions().contains(exportPdf));
  QVERIFY(print->isEnabled() && exportPdf->isEnabled());
  QTest::mouseClick(Child<QPushButton>(form_.get(), "Button4"), Qt::LeftButton);  // "Erase"
  QVERIFY(!print->isEnabled() && !exportPdf->isEnabled());
  // Nothing to write: no file, no dialog.
  QVERIFY(!Sheet()->Printing()->ExportPdf(folder_->filePath("empty.pdf")));
  QVERIFY(!QFileInfo::exists(folder_->filePath("empty.pdf")));
}

QTEST_MAIN(DataSheetPrintTest)
#include "data_sheet_print_test.moc"
