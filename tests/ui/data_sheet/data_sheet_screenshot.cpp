// Renders the data sheet of a profile-shifted set beside the design window it was opened from,
// into one PNG, and exports its printed pages when a PDF is named:
// data_sheet_screenshot <file.png> [<file.pdf>].

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/gear/gear_train.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"
#include "ui/print/sheet_printing.h"

namespace {

void Type(planetary::TForm2& form, int field, const char* text) {
  auto* edit = form.findChild<QLineEdit*>(QString("Edit%1").arg(field));
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  planetary::GearTrain state;
  planetary::TForm1 main(state, {});
  planetary::TForm2 form(state, &main);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  // Suns of 24 teeth, satellites of 23 to 25, module 2, shifts in steps of 0.1, u = 4 ± 3 %.
  const std::pair<int, const char*> fields[] = {
      {2, "24"},   {3, "24"},   {4, "23"},   {5, "25"}, {6, "80"},   {7, "3"},   {8, "2"},
      {12, "0.1"}, {13, "0.2"}, {14, "0.4"}, {15, "0"}, {16, "0.2"}, {17, "-2"}, {18, "0"}};
  for (const auto& [field, text] : fields) Type(form, field, text);
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  if (!QTest::qWaitFor([&] { return !form.Design().SearchUnderWay(); }, 60000)) return 1;
  QTest::qWait(50);
  auto* list = form.findChild<QAbstractItemView*>("ListView1");
  if (list->model()->rowCount() == 0) return 1;
  list->scrollTo(list->model()->index(0, 0));
  const QPoint cell = list->visualRect(list->model()->index(0, 1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
  form.findChild<QAction*>("OpenDataSheet")->trigger();
  planetary::DataSheetWindow* sheet = form.DataSheet();
  if (sheet == nullptr) return 1;
  sheet->resize(820, form.height() + 300);
  // A required life of 20 000 h, and the table scrolled to the rating's results.
  auto* life = sheet->findChild<QLineEdit*>(
      QString("Field%1").arg(static_cast<int>(planetary::data_sheet::SheetField::kLife)));
  if (life == nullptr) return 1;
  life->setFocus();
  life->selectAll();
  QTest::keyClicks(life, "20000");
  QTest::keyClick(life, Qt::Key_Return);
  if (argc > 2 && !sheet->Printing()->ExportPdf(QString::fromLocal8Bit(argv[2]))) return 1;
  auto* table = sheet->findChild<QTableWidget*>("SheetTable");
  const QList<QTableWidgetItem*> heading =
      table->findItems("Load cycles NL of the sun gear", Qt::MatchStartsWith);
  if (heading.isEmpty()) return 1;
  table->scrollToItem(heading.front(), QAbstractItemView::PositionAtTop);
  QTest::qWait(50);
  const QImage left = form.grab().toImage();
  const QImage right = sheet->grab().toImage();
  QImage both(left.width() + 12 + right.width(), std::max(left.height(), right.height()),
              QImage::Format_RGB32);
  both.fill(QColor(90, 90, 90));
  QPainter painter(&both);
  painter.drawImage(0, 0, left);
  painter.drawImage(left.width() + 12, 0, right);
  painter.end();
  return both.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
