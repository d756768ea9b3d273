// The engineering checks as the design window shows them: for sets that fail each check, sets
// with warnings only and a set that passes all, the list's marks (tint and sign, the cell texts
// as they were), the row's tooltip, the "Selected solution" group's tooltip, accessible
// description and warning line, and the sketch's caption of an undercut or pointed gear.

#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include "design_window_fixture.h"

namespace {

// The checks in their listed order, as the lines of a tooltip begin.
const char* const kTitles[] = {"Contact ratio sun\u2013satellite ",
                               "Contact ratio satellite\u2013ring ",
                               "Undercut sun gear: ",
                               "Undercut satellite: ",
                               "Tip thickness sun gear: ",
                               "Tip thickness satellite: ",
                               "Tip thickness ring gear: ",
                               "Ring tip outside its base circle: ",
                               "Tip interference satellite\u2013ring: "};
constexpr int kChecks = 9;
// The line after the checks that names the inputs they were worked with.
const char* const kCheckedWith = "Checked with its search's inputs: ";

QString Ending(QChar verdict) {
  if (verdict == 'f') return "\u2014 fault";
  if (verdict == 'w') return "\u2014 warning";
  return "\u2014 ok";
}

enum class Mark { None, Warning, Fault };

Mark MarkOf(const QString& verdicts) {
  if (verdicts.contains('f')) return Mark::Fault;
  if (verdicts.contains('w')) return Mark::Warning;
  return Mark::None;
}

// The listed order's first fault, else its first warning; -1 when all pass.
int FirstFailing(const QString& verdicts) {
  const int fault = static_cast<int>(verdicts.indexOf('f'));
  return fault >= 0 ? fault : static_cast<int>(verdicts.indexOf('w'));
}

bool Reddish(QColor c) {
  return c.red() > 230 && c.green() < 235 && c.blue() < 235 && qAbs(c.green() - c.blue()) < 20;
}
bool Yellowish(QColor c) {
  return c.red() > 230 && c.green() > 225 && c.blue() < 215;
}

// Pixels of text ink (dark) in `area` of the image.
int InkPixels(const QImage& image, QRect area) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) ++ink;
    }
  }
  return ink;
}

}  // namespace

class DesignWindowChecksTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenDesignWindow(); }
  void cleanup() { CloseWindows(); }

  void checksOfASet_data();
  void checksOfASet();
  void warningLineStandsClearOfTheControls();
  void rowsKeepTheChecksOfTheirSearch();

 private:
  // Lists the sets of one sun and one satellite with the given shifts, rings up to z2; returns
  // the row of the z2-tooth ring.
  int Search(int z1, int zS, int z2, const QString& x1, const QString& xS);
  QString ShownTooltip(int row, int column);
};

int DesignWindowChecksTest::Search(int z1, int zS, int z2, const QString& x1, const QString& xS) {
  const std::pair<int, QString> fields[] = {{2, QString::number(z1)},
                                            {3, QString::number(z1)},
                                            {4, QString::number(zS)},
                                            {5, QString::number(zS)},
                                            {6, QString::number(z2)},
                                            {7, "20"},
                                            {12, "0"},
                                            {13, x1},
                                            {14, x1},
                                            {15, xS},
                                            {16, xS},
                                            {17, "-10"},
                                            {18, "1"}};
  for (const auto& [field, text] : fields) Type(field, text);
  QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
  if (!form_->WaitForSearch(120000)) return -1;
  QCoreApplication::processEvents();
  const QAbstractItemModel* model = List()->model();
  const QStringList teeth = {QString::number(z1), QString::number(zS), QString::number(z2)};
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < 3; ++column) cells << model->index(row, column).data().toString();
    if (cells == teeth) return row;
  }
  return -1;
}

QString DesignWindowChecksTest::ShownTooltip(int row, int column) {
  planetary::SolutionListView* list = List();
  list->scrollTo(list->model()->index(row, 0));
  const QPoint at = list->visualRect(list->model()->index(row, column)).center();
  QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &hover);
  const QString text = QToolTip::text();
  QToolTip::hideText();
  return text;
}

