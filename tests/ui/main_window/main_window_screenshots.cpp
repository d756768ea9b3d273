// Renders the main window in each blocked version, in differential mode and after a refused
// entry to PNG files, reaching each state by clicks and keys as a user would:
// main_window_screenshots <folder>.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/gear/gear_train.h"
#include "ui/main_window/t_form1.h"

namespace {

struct Shot {
  const char* file;
  std::vector<const char*> clicks;  // object names of the radio items to click, in order
  const char* field = nullptr;      // then typed into and entered, if given
  const char* text = nullptr;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const std::vector<Shot> shots = {
      {"main-v1.png", {"RadioGroup1Item0"}},
      {"main-v2.png", {"RadioGroup1Item0", "RadioGroup2Item2"}},
      {"main-v3.png", {}},
      {"main-v4.png", {"RadioGroup2Item2"}},
      {"main-v5.png", {"RadioGroup1Item2"}},
      {"main-v6.png", {"RadioGroup1Item2", "RadioGroup2Item1"}},
      {"main-differential.png", {"RadioGroup1Item3"}},
      {"main-refused.png", {}, "Edit1", "-1e308"},
  };
  // The message box of a refused entry is closed as the user would, with its OK button.
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  closer.start();
  for (const Shot& shot : shots) {
    planetary::GearTrain state;
    state.StartDesignWindow();
    planetary::TForm1 form(state, {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    for (const char* name : shot.clicks) {
      auto* item = form.findChild<QAbstractButton*>(name);
      if (item == nullptr) return 1;
      QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }
    if (shot.field != nullptr) {
      auto* field = form.findChild<QLineEdit*>(shot.field);
      if (field == nullptr) return 1;
      QTest::mouseClick(field, Qt::LeftButton);
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(field, shot.text);
      QTest::keyClick(field, Qt::Key_Return);
      form.repaint();
    }
    QTest::qWait(50);
    if (!form.grab().save(folder.filePath(shot.file))) return 1;
  }
  return 0;
}
