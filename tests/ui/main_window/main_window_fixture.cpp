// What the main-window suites share.

#include "main_window_fixture.h"

#include <QTest>
#include <QWidget>

const QString kRight = QString::fromUtf8("\u2192");
const QString kLeft = QString::fromUtf8("\u2190");

const QStringList kStartTexts = {"Edit1=80.00",  "Edit2=0.00",       "Edit3=80.00",
                                 "Edit4=13000",  "Edit5=  0",        "Edit6=3250",
                                 "Edit7=58.76",  "Edit8=176.29",     "Edit9=235.06",
                                 "Edit10=4.000", "Label4=Version 3", "Label49=n  = 9750"};

const QStringList kMemberFields = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                   "Edit6", "Edit7", "Edit8", "Edit9"};

namespace {

// The arrow labels of member 1, 2 and U (P, n and T rows).
const QStringList kArrows[3] = {{"Label8", "Label21", "Label35"},
                                {"Label6", "Label19", "Label33"},
                                {"Label7", "Label20", "Label34"}};

}  // namespace

QStringList Arrows(const QString& one, const QString& two, const QString& carrier) {
  QStringList texts;
  const QString arrows[3] = {one, two, carrier};
  for (int member = 0; member < 3; ++member) {
    if (arrows[member].isEmpty()) continue;
    for (const QString& label : kArrows[member]) texts << label + "=" + arrows[member];
  }
  return texts;
}

QStringList ArrowLabels(int member) {
  return kArrows[member];
}

void MainWindowFixture::StartWindow() {
  window_ = std::make_unique<MainWindowDriver>();
  watch_.ReactivateAfterClosing(&window_->Form());
  QVERIFY(window_->Start());
}

void MainWindowFixture::StopWindow() {
  watch_.ReactivateAfterClosing(nullptr);
  window_.reset();
  const QList<ModalBoxWatch::Box> boxes = watch_.Take();
  for (const ModalBoxWatch::Box& box : boxes) qWarning() << "unexpected box:" << box.text;
  QVERIFY2(boxes.isEmpty(), "a modal box appeared that the test did not expect");
}

void MainWindowFixture::CheckTexts(const QStringList& expected) {
  for (const QString& entry : expected) {
    const qsizetype split = entry.indexOf('=');
    const QString name = entry.left(split);
    QCOMPARE(QString(name + ": " + window_->Text(name)),
             QString(name + ": " + entry.mid(split + 1)));
  }
}

void MainWindowFixture::CheckVisible(const QStringList& names, bool visible) {
  for (const QString& name : names) {
    QWidget* control = window_->Control(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QVERIFY2(control->isVisible() == visible, qPrintable(name));
  }
}

void MainWindowFixture::CheckEnabled(const QStringList& names, bool enabled) {
  for (const QString& name : names) {
    QVERIFY2(window_->Control(name)->isEnabled() == enabled, qPrintable(name));
  }
}

void MainWindowFixture::CheckReadOnly(const QStringList& names, bool readOnly) {
  for (const QString& name : names) {
    QVERIFY2(window_->Field(name)->isReadOnly() == readOnly, qPrintable(name));
  }
}

void MainWindowFixture::ClickAll(const QStringList& names) {
  for (const QString& name : names) window_->Click(name);
}

void MainWindowFixture::ExpectOneBox(const QString& title, const QString& text) {
  const QList<ModalBoxWatch::Box> boxes = watch_.Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes.front().title, title);
  QCOMPARE(boxes.front().text, text);
  QVERIFY(boxes.front().okOnly);
}