void DesignWindowChecksTest::checksOfASet_data() {
  QTest::addColumn<int>("z1");
  QTest::addColumn<int>("zS");
  QTest::addColumn<int>("z2");
  QTest::addColumn<QString>("x1");
  QTest::addColumn<QString>("xS");
  // Verdicts in the listed order: o ok, w warning, f fault.
  QTest::addColumn<QString>("verdicts");
  QTest::addColumn<QString>("caption");  // the sketch's: "top", "bottom" or none
  auto set = [](const char* name, int z1, int zS, int z2, const char* x1, const char* xS,
                const char* verdicts, const char* caption) {
    QTest::newRow(name) << z1 << zS << z2 << QString(x1) << QString(xS) << QString(verdicts)
                        << QString(caption);
  };
  // Large positive shifts of both gears shorten the tips until the sun-satellite mesh has too
  // short a path of contact.
  set("contact ratio sun-satellite", 15, 14, 45, "0.9", "0.7", "foooooooo", "");
  set("contact ratio satellite-ring", 19, 18, 59, "-0.1", "1", "ofooooooo", "");
  // Undercut limit 1 - z·sin²20°/2 = 0.123 for 15 teeth.
  // The ring's negative shift shortens its teeth (a negative tip alteration lengthens none), so
  // the internal mesh's contact ratio of these sets is short too.
  set("undercut sun", 15, 15, 42, "-0.5", "0.2", "owfoooooo", "top");
  set("undercut satellite", 15, 15, 42, "0.2", "-0.2", "owofooooo", "top");
  set("pointed sun", 16, 22, 59, "1.4", "-0.2", "wwoofoooo", "bottom");
  set("pointed satellite", 26, 15, 58, "-0.5", "1.1", "owooofooo", "bottom");
  // 40 teeth shifted positively: the ring's tip circle falls inside its base circle, so neither
  // its tip thickness nor its contact has a value.
  set("ring tip inside its base circle", 11, 13, 40, "0.6", "0.3", "wfoooofff", "");
  set("tip interference", 11, 14, 40, "0.4", "0.2", "oooooooof", "");
  set("contact ratio warning", 9, 10, 30, "0.5", "0.5", "woooooooo", "");
  set("thin sun tip", 14, 20, 52, "0.8", "-0.1", "owoowoooo", "");
  set("passes all", 30, 30, 90, "0", "0", "ooooooooo", "");
}

void DesignWindowChecksTest::checksOfASet() {
  QFETCH(int, z1);
  QFETCH(int, zS);
  QFETCH(int, z2);
  QFETCH(QString, x1);
  QFETCH(QString, xS);
  QFETCH(QString, verdicts);
  QFETCH(QString, caption);
  const int row = Search(z1, zS, z2, x1, xS);
  QVERIFY(row >= 0);
  const QAbstractItemModel* model = List()->model();

  // The row's tooltip: every check with its verdict; figures with "." whatever the locale.
  const QString tooltip = model->index(row, 3).data(Qt::ToolTipRole).toString();
  const QStringList lines = tooltip.split('\n');
  QCOMPARE(lines.size(), kChecks + 1);
  QCOMPARE(lines.back(), QString::fromUtf8(kCheckedWith) +
                             "mn = 1 mm, \u03b1n = 20\u00b0, "
                             "\u03b2 = 0\u00b0, h*aS = 1");
  for (int i = 0; i < kChecks; ++i) {
    QVERIFY2(lines[i].startsWith(QString::fromUtf8(kTitles[i])), qPrintable(lines[i]));
    QVERIFY2(lines[i].endsWith(Ending(verdicts[i])), qPrintable(lines[i]));
  }
  for (int i : {4, 5, 6, 7}) {
    // A length with its unit, or the cause of its having none.
    QVERIFY2(lines[i].contains(" mm") || lines[i].contains(" undefined: "), qPrintable(lines[i]));
  }
  QVERIFY2(!tooltip.contains(QRegularExpression("\\d,\\d")), qPrintable(tooltip));
  QCOMPARE(ShownTooltip(row, 0), tooltip);
  QCOMPARE(ShownTooltip(row, 8), tooltip);

  // The mark: a sign in the first cell and a tint behind the row, the texts as they were.
  const Mark mark = MarkOf(verdicts);
  QCOMPARE(model->index(row, 0).data(Qt::DecorationRole).isValid(), mark != Mark::None);
  QCOMPARE(model->index(row, 0).data().toString(), QString::number(z1));
  planetary::SolutionListView* list = List();
  list->scrollTo(model->index(row, 0));
  QCoreApplication::processEvents();
  const QImage cells = list->viewport()->grab().toImage();
  const QRect teeth = list->visualRect(model->index(row, 1));
  const QColor behind = cells.pixelColor(teeth.right() - 4, teeth.top() + 3);
  const QRect first = list->visualRect(model->index(row, 0));
  int red = 0, amber = 0;
  for (int y = first.top(); y <= first.bottom(); ++y) {
    for (int x = first.right() - 16; x <= first.right(); ++x) {
      const QColor c = cells.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 60 && c.blue() < 60) ++red;
      if (c.red() > 200 && c.green() > 110 && c.green() < 190 && c.blue() < 60) ++amber;
    }
  }
  switch (mark) {
    case Mark::Fault:
      QVERIFY2(Reddish(behind), qPrintable(behind.name()));
      QVERIFY(red > 20 && amber == 0);
      break;
    case Mark::Warning:
      QVERIFY2(Yellowish(behind), qPrintable(behind.name()));
      QVERIFY(amber > 15 && red == 0);
      break;
    case Mark::None:
      QCOMPARE(behind, list->palette().color(QPalette::Base));
      QVERIFY(red == 0 && amber == 0);
      break;
  }

  // The selection: the group tells the same lines; the warning line names the first failing.
  Select(row);
  auto* group = Child<QGroupBox>("GroupBox1");
  auto* warning = Child<QLabel>("ChecksWarning");
  QCOMPARE(group->toolTip(), tooltip);
  QCOMPARE(group->accessibleDescription(), tooltip);
  const int failing = FirstFailing(verdicts);
  QCOMPARE(warning->isVisible(), failing >= 0);
  if (failing >= 0) QCOMPARE(warning->text(), "\u26a0 " + lines[failing]);

  // The sketch's caption in its top or bottom left corner, nothing there otherwise.
  const QImage sketch = form_->SketchBitmap();
  const int top = InkPixels(sketch, QRect(5, 4, 90, 14));
  const int bottom = InkPixels(sketch, QRect(5, sketch.height() - 18, 90, 14));
  QCOMPARE(top > 20, caption == "top");
  QCOMPARE(bottom > 20, caption == "bottom");
  if (caption.isEmpty()) QCOMPARE(top + bottom, 0);

  // "Erase" clears the selection's checks with its labels.
  QTest::mouseClick(Child<QPushButton>("Button4"), Qt::LeftButton);
  QVERIFY(!warning->isVisible());
  QCOMPARE(group->toolTip(), QString());
  QCOMPARE(group->accessibleDescription(), QString());
}

