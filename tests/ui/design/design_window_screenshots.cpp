// Renders the design window to PNG files, empty after opening, after a search with the row
// z1 = zS = 30, z2 = 90 selected, and during a long search, running and held up:
// design_window_screenshots <folder>.

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/gear/gear_train.h"
#include "ui/design/solution_list_model.h"
#include "ui/design/t_form2.h"
#include "ui/main/t_form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  planetary::GearTrain state;
  planetary::TForm1 main(state, [] {});
  planetary::TForm2 form(state, &main);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(50);
  if (!form.grab().save(folder.filePath("design-empty.png"))) return 1;

  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QTest::qWait(20);
  auto* list = form.findChild<QAbstractItemView*>("ListView1");
  const QAbstractItemModel* rows = list->model();
  for (int row = 0; row < rows->rowCount(); ++row) {
    if (rows->index(row, 0).data().toString() != "30") continue;
    const QPoint cell = list->visualRect(rows->index(row, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
  }
  QTest::qWait(50);
  if (!form.grab().save(folder.filePath("design-selected.png"))) return 1;

  // The broad search with steps of 0.01: it runs for seconds on every core.
  const std::pair<int, const char*> fields[] = {
      {1, "3"},     {2, "5"},     {3, "60"}, {4, "5"},     {5, "60"}, {6, "300"}, {7, "5"},
      {12, "0.01"}, {13, "-0.5"}, {14, "1"}, {15, "-0.5"}, {16, "1"}, {17, "-5"}, {18, "0"}};
  for (const auto& [field, text] : fields) {
    auto* edit = form.findChild<QLineEdit*>(QString("Edit%1").arg(field));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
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
  return saved ? 0 : 1;
}
