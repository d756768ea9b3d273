// Renders the design window to PNG files, empty after opening and after a search with the
// row z1 = zS = 30, z2 = 90 selected: design_window_screenshots <folder>.

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "core/gear/gear_train.h"
#include "ui/design/solution_list_model.h"
#include "ui/design/t_form2.h"
#include "ui/main_window/t_form1.h"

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
  return 0;
}
