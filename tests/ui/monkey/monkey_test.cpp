// A monkey test of both windows: from a fixed seed, thousands of random user actions — texts
// typed into fields and confirmed, clicks on radio items, check boxes and buttons, the design
// window opened, searches started, held up, resumed, erased and restarted, rows selected — and
// after every action a look at everything the windows show. MONKEY_SEED and MONKEY_ACTIONS
// choose the run; a failure prints the actions that led to it.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include "ui/design_window/solution_list_view.h"

#include "core/gear/gear_train.h"
#include "core/tooth_design/tooth_design.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

namespace planetary {
namespace {

// Texts a user may type: numbers the program takes, and everything near its limits.
const std::vector<QString> kTexts = {"",
                                     " ",
                                     "0",
                                     "-0",
                                     "1",
                                     "2",
                                     "3",
                                     "4",
                                     "5",
                                     "12",
                                     "100",
                                     "0.5",
                                     "0.25",
                                     "1.5",
                                     "2.0000001",
                                     "4.000",
                                     "1e308",
                                     "1e309",
                                     "-1e308",
                                     "1e-308",
                                     "1e-320",
                                     "1e999",
                                     "nan",
                                     "inf",
                                     "-inf",
                                     "12,5",
                                     "12 ",
                                     " 12",
                                     "0x7fffffff",
                                     "$FF",
                                     "x10",
                                     "2147483648",
                                     "-2147483648",
                                     "99999999999999999999999999",
                                     "3.0",
                                     "zqx",
                                     "1.2e1",
                                     ".5",
                                     "5.",
                                     "-5",
                                     "-1.5",
                                     "200",
                                     "201",
                                     "2000",
                                     "20",
                                     "40",
                                     "50.5",
                                     "0.05",
                                     "-0.1",
                                     "30",
                                     "90",
                                     "13000",
                                     "1e6",
                                     "0.0001",
                                     "abc"};

// Search parameters that keep a search short: fields of the design window with bounded values.
struct Bounded {
  const char* field;
  std::vector<QString> texts;
};
const std::vector<Bounded> kBoundedSearch = {
    {"Edit1", {"2", "3", "4", "5"}},  {"Edit2", {"5", "12", "20", "27"}},
    {"Edit3", {"15", "24", "30"}},    {"Edit4", {"5", "12", "20", "27"}},
    {"Edit5", {"15", "24", "30"}},    {"Edit6", {"60", "120", "200"}},
    {"Edit7", {"0", "1", "5", "20"}}, {"Edit12", {"0", "0.1", "0.25"}},
    {"Edit13", {"0", "-0.5"}},        {"Edit14", {"0", "0.5"}},
    {"Edit15", {"0", "-0.5"}},        {"Edit16", {"0", "0.5"}},
};

const QRegularExpression kNonNumber("\\b(nan|inf|infinity)\\b",
                                    QRegularExpression::CaseInsensitiveOption);
// The longest text the program writes: the largest double with three decimals and a prefix.
constexpr int kLongestText = 330;
// While an action runs, the windows must keep dispatching events: a modal window runs nested
// inside a click, and a search runs in steps of the event loop, but either lets the user act
// within this time (sanitizer builds included). The heartbeat is the timer that measures it.
constexpr qint64 kLongestGapMs = 1000;
constexpr int kHeartbeatMs = 10;

class Monkey : public QObject {
  Q_OBJECT
 public:
  Monkey(unsigned seed, int actions) : rng_(seed), left_(actions) {
    form1_ = std::make_unique<TForm1>(state_, [this] {
      form2_->exec();
      return form2_->Design().TakeHandOver();
    });
    form2_ = std::make_unique<TForm2>(state_, form1_.get(), [this] { ended_ = true; });
    connect(form1_.get(), &TForm1::stateChanged, form2_.get(), &TForm2::LoadChanged);
    heartbeat_.setTimerType(Qt::PreciseTimer);
    heartbeat_.setInterval(kHeartbeatMs);
    connect(&heartbeat_, &QTimer::timeout, this, [this] { Beat(); });
  }

  // Runs until every action is done and the windows are wound down; false on a fault.
  bool Run() {
    form1_->show();
    if (!QTest::qWaitForWindowExposed(form1_.get())) return Fail("main window not shown");
    Schedule();
    sinceBeat_.start();
    heartbeat_.start();
    QElapsedTimer clock;
    clock.start();
    while (!done_) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      if (clock.elapsed() > 600000) return Fail("the run did not end within 10 minutes");
    }
    return failure_.isEmpty();
  }

