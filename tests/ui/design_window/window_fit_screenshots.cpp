// Screenshots of both windows on a screen too small for the design window: run under Xvfb on a
// screen of 1920 × 1080 at 200 %, it saves the whole screen with the design window as it opens
// (after a search, a row selected) and scrolled to its end:
// Xvfb :7 -screen 0 1920x1080x24 & DISPLAY=:7 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2
//   window_fit_screenshots <folder>.

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "core/gear/gear_train.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  planetary::GearTrain state;
  planetary::TForm1 main(state, {});
  planetary::TForm2 form(state, &main);
  main.show();
  if (!QTest::qWaitForWindowExposed(&main)) return 1;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QTest::qWait(50);
  auto* list = form.findChild<QAbstractItemView*>("ListView1");
  const QPoint cell = list->visualRect(list->model()->index(4, 1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
  auto* area = form.findChild<QScrollArea*>("ContentArea");
  area->verticalScrollBar()->setValue(0);
  QTest::qWait(200);
  QScreen* screen = form.screen();
  if (!screen->grabWindow(0).save(folder.filePath("design-200-top.png"))) return 1;
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  QTest::qWait(200);
  if (!screen->grabWindow(0).save(folder.filePath("design-200-end.png"))) return 1;
  return 0;
}
