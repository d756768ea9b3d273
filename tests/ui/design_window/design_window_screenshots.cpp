// Renders the design window to PNG files: empty after opening, after a search with the row
// z1 = zS = 30, z2 = 90 selected, after a search of small gears whose list marks the sets
// that fail an engineering check, with the tooltip of a marked row, and during a long search,
// running and held up:
// design_window_screenshots <folder>.

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "core/gear/gear_train.h"
#include "ui/design_window/solution_list_model.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

namespace {

void Type(planetary::TForm2& form, int field, const char* text) {
  auto* edit = form.findChild<QLineEdit*>(QString("Edit%1").arg(field));
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void DoubleClick(QAbstractItemView* list, int row) {
  list->scrollTo(list->model()->index(row, 0));
  const QPoint cell = list->visualRect(list->model()->index(row, 1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
}

// The window with the tooltip the list shows over `row`, painted where the toolkit places it
// beside the pointer (below it, or above it where the window ends); the offscreen screen is
// narrower than the window, so the toolkit's own placement would be cut off.
QImage WithRowTooltip(planetary::TForm2& form, QAbstractItemView* list, int row) {
  const QPoint at = list->visualRect(list->model()->index(row, 4)).center();
  QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &hover);
  QTest::qWait(50);
  QImage image = form.grab().toImage();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() != "qtooltip_label" || !top->isVisible()) continue;
    const QPoint pointer = list->viewport()->mapTo(&form, at);
    QPoint place = pointer + QPoint(2, 16);
    if (place.y() + top->height() > image.height()) place.ry() -= 24 + top->height();
    QPainter painter(&image);
    painter.drawPixmap(place, top->grab());
  }
  return image;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The plugin's own offscreen screen, 800 × 800, is smaller than the window, which would open
  // scrolled: a screen of 1920 × 1200 instead.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN);
  }
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  planetary::GearTrain state;
  planetary::TForm1 main(state, {});
  planetary::TForm2 form(state, &main);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(50);
  if (!form.grab().save(folder.filePath("design-empty.png"))) return 1;

  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  if (!form.WaitForSearch(120000)) return 1;
  QTest::qWait(20);
  auto* list = form.findChild<QAbstractItemView*>("ListView1");
  const QAbstractItemModel* rows = list->model();
  for (int row = 0; row < rows->rowCount(); ++row) {
    if (rows->index(row, 0).data().toString() == "30") DoubleClick(list, row);
  }
  QTest::qWait(50);
  if (!form.grab().save(folder.filePath("design-selected.png"))) return 1;

  // Suns of 14 and 15 teeth, satellites of 17 to 20, shifts in steps of 0.25: undercut teeth,
  // thin tips and low contact ratios beside sets that pass every check.
  const std::pair<int, const char*> fields[] = {
      {2, "14"}, {3, "15"},   {4, "17"},     {5, "20"},   {6, "55"},  {7, "3"}, {12, "0.25"},
      {13, "0"}, {14, "0.5"}, {15, "-0.25"}, {16, "0.5"}, {17, "-5"}, {18, "1"}};
  for (const auto& [field, text] : fields) Type(form, field, text);
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  if (!form.WaitForSearch(120000)) return 1;
  QTest::qWait(20);
  // Select the first marked set, then show the tooltip of the first set with a warning only.
  const auto marked = [&](int row) {
    return rows->index(row, 0).data(Qt::DecorationRole).isValid();
  };
  const auto warnedOnly = [&](int row) {
    const QString checks = rows->index(row, 0).data(Qt::ToolTipRole).toString();
    return checks.contains("\u2014 warning") && !checks.contains("\u2014 fault");
  };
  int selected = 0, hovered = 0;
  while (selected < rows->rowCount() && !marked(selected)) ++selected;
  while (hovered < rows->rowCount() && !warnedOnly(hovered)) ++hovered;
  if (selected == rows->rowCount() || hovered == rows->rowCount()) return 1;
  DoubleClick(list, selected);
  list->scrollTo(rows->index(std::max(0, hovered - 5), 0), QAbstractItemView::PositionAtTop);
  QTest::qWait(50);
  if (!WithRowTooltip(form, list, hovered).save(folder.filePath("design-checks.png"))) return 1;

  // The broad search with steps of 0.01: it runs for seconds on every core.
  const std::pair<int, const char*> broad[] = {
      {1, "3"},     {2, "5"},     {3, "60"}, {4, "5"},     {5, "60"}, {6, "300"}, {7, "5"},
      {12, "0.01"}, {13, "-0.5"}, {14, "1"}, {15, "-0.5"}, {16, "1"}, {17, "-5"}, {18, "0"}};
  for (const auto& [field, text] : broad) Type(form, field, text);
  bool saved = true;
  QTimer::singleShot(400, &form, [&] {
    saved = form.grab().save(folder.filePath("design-running.png")) && saved;
    QTest::mouseClick(form.findChild<QPushButton*>("Button5"), Qt::LeftButton);
    QTimer::singleShot(200, &form, [&] {
      saved = form.grab().save(folder.filePath("design-held.png")) && saved;
      QTest::mouseClick(form.findChild<QPushButton*>("Button4"), Qt::LeftButton);
    });
  });
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  if (!form.WaitForSearch(120000)) return 1;
  return saved ? 0 : 1;
}