  const QString& Failure() const { return failure_; }
  const QStringList& Log() const { return log_; }
  int Performed() const { return performed_; }
  qint64 LongestGap() const { return longest_; }
  int Searches() const { return searches_; }

 private:
  // Records the first fault; the ticks then only wind the windows down.
  bool Fail(const QString& why) {
    if (failure_.isEmpty()) failure_ = why;
    return false;
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  // The next tick is a timer of its own: a Qt timer does not fire again while its own handler
  // runs, and actions run nested (a message box, the design window). A real timer,
  // not a posted call: posted events that arrive while an outer posted event is being handled
  // may wait for that handler to end, and a search started from it runs for seconds.
  void Schedule() {
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { Tick(); });
  }

  // The time since the previous beat is a time in which no event was dispatched; it counts
  // when an action ran during it.
  void Beat() {
    const qint64 gap = sinceBeat_.restart();
    if (depth_ > 0 || actionSinceBeat_) {
      longest_ = std::max(longest_, gap);
      if (gap > kLongestGapMs) {
        Fail(QString("no event was dispatched for %1 ms during action %2")
                 .arg(gap)
                 .arg(performed_ + 1));
      }
    }
    actionSinceBeat_ = depth_ > 0;
  }

  // One action, or one step of winding down once the actions are used up.
  void Tick() {
    const bool windingDown = left_ <= 0 || !failure_.isEmpty();
    if (windingDown && depth_ == 0 && !form2_->isVisible()) {
      done_ = true;
      return;
    }
    Schedule();
    ++depth_;
    actionSinceBeat_ = true;
    const QString action = windingDown ? WindDown() : Act();
    --depth_;
    if (action.isEmpty() || windingDown) return;
    --left_;
    ++performed_;
    log_ << QString("%1 %2   [depth %6, version %3, u %4, entered %5]")
                .arg(performed_)
                .arg(action)
                .arg(state_.Version)
                .arg(state_.Ratio, 0, 'g', 17)
                .arg(state_.RatioEntered, 0, 'g', 17)
                .arg(depth_ + 1);
    Inspect();
    if (searchClock_.isValid() && form2_->Design().SearchUnderWay() &&
        searchClock_.elapsed() > 3000 && !erasing_) {
      // A search that runs long must be stoppable: Erase, and it is over within a second.
      erasing_ = true;
      log_ << QString("%1 (search runs 3 s) Erase").arg(performed_);
      Click(Find<QAbstractButton>(form2_.get(), "Button4"));
    } else if (!form2_->Design().SearchUnderWay()) {
      searchClock_.invalidate();
      erasing_ = false;
    }
    if (erasing_ && searchClock_.isValid() && searchClock_.elapsed() > 5000) {
      Fail("a search went on for 2 s after Erase");
    }
  }

  QString Act() {
    if (QMessageBox* box = OpenBox()) {
      const QString text = box->text();
      Click(box->button(QMessageBox::Ok));
      return "message \"" + text + "\" closed";
    }
    // Offscreen, no window is active after a box closes, and an inactive window gets no focus
    // changes; a user's window would be active: activate it and act on the next tick.
    QWidget* top = form2_->isVisible() ? static_cast<QWidget*>(form2_.get()) : form1_.get();
    if (!top->isActiveWindow()) {
      top->activateWindow();
      return {};
    }
    if (form2_->isVisible()) return ActInDesignWindow();
    return ActInMainWindow();
  }

