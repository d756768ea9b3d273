// Start-up time of the program to the first painted main window. Runs itself as a child
// process several times (so that each start is a cold process) and prints the median, the
// best and the worst of: process start to main(), to QApplication, to the windows built, to
// the end of the main window's first paint. Platform: QT_QPA_PLATFORM, offscreen if unset.

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/gear/gear_train.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

namespace {

long long Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The main window as the program builds it, reporting the end of its first paint.
class TimedForm : public planetary::TForm1 {
 public:
  TimedForm(planetary::GearTrain& state, long long mainAt, long long appAt)
      : TForm1(state, {}), mainAt_(mainAt), appAt_(appAt) {}
  long long builtAt = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    TForm1::paintEvent(event);
    if (reported_) return;
    reported_ = true;
    std::printf("%lld %lld %lld %lld\n", mainAt_, appAt_, builtAt, Now());
    std::fflush(stdout);
    std::_Exit(0);
  }

 private:
  long long mainAt_, appAt_;
  bool reported_ = false;
};

int RunOnce(int argc, char* argv[], long long mainAt) {
  QApplication app(argc, argv);
  const long long appAt = Now();
  planetary::GearTrain state;
  TimedForm form(state, mainAt, appAt);
  planetary::TForm2 design(state, &form);
  form.builtAt = Now();
  form.show();
  return QApplication::exec();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const long long mainAt = Now();
  if (argc > 1 && std::string_view(argv[1]) == "--once") return RunOnce(argc, argv, mainAt);

  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<double> toMain, toApp, toBuilt, toPaint;
  for (int run = 0; run < runs; ++run) {
    QProcess child;
    const long long spawnAt = Now();
    child.start(QCoreApplication::applicationFilePath(), {"--once"});
    if (!child.waitForFinished(30000)) return 1;
    long long at[4] = {};
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld %lld %lld", &at[0],
                    &at[1], &at[2], &at[3]) != 4) {
      return 1;
    }
    toMain.push_back((at[0] - spawnAt) / 1000.0);
    toApp.push_back((at[1] - spawnAt) / 1000.0);
    toBuilt.push_back((at[2] - spawnAt) / 1000.0);
    toPaint.push_back((at[3] - spawnAt) / 1000.0);
  }
  std::printf("main window start-up, %d runs, platform %s, ms from process start\n", runs,
              qgetenv("QT_QPA_PLATFORM").constData());
  const auto row = [](const char* what, const std::vector<double>& values) {
    std::printf("  %-32s median %7.1f  best %7.1f  worst %7.1f\n", what, Median(values),
                *std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end()));
  };
  row("main() entered", toMain);
  row("QApplication created", toApp);
  row("both windows built", toBuilt);
  row("first paint of the main window", toPaint);
  return 0;
}