void DesignWindowChecksTest::warningLineStandsClearOfTheControls() {
  QVERIFY(Search(15, 15, 42, "-0.5", "0.2") >= 0);
  Select(0);
  const QLabel* warning = Child<QLabel>("ChecksWarning");
  QVERIFY(warning->isVisible());
  // Among the window's controls, which lie in its scrolled content.
  QWidget* content = warning->parentWidget();
  QCOMPARE(content->size(), QSize(909, 574));
  QVERIFY(content->rect().contains(warning->geometry()));
  for (QWidget* control : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The notice of the selection tells readers the same and draws nothing.
    if (control == warning || !control->isVisible() || control->objectName() == "SelectionNotice") {
      continue;
    }
    QVERIFY2(!control->geometry().intersects(warning->geometry()),
             qPrintable(control->objectName()));
  }
}

// The module typed after a search changes the next search, not the checks of the rows listed:
// their centre distances were worked with the module of their search. The default search's
// 30/30/90 at aw = 30 mm stays unmarked; at mn = 2 the 30 mm would fail every check.
void DesignWindowChecksTest::rowsKeepTheChecksOfTheirSearch() {
  QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCoreApplication::processEvents();
  const QAbstractItemModel* model = List()->model();
  QCOMPARE(model->rowCount(), 5);
  const auto verdicts = [model] {
    QStringList said;
    for (int row = 0; row < model->rowCount(); ++row) {
      said << model->index(row, 0).data(Qt::AccessibleDescriptionRole).toString();
    }
    return said;
  };
  const QStringList before = verdicts();
  const QModelIndex standard = model->index(4, 0);
  const QString tooltip = standard.data(Qt::ToolTipRole).toString();
  QVERIFY2(!tooltip.contains("fault") && !tooltip.contains("warning"), qPrintable(tooltip));
  Type(8, "2");
  QCOMPARE(Child<QLineEdit>("Edit8")->text(), QString("2"));
  QCOMPARE(verdicts(), before);
  QCOMPARE(standard.data(Qt::ToolTipRole).toString(), tooltip);
  QCOMPARE(standard.data(Qt::AccessibleDescriptionRole).toString(),
           QString("ok: every check passes"));
  QVERIFY(!standard.data(Qt::DecorationRole).isValid());
  QVERIFY(tooltip.endsWith(QString::fromUtf8(kCheckedWith) + "mn = 1 mm, \u03b1n = 20\u00b0, "
                                                             "\u03b2 = 0\u00b0, h*aS = 1"));
  // Selected now, the set is the one listed, module 1 and all.
  Select(4);
  QCOMPARE(Child<QGroupBox>("GroupBox1")->toolTip(), tooltip);
  QVERIFY(!Child<QLabel>("ChecksWarning")->isVisible());
  // The next search lists with the module typed.
  QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCoreApplication::processEvents();
  QVERIFY(model->index(0, 0).data(Qt::ToolTipRole).toString().contains("mn = 2 mm"));
}

QTEST_MAIN(DesignWindowChecksTest)
#include "design_window_checks_test.moc"