  // A message box that is shown. Test clicks reach widgets behind a modal box, which a user's
  // clicks never do, so the box is always answered first.
  static QMessageBox* OpenBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box != nullptr && box->isVisible()) return box;
    }
    return nullptr;
  }

  QString WindDown() {
    if (QMessageBox* box = OpenBox()) {
      Click(box->button(QMessageBox::Ok));
      return "message closed";
    }
    if (form2_->Design().SearchUnderWay()) {
      if (!form2_->Design().Running) Click(Find<QAbstractButton>(form2_.get(), "Button5"));
      Click(Find<QAbstractButton>(form2_.get(), "Button4"));
      return "Erase (winding down)";
    }
    if (form2_->isVisible()) {
      Click(Find<QAbstractButton>(form2_.get(), "Button2"));
      return "Back (winding down)";
    }
    return {};
  }

  QString ActInMainWindow() {
    QWidget* window = form1_.get();
    switch (Pick(10)) {
      case 0:
      case 1:
      case 2:
      case 3:
        return TypeInto(window, QString("Edit%1").arg(1 + Pick(10)), RandomText());
      case 4:
      case 5:
        return ClickOne(
            window, {"RadioGroup1Item0", "RadioGroup1Item1", "RadioGroup1Item2", "RadioGroup1Item3",
                     "RadioGroup2Item0", "RadioGroup2Item1", "RadioGroup2Item2"});
      case 6:
        return ClickOne(window, {"CheckBox1", "CheckBox2", "CheckBox3"});
      case 7:
        return ClickOne(window, {"Button2"});  // "Teeth number": the design window's showing
      default:
        return ClickOne(window, {"Button2", "RadioGroup1Item1"});
    }
  }

  QString ActInDesignWindow() {
    QWidget* window = form2_.get();
    const bool searching = form2_->Design().SearchUnderWay();
    switch (Pick(16)) {
      case 0:
      case 1:
      case 2:
        return TypeInto(window, QString("Edit%1").arg(1 + Pick(18)), RandomText());
      case 3:
      case 4: {
        const Bounded& b = kBoundedSearch[Pick(static_cast<int>(kBoundedSearch.size()))];
        return TypeInto(window, b.field, b.texts[Pick(static_cast<int>(b.texts.size()))]);
      }
      case 5:
      case 6:
        if (depth_ > 3) return ClickOne(window, {"Button5"});
        if (!searching) {
          ++searches_;
          searchClock_.start();
        }
        return ClickOne(window, {"Button1"}) + (searching ? " (during a search)" : "");
      case 7:
      case 8:
        return ClickOne(window, {"Button5"});
      case 9:
        return ClickOne(window, {"Button4"});
      case 10:
      case 11:
        return SelectRow();
      case 12:
        if (Chance(0.5)) return "idle";
        return ClickOne(window, {"Button2"});  // Back
      case 13:
        if (Chance(0.7)) return "idle";
        form2_->close();  // the close box
        return "close box";
      default:
        return "idle";
    }
  }

  QString RandomText() {
    if (Chance(0.1)) {
      QString digits;
      const int n = 1 + Pick(40);
      for (int i = 0; i < n; ++i) digits += QChar('0' + Pick(10));
      if (Chance(0.3)) digits.insert(Pick(n), '.');
      return digits;
    }
    return kTexts[Pick(static_cast<int>(kTexts.size()))];
  }

  // Types a text into a field of the window and confirms it with Enter or by leaving it.
  QString TypeInto(QWidget* window, const QString& name, const QString& text) {
    auto* field = Find<QLineEdit>(window, name);
    if (field == nullptr || !field->isVisible() || !field->isEnabled()) return "idle";
    field->setFocus(Qt::MouseFocusReason);  // the field left before runs its entry
    if (!field->hasFocus()) {
      // The field left before refused its value and took the focus back: as a user would,
      // type into that one instead.
      auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (focused == nullptr || focused->window() != window) return "focus to " + name + " refused";
      field = focused;
    }
    field->selectAll();
    if (!field->isReadOnly()) {
      field->del();
      QTest::keyClicks(field, text);
      typed_[field] = text;
    }
    const bool enter = Chance(0.5);
    if (enter) {
      QTest::keyClick(field, Qt::Key_Return);
    } else {
      QWidget* next = field->nextInFocusChain();
      if (next != nullptr) next->setFocus(Qt::TabFocusReason);
    }
    return QString("%1 \"%2\" %3").arg(field->objectName(), text, enter ? "Enter" : "Tab");
  }

  QString ClickOne(QWidget* window, const QStringList& names) {
    const QString name = names[Pick(static_cast<int>(names.size()))];
    auto* button = Find<QAbstractButton>(window, name);
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) return "idle";
    Click(button);
    return "click " + name;
  }

  QString SelectRow() {
    auto* list = Find<planetary::SolutionListView>(form2_.get(), "ListView1");
    const int rows = list->model()->rowCount();
    if (rows == 0) return "idle";
    const int row = Pick(rows);
    list->selectRow(row);
    list->scrollTo(list->model()->index(row, 0));
    if (Chance(0.5)) {
      list->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(list, Qt::Key_Return);
      return QString("row %1 Enter").arg(row);
    }
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    return QString("row %1 double click").arg(row);
  }

  void Click(QAbstractButton* button) {
    if (button == nullptr) return;
    if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) {
      // On the caption, where Qt takes a click on a short item.
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(24, button->height() / 2));
    } else {
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }

  template <typename T>
  static T* Find(QWidget* window, const QString& name) {
    return window->findChild<T*>(name);
  }

  // Everything the program shows and holds must be a number it can show.
  void Inspect() {
    const std::pair<const char*, double> values[] = {
        {"P1", state_.P1}, {"P2", state_.P2}, {"PU", state_.PU},      {"N1", state_.N1},
        {"N2", state_.N2}, {"NU", state_.NU}, {"NS", state_.NS},      {"T1", state_.T1},
        {"T2", state_.T2}, {"TU", state_.TU}, {"Ratio", state_.Ratio}};
    for (const auto& [name, value] : values) {
      if (!std::isfinite(value)) return void(Fail(QString("%1 is %2").arg(name).arg(value)));
    }
    for (QWidget* window :
         {static_cast<QWidget*>(form1_.get()), static_cast<QWidget*>(form2_.get())}) {
      for (QLabel* label : window->findChildren<QLabel*>())
        Check(label->objectName(), label->text());
      for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        const auto typed = typed_.find(field);
        if (typed != typed_.end() && typed->second == field->text()) continue;  // as typed
        Check(field->objectName(), field->text());
      }
    }
    auto* list = Find<planetary::SolutionListView>(form2_.get(), "ListView1");
    const QAbstractItemModel* model = list->model();
    const int rows = model->rowCount();
    for (int row : {0, rows / 2, rows - 1}) {
      if (row < 0 || row >= rows) continue;
      for (int column = 0; column < model->columnCount(); ++column) {
        Check(QString("ListView1 %1,%2").arg(row).arg(column),
              model->data(model->index(row, column)).toString());
      }
    }
    if (ended_) Fail("the design window's End ran without being clicked");
  }

  void Check(const QString& where, const QString& text) {
    if (kNonNumber.match(text).hasMatch()) Fail(where + " shows \"" + text + "\"");
    if (text.size() > kLongestText)
      Fail(where + QString(" shows a text of %1 characters").arg(text.size()));
  }

  std::mt19937 rng_;
  int left_;
  GearTrain state_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::map<const QLineEdit*, QString> typed_;  // the last text typed into each field
  QStringList log_;
  QString failure_;
  QElapsedTimer searchClock_;
  QTimer heartbeat_;
  QElapsedTimer sinceBeat_;
  int depth_ = 0;                 // ticks running nested inside a tick's action
  bool actionSinceBeat_ = false;  // an action ran since the last beat
  qint64 longest_ = 0;            // longest gap between dispatched events in an action [ms]
  int performed_ = 0;
  int searches_ = 0;
  bool erasing_ = false;
  bool ended_ = false;
  bool done_ = false;
};

}  // namespace

