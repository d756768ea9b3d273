// Design files through the windows: a design saved, everything changed, the file opened again
// shows every field, the selection, the sketch and the data sheet as they were; a damaged file
// changes nothing; the title names the design and marks unsaved changes; ending asks before
// they are lost, and only then.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "design_window_fixture.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/design_files/design_files.h"

using planetary::DesignFiles;

namespace {

// Everything a user sees of the three windows, as texts and pictures.
struct Seen {
  QStringList main;      // Edit1 … Edit10, the version, the choices
  QList<double> inputs;  // the numbers of Edit1 … Edit18 (their texts are the shortest exact)
  QStringList design;    // "Selected solution"
  QImage sketch;
  QString sheet;
  bool operator==(const Seen&) const = default;
};

}  // namespace

class DesignFilesTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void savedDesignOpensAsItWasSaved();
  void damagedFileChangesNothing_data();
  void damagedFileChangesNothing();
  void titleAndEndAskOnlyForUnsavedChangesOfAFile();
  void shortcutsInEveryWindowAndTheMenu();

 private:
  Seen Look();
  void TypeInMain(const char* field, const QString& text);
  void TypeInSheet(int field, const QString& text);
  QString File(const QString& name) const { return dir_->filePath(name); }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<DesignFiles> files_;
  QString nextPath_;
  int answer_ = DesignFiles::kCancel;
  int asked_ = 0;
};

void DesignFilesTest::initTestCase() {
  // The list of recent designs goes to a scratch configuration, not the user's.
  dir_ = std::make_unique<QTemporaryDir>();
  qputenv("XDG_CONFIG_HOME", dir_->filePath("config").toUtf8());
  QApplication::setOrganizationName("planetary-test");
}

void DesignFilesTest::init() {
  MakeUnderMainWindow();
  WatchBoxes();
  DesignFiles::Dialogs dialogs;
  dialogs.askPath = [this](QWidget*, bool, const QString&) { return nextPath_; };
  dialogs.askSave = [this](QWidget*, const QString&) {
    ++asked_;
    return answer_;
  };
  files_ = std::make_unique<DesignFiles>(*main_, *form_, dialogs);
  asked_ = 0;
  main_->show();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
}

void DesignFilesTest::cleanup() {
  files_.reset();
  CloseWindows();
}

Seen DesignFilesTest::Look() {
  Seen seen;
  for (int i = 1; i <= 10; ++i) {
    seen.main << Child<QLineEdit>(main_.get(), qPrintable(QString("Edit%1").arg(i)))->text();
  }
  seen.main << Child<QLabel>(main_.get(), "Label4")->text();
  for (QRadioButton* item : main_->findChildren<QRadioButton*>()) {
    if (item->isChecked()) seen.main << item->objectName();
  }
  for (int i = 1; i <= 18; ++i) {
    bool number = false;
    seen.inputs << Child<QLineEdit>(qPrintable(QString("Edit%1").arg(i)))->text().toDouble(&number);
    if (!number) seen.inputs.back() = std::nan("");
  }
  for (const char* label :
       {"Label28", "Label30", "Label32", "Label34", "Label36", "Label38", "Label49", "Label59"}) {
    seen.design << Child<QLabel>(label)->text();
  }
  // Inside its frame, which is 1 pixel wide at the very first drawing and 2 after it.
  const QImage& sketch = form_->SketchBitmap();
  seen.sketch = sketch.copy(2, 2, sketch.width() - 4, sketch.height() - 4);
  seen.sheet = form_->DataSheet() != nullptr ? form_->DataSheet()->SheetText() : QString();
  return seen;
}

void DesignFilesTest::TypeInMain(const char* field, const QString& text) {
  main_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(main_.get()));
  auto* edit = Child<QLineEdit>(main_.get(), field);
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void DesignFilesTest::TypeInSheet(int field, const QString& text) {
  planetary::DataSheetWindow* sheet = form_->DataSheet();
  sheet->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(sheet));
  auto* edit = Child<QLineEdit>(sheet, qPrintable(QString("Field%1").arg(field)));
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void DesignFilesTest::savedDesignOpensAsItWasSaved() {
  // The main window: carrier blocked (version 5, u = 3), 55 kW at the sun.
  QTest::mouseClick(Child<QRadioButton>(main_.get(), "RadioGroup1Item2"), Qt::LeftButton, {},
                    QPoint(8, 8));
  TypeInMain("Edit1", "55");
  // The design window: module 2, shifts 0 … 0.2 in steps of 0.1, a search, a shifted set.
  QVERIFY(ShowDesignWindow());
  Type(8, "2");
  Type(12, "0.1");
  Type(14, "0.2");
  Type(16, "0.2");
  QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(60000));
  QTRY_VERIFY(List()->model()->rowCount() > 3);
  Select(3);
  // The data sheet with a face width of its own.
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QVERIFY(form_->DataSheet() != nullptr);
  TypeInSheet(0, "25");
  const Seen saved = Look();
  QVERIFY(saved.sheet.contains("Face width b\t25\tmm"));

  nextPath_ = File("stage one.planetary");
  QVERIFY(files_->SaveAs());
  QVERIFY(QFile::exists(nextPath_));
  QCOMPARE(main_->DesignName(), QString("stage one"));
  // The printed data sheet's title block names the design too.
  QCOMPARE(form_->DataSheet()->DesignName(), QString("stage one"));
  QVERIFY(main_->windowTitle().endsWith(" \u2014 stage one[*]"));
  QVERIFY(!main_->isWindowModified());

  // Everything changed: the sheet's input, the design's inputs and list, the main window.
  TypeInSheet(0, "30");
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  Type(8, "3");
  Type(1, "5");
  QTest::mouseClick(Child<QPushButton>("Button4"), Qt::LeftButton);  // "Erase"
  QTest::mouseClick(Child<QRadioButton>(main_.get(), "RadioGroup1Item3"), Qt::LeftButton, {},
                    QPoint(8, 8));
  TypeInMain("Edit4", "9000");
  QVERIFY(main_->isWindowModified());
  QVERIFY(!(Look() == saved));

  QVERIFY(files_->Open(nextPath_));
  const Seen opened = Look();
  QCOMPARE(opened.main, saved.main);
  QCOMPARE(opened.inputs, saved.inputs);
  QCOMPARE(opened.design, saved.design);
  QVERIFY(opened.sketch == saved.sketch);
  QCOMPARE(opened.sheet, saved.sheet);
  QVERIFY(!main_->isWindowModified());
  // The list is not kept: "Start" makes it again.
  QCOMPARE(List()->model()->rowCount(), 0);
  QCOMPARE(files_->RecentFiles().front(), QFileInfo(nextPath_).absoluteFilePath());
  QAction* recent = main_->findChild<QAction*>("RecentDesignsEntry");
  QVERIFY(recent->isEnabled());
  QCOMPARE(recent->menu()->actions().front()->text(), QString("stage one.planetary"));
}

