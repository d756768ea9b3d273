// Both windows under a decimal-comma locale: QApplication adopts the environment's locale, the
// fields keep their point texts and only the design list and the data sheet write the regional
// comma.

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <clocale>
#include <memory>

#include "core/gear/gear_train.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/design_window/solution_list_model.h"
#include "ui/design_window/solution_list_view.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

using planetary::GearTrain;
using planetary::TForm1;
using planetary::TForm2;

class CommaLocaleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void theLocaleTookEffect();
  void mainWindowFieldsUsePoints_data();
  void mainWindowFieldsUsePoints();
  void designFieldsUsePoints_data();
  void designFieldsUsePoints();
  void listUsesTheComma_data();
  void listUsesTheComma();
  void sheetUsesTheComma();

 private:
  QLineEdit* Edit(QWidget* form, int n) const {
    auto* edit = form->findChild<QLineEdit*>(QString("Edit%1").arg(n));
    if (edit == nullptr) qFatal("no field Edit%d", n);
    return edit;
  }
  // Clicks into the design field, replaces its text and presses Enter.
  void Type(int field, const QString& text);
  QString Cell(int row, int column) const {
    return form_->findChild<planetary::SolutionListView*>("ListView1")
        ->model()
        ->index(row, column)
        .data()
        .toString();
  }

  std::unique_ptr<GearTrain> state_;
  std::unique_ptr<TForm1> main_;
  std::unique_ptr<TForm2> form_;
};

void CommaLocaleWindowTest::init() {
  state_ = std::make_unique<GearTrain>();
  main_ = std::make_unique<TForm1>(*state_, [this] {
    form_->exec();
    return form_->Design().TakeHandOver();
  });
  form_ = std::make_unique<TForm2>(*state_, main_.get(), [] {});
}

void CommaLocaleWindowTest::cleanup() {
  form_.reset();
  main_.reset();
  state_.reset();
}

void CommaLocaleWindowTest::Type(int field, const QString& text) {
  QLineEdit* edit = Edit(form_.get(), field);
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void CommaLocaleWindowTest::theLocaleTookEffect() {
  // Without the locale installed the C library stays at "." and every other check here would
  // pass for the wrong reason.
  QCOMPARE(QString(std::localeconv()->decimal_point), QString(","));
  QCOMPARE(QLocale::system().decimalPoint(), QString(","));
  QCOMPARE(planetary::SolutionListModel::RegionalSeparator(), QChar(','));
}

void CommaLocaleWindowTest::mainWindowFieldsUsePoints_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("text");
  QTest::newRow("P1") << 1 << "80.00";
  QTest::newRow("PU") << 3 << "80.00";
  QTest::newRow("N1") << 4 << "13000";
  QTest::newRow("T1") << 7 << "58.76";
  QTest::newRow("T2") << 8 << "176.29";
  QTest::newRow("TU") << 9 << "235.06";
}

void CommaLocaleWindowTest::mainWindowFieldsUsePoints() {
  QFETCH(int, field);
  QFETCH(QString, text);
  main_->show();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  main_->repaint();
  QCOMPARE(Edit(main_.get(), field)->text(), text);
}

void CommaLocaleWindowTest::designFieldsUsePoints_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("text");
  QTest::newRow("HaS") << 11 << "1.000";
  QTest::newRow("X2Min") << 17 << "-5.000";
  QTest::newRow("X1Max made equal to X1Min") << 14 << "0.2500";
}

void CommaLocaleWindowTest::designFieldsUsePoints() {
  QFETCH(int, field);
  QFETCH(QString, text);
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  Type(13, "0.25");
  Type(14, "0.1");
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCOMPARE(Edit(form_.get(), field)->text(), text);
}

void CommaLocaleWindowTest::listUsesTheComma_data() {
  QTest::addColumn<QString>("x1");
  QTest::addColumn<QString>("xS");
  QTest::addColumn<int>("row");
  QTest::addColumn<QStringList>("texts");
  // Empty texts are not checked: the gaps of unequal sun and satellite, and x2 of the shifted
  // pair. With x1 + xS = 0 the centre distance stays m·(z1 + zS)/2.
  const QString zero = "0.000";
  QTest::newRow("default search, zS = 27")
      << zero << zero << 0 << QStringList{"27", "27", "81", "0", "0", "0", "17,8", "0", "27"};
  QTest::newRow("default search, zS = 28")
      << zero << zero << 1 << QStringList{"27", "28", "81", "0", "0", "-1,127", "", "0", "27,5"};
  QTest::newRow("default search, zS = 30")
      << zero << zero << 3 << QStringList{"27", "30", "81", "0", "0", "-3,988", "", "0", "28,5"};
  QTest::newRow("x1 = 0.25, xS = -0.25")
      << "0.25"
      << "-0.25" << 0 << QStringList{"27", "28", "81", "0,25", "-0,25", "", "", "0", "27,5"};
}

void CommaLocaleWindowTest::listUsesTheComma() {
  QFETCH(QString, x1);
  QFETCH(QString, xS);
  QFETCH(int, row);
  QFETCH(QStringList, texts);
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  Type(13, x1);
  Type(14, x1);
  Type(15, xS);
  Type(16, xS);
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCoreApplication::processEvents();
  const QAbstractItemModel* model =
      form_->findChild<planetary::SolutionListView*>("ListView1")->model();
  QVERIFY(row < model->rowCount());
  QStringList shown;
  for (int column = 0; column < model->columnCount(); ++column) shown << Cell(row, column);
  for (int column = 0; column < texts.size(); ++column) {
    if (texts[column].isEmpty()) shown[column].clear();
  }
  QCOMPARE(shown, texts);
}

// The data sheet of 27/27/81 writes its numbers with the comma in its table, its readers' texts
// and its copy; its fields read points, and a comma typed there is answered with the point.
void CommaLocaleWindowTest::sheetUsesTheComma() {
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  auto* list = form_->findChild<planetary::SolutionListView*>("ListView1");
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_Return);
  QTest::keyClick(list, Qt::Key_L, Qt::ControlModifier);
  planetary::DataSheetWindow* sheet = form_->DataSheet();
  QVERIFY(sheet != nullptr);
  const auto* table = sheet->findChild<QTableWidget*>("SheetTable");
  QVERIFY(table->rowCount() > 100);
  const QString name = "Tip diameter da1 of the sun gear";
  int row = 0;
  while (row < table->rowCount() && table->item(row, 0)->text() != name) ++row;
  QVERIFY(row < table->rowCount());
  QCOMPARE(table->item(row, 1)->text(), QString("29,000"));
  QCOMPARE(table->item(row, 0)->data(Qt::AccessibleTextRole).toString(), name + " = 29,000 mm");
  QVERIFY(sheet->SheetText().contains(name + "\t29,000\tmm\n"));
  QVERIFY(sheet->SheetText().contains("Teeth z1 of the sun gear\t27\t\n"));
  QCOMPARE(sheet->findChild<QLineEdit*>("Field7")->text(), QString("1"));
}

QTEST_MAIN(CommaLocaleWindowTest)
#include "comma_locale_window_test.moc"