QtMessageHandler testHandler = nullptr;

class MonkeyTest : public QObject {
  Q_OBJECT
 private slots:
  // The offscreen platform warns at every window it cannot size from hints; thousands of
  // actions would bury the test's own output under it.
  void initTestCase() {
    testHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
          if (!text.contains("does not support propagateSizeHints"))
            testHandler(type, context, text);
        });
  }

  void randomActionsLeaveBothWindowsSound() {
    const unsigned seed = qEnvironmentVariableIsSet("MONKEY_SEED")
                              ? qEnvironmentVariableIntValue("MONKEY_SEED")
                              : 20261221u;
    const int actions = qEnvironmentVariableIsSet("MONKEY_ACTIONS")
                            ? qEnvironmentVariableIntValue("MONKEY_ACTIONS")
                            : 3000;
    Monkey monkey(seed, actions);
    const bool sound = monkey.Run();
    std::fprintf(stderr,
                 "monkey: seed %u, %d actions asked, %d performed, %d searches, longest gap "
                 "between events in an action %lld ms\n",
                 seed, actions, monkey.Performed(), monkey.Searches(), monkey.LongestGap());
    if (!sound || qEnvironmentVariableIsSet("MONKEY_LOG")) {
      // Straight to the error stream: Qt Test stops logging after a few thousand messages.
      for (const QString& line : monkey.Log()) std::fprintf(stderr, "%s\n", qPrintable(line));
    }
    QVERIFY2(sound, qPrintable(monkey.Failure()));
  }
};

}  // namespace planetary

QTEST_MAIN(planetary::MonkeyTest)
#include "monkey_test.moc"
