// Renders the main window in each blocked version and in differential mode to PNG files,
// reaching each arrangement by clicks as a user would: main_window_screenshots <folder>.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>

#include "core/gear/gear_train.h"
#include "ui/main/t_form1.h"

namespace {

struct Shot {
  const char* file;
  std::vector<const char*> clicks;  // object names of the radio items to click, in order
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
  };
  for (const Shot& shot : shots) {
    planetary::GearTrain state;
    state.StartDesignWindow();
    planetary::TForm1 form(state, [] {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    for (const char* name : shot.clicks) {
      auto* item = form.findChild<QAbstractButton*>(name);
      if (item == nullptr) return 1;
      QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }
    QTest::qWait(50);
    if (!form.grab().save(folder.filePath(shot.file))) return 1;
  }
  return 0;
}