void DesignFilesTest::damagedFileChangesNothing_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("fault");
  QTest::newRow("truncated") << QByteArray(
                                    "{\"format\": \"planetary-design\", \"formatVersion\": 1,")
                             << "The file is no JSON text: line 1, column 51: the text ends "
                                "inside an object.";
  QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n")
                            << "The file is no JSON text: line 1, "
                               "column 1: expected a value.";
  QTest::newRow("newer") << QByteArray("{\"format\": \"planetary-design\", \"formatVersion\": 9}")
                         << "The design was written by a newer version of the program (format "
                            "9; this one reads format 1).";
}

void DesignFilesTest::damagedFileChangesNothing() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, fault);
  TypeInMain("Edit1", "70");
  const Seen before = Look();
  const planetary::design_file::DesignDocument document = files_->Current();
  const QString path = File("damaged.planetary");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(contents);
  file.close();
  watch_->ReactivateAfterClosing(main_.get());
  QVERIFY(!files_->Open(path));
  const QList<BoxWatch::Box> boxes = watch_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].title, QString("  Error !"));
  QCOMPARE(boxes[0].text, "The design " + path + " cannot be opened.\n" + fault);
  QVERIFY(Look() == before);
  QVERIFY(files_->Current() == document);
  QCOMPARE(files_->Path(), QString());
  QCOMPARE(main_->windowTitle(), QString(planetary::TForm1::kCaption));
}

void DesignFilesTest::titleAndEndAskOnlyForUnsavedChangesOfAFile() {
  // No file involved: the program ends as it always did, without a question.
  TypeInMain("Edit1", "60");
  QVERIFY(files_->MayEnd());
  QCOMPARE(asked_, 0);

  nextPath_ = File("a.planetary");
  QVERIFY(files_->SaveAs());
  QVERIFY(files_->MayEnd());  // nothing unsaved
  QCOMPARE(asked_, 0);
  TypeInMain("Edit1", "61");
  QVERIFY(main_->isWindowModified());
  answer_ = DesignFiles::kCancel;
  QVERIFY(!files_->MayEnd());
  // The close box asks too, and a cancelled question keeps the window.
  QVERIFY(!main_->close());
  QVERIFY(main_->isVisible());
  QCOMPARE(asked_, 2);
  answer_ = DesignFiles::kDiscard;
  QVERIFY(files_->MayEnd());
  answer_ = DesignFiles::kSave;
  QVERIFY(files_->MayEnd());
  QVERIFY(!main_->isWindowModified());
  // Changed back to what is saved: nothing is unsaved.
  TypeInMain("Edit1", "62");
  TypeInMain("Edit1", "61");
  QVERIFY(!main_->isWindowModified());
}

void DesignFilesTest::shortcutsInEveryWindowAndTheMenu() {
  QStringList entries;
  for (QAction* action : main_->actions()) entries << action->text();
  QCOMPARE(entries, (QStringList{"Copy values", "Save design", "Save design as\u2026",
                                 "Open design\u2026", "Recent designs"}));
  QCOMPARE(main_->findChild<QAction*>("SaveDesign")->shortcut(), QKeySequence::Save);
  nextPath_ = File("b.planetary");
  // Ctrl+Shift+S in the design window saves, Ctrl+S in its data sheet saves again.
  QVERIFY(ShowDesignWindow());
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form_.get()));
  QTest::keyClick(List(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_VERIFY(QFile::exists(nextPath_));
  QCOMPARE(files_->Path(), QFileInfo(nextPath_).absoluteFilePath());
  QVERIFY(QFile::remove(nextPath_));
  QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(60000));
  QTRY_VERIFY(List()->model()->rowCount() > 0);
  Select(0);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QVERIFY(form_->DataSheet() != nullptr);
  form_->DataSheet()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_->DataSheet()));
  QTest::keyClick(Child<QLineEdit>(form_->DataSheet(), "Field0"), Qt::Key_S, Qt::ControlModifier);
  QTRY_VERIFY(QFile::exists(nextPath_));
}

QTEST_MAIN(DesignFilesTest)
#include "design_files_test.moc"
