// The program's windows under whatever address-space limit the caller set (ulimit -v): a
// search with a step of 1e-300 is refused with a message; a search with a step of 1e-12 over
// x1 from -0.5 to 1 (10^13 evaluations, most of them rows) and a search that would list
// hundreds of millions of rows each stop when the list is full, and erasing the list gives the
// memory back. Prints what happened; exit code 0 when both searches stopped on a full list
// and nothing crashed. Run by ctest under a 3 GiB limit. Usage: design_window_memory_probe [PNG of
// the full list]

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include <unistd.h>

#include "core/gear/gear_train.h"
#include "core/tooth_design/memory_budget.h"
#include "ui/design_window/t_form2.h"

namespace {

long long ResidentMegabytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? (fields[1].toLongLong() * sysconf(_SC_PAGESIZE)) >> 20 : -1;
}

void Type(planetary::TForm2& form, int field, const char* text) {
  auto* edit = form.findChild<QLineEdit*>(QString("Edit%1").arg(field));
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::TForm2 form(state);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  auto* start = form.findChild<QPushButton*>("Button1");
  auto* status = form.findChild<QLabel*>("Label39");
  std::printf("list budget %llu MB, resident %lld MB\n",
              static_cast<unsigned long long>(planetary::ListMemoryBudget() >> 20),
              ResidentMegabytes());

  // The step of 1e-300 on x1 and xS from 0 to 0.5: refused, the message box closed by "OK".
  const std::pair<int, const char*> tiny[] = {
      {12, "1e-300"}, {13, "0"}, {14, "0.5"}, {15, "0"}, {16, "0.5"}};
  for (const auto& [field, text] : tiny) Type(form, field, text);
  QString refusal;
  QTimer::singleShot(0, &form, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      refusal = box->text();
      box->accept();
    }
  });
  QTest::mouseClick(start, Qt::LeftButton);
  std::printf("step 1e-300: %s\n", qPrintable(refusal));

  // With xS = 0.5, z1 = zS = 27 and z2 = 81 take x2 = -x1 - 1: listed from x1 = -0.5 on,
  // 1e-12 apart.
  const std::pair<int, const char*> fine[] = {
      {12, "1e-12"}, {13, "-0.5"}, {14, "1"}, {15, "0.5"}, {16, "0.5"}};
  for (const auto& [field, text] : fine) Type(form, field, text);
  QTest::mouseClick(start, Qt::LeftButton);
  if (!form.WaitForSearch(600000)) return 1;
  const std::size_t fineRows = form.Design().SolutionRows();
  const QString fineStatus = status->text();
  const bool fineFull = form.Design().ListFull();
  const long long fineResident = ResidentMegabytes();
  QTest::mouseClick(form.findChild<QPushButton*>("Button4"), Qt::LeftButton);
  QCoreApplication::processEvents();
  std::printf("step 1e-12: stopped at %zu rows: \"%s\", resident %lld MB, after Erase %lld MB\n",
              fineRows, qPrintable(fineStatus), fineResident, ResidentMegabytes());

  // About 5·10⁸ rows if the list could hold them.
  const std::pair<int, const char*> large[] = {
      {2, "5"},      {3, "60"},    {4, "5"},  {5, "60"},    {6, "300"}, {7, "5"},
      {12, "0.002"}, {13, "-0.5"}, {14, "1"}, {15, "-0.5"}, {16, "1"}};
  for (const auto& [field, text] : large) Type(form, field, text);
  QTest::mouseClick(start, Qt::LeftButton);
  if (!form.WaitForSearch(600000)) return 1;
  const std::size_t rows = form.Design().SolutionRows();
  const QString full = status->text();
  const long long fullResident = ResidentMegabytes();
  if (argc > 1) form.grab().save(QString::fromLocal8Bit(argv[1]));
  QTest::mouseClick(form.findChild<QPushButton*>("Button4"), Qt::LeftButton);
  QCoreApplication::processEvents();
  std::printf("stopped at %zu rows: \"%s\", resident %lld MB, after Erase %lld MB\n", rows,
              qPrintable(full), fullResident, ResidentMegabytes());
  const bool ok = !refusal.isEmpty() && fineFull && fineRows > 1000000 &&
                  fineStatus == QString("The list is full: %1 solutions").arg(fineRows) &&
                  form.Design().ListFull() && rows > 1000000 &&
                  full == QString("The list is full: %1 solutions").arg(rows);
  return ok ? 0 : 1;
}
