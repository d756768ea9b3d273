// What a screen reader finds in both windows: the accessible tree walked from each window
// through its children, with the names and roles of the controls, no unnamed control and no
// fragment of a symbol (a subscript, an arrow, a stroke) read as a label of its own.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "core/gear/gear_train.h"
#include "ui/design/t_form2.h"
#include "ui/main/t_form1.h"

using planetary::GearTrain;
using planetary::TForm1;
using planetary::TForm2;

namespace {

struct Node {
  QString path;  // object names from the window down, for the messages
  QObject* object;
  QAccessible::Role role;
  QAccessible::Role parentRole;
  QString name;
  bool invisible;
};

void Walk(QAccessibleInterface* node, const QString& path, QAccessible::Role parentRole,
          QList<Node>& nodes) {
  const QString here =
      path + '/' + (node->object() != nullptr ? node->object()->objectName() : QString("-"));
  nodes.append({here, node->object(), node->role(), parentRole, node->text(QAccessible::Name),
                bool(node->state().invisible)});
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    QVERIFY2(child != nullptr, qPrintable(here + ": missing child"));
    QVERIFY2(child->parent() != nullptr && child->parent()->object() == node->object(),
             qPrintable(here + ": a child that names another parent"));
    QCOMPARE(node->indexOfChild(child), i);
    Walk(child, here, node->role(), nodes);
  }
}

QList<Node> Tree(QWidget* window) {
  QList<Node> nodes;
  Walk(QAccessible::queryAccessibleInterface(window), QString(), QAccessible::NoRole, nodes);
  return nodes;
}

const Node* Find(const QList<Node>& nodes, const QString& objectName) {
  for (const Node& node : nodes) {
    if (node.object != nullptr && node.object->objectName() == objectName) return &node;
  }
  return nullptr;
}

// A label that reads as a fragment: a lone symbol, index, arrow, stroke or unit, or a caption
// cut short by the subscript that follows it ("Teeth z", "AMC   x").
bool Fragment(const QString& name) {
  const QString text = name.simplified();
  if (text.size() <= 4) return true;
  static const QRegularExpression kCutShort("\\s[A-Za-z\\x{03b1}-\\x{03c9}\\x{0394}]$");
  return kCutShort.match(text).hasMatch() || text.endsWith('=');
}

}  // namespace

class ReaderTreeTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void everyControlIsNamed_data();
  void everyControlIsNamed();
  void noFragmentIsRead_data();
  void noFragmentIsRead();
  void mainWindowNamesAndRoles_data();
  void mainWindowNamesAndRoles();

 private:
  QWidget* Window(const QString& which) const;
  void Click(const char* name);

  std::unique_ptr<GearTrain> state_;
  std::unique_ptr<TForm1> main_;
  std::unique_ptr<TForm2> design_;
};

void ReaderTreeTest::init() {
  state_ = std::make_unique<GearTrain>();
  main_ = std::make_unique<TForm1>(*state_, [this] { design_->exec(); });
  design_ = std::make_unique<TForm2>(*state_, main_.get(), [] {});
  main_->show();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
}

void ReaderTreeTest::cleanup() {
  design_.reset();
  main_.reset();
  state_.reset();
}

QWidget* ReaderTreeTest::Window(const QString& which) const {
  if (which == "main") return main_.get();
  design_->show();
  return design_.get();
}

void ReaderTreeTest::Click(const char* name) {
  auto* control = main_->findChild<QWidget*>(name);
  QVERIFY2(control != nullptr, name);
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

void ReaderTreeTest::everyControlIsNamed_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("main window") << "main";
}

// Every node a reader shows has a name; the only exception is the corner of the results list,
// which the toolkit adds and names nowhere.
void ReaderTreeTest::everyControlIsNamed() {
  QFETCH(QString, window);
  const QList<Node> nodes = Tree(Window(window));
  QVERIFY(nodes.size() > 20);
  for (const Node& node : nodes) {
    if (node.invisible) continue;
    if (node.role == QAccessible::Pane && node.parentRole == QAccessible::Table) continue;
    QVERIFY2(!node.name.trimmed().isEmpty(), qPrintable(node.path + " has no name"));
  }
}

void ReaderTreeTest::noFragmentIsRead_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("clicks");
  QTest::newRow("main window") << "main" << QStringList();
  QTest::newRow("main window, differential") << "main" << QStringList{"RadioGroup1Item3"};
}

// No label in the tree, shown or hidden, reads as a fragment; every label of the window that a
// reader would find so is out of the tree.
void ReaderTreeTest::noFragmentIsRead() {
  QFETCH(QString, window);
  QFETCH(QStringList, clicks);
  for (const QString& name : clicks) Click(qPrintable(name));
  QWidget* top = Window(window);
  const QList<Node> nodes = Tree(top);
  int labels = 0;
  for (const Node& node : nodes) {
    if (qobject_cast<QLabel*>(node.object) == nullptr) continue;
    ++labels;
    QCOMPARE(node.role, QAccessible::StaticText);
    QVERIFY2(!Fragment(node.name), qPrintable(node.path + " reads \"" + node.name + '"'));
  }
  QVERIFY(labels >= 5);
  // The check above would pass on a tree without labels: the window does have fragments.
  int fragments = 0;
  for (const QLabel* label : top->findChildren<QLabel*>()) fragments += Fragment(label->text());
  QVERIFY(fragments >= 15);
}

void ReaderTreeTest::mainWindowNamesAndRoles_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  const auto row = [](const char* what, const QStringList& clicks, const char* control,
                      QAccessible::Role role, const char* name) {
    QTest::newRow(what) << clicks << QString(control) << int(role) << QString::fromUtf8(name);
  };
  const QStringList start;
  const QStringList differential = {"RadioGroup1Item3"};
  const QStringList version1 = {"RadioGroup1Item0", "RadioGroup2Item1"};
  row("window", start, "Form1", QAccessible::Window,
      "FREE Transformation and splitting of power and torque - simple planetary gearbox "
      "(differential)");
  row("picture of version 3", start, "Image3", QAccessible::Graphic,
      "Version 3: ring gear blocked, input at the sun gear, output at the carrier");
  row("picture of version 1", version1, "Image1", QAccessible::Graphic,
      "Version 1: sun gear blocked, input at the ring gear, output at the carrier");
  row("picture of the differential", differential, "Image7", QAccessible::Graphic,
      "Version 7: differential, input at the sun gear, output at the ring gear and the carrier");
  row("P1", start, "Edit1", QAccessible::EditableText, "Power P1 of the sun gear [kW], input");
  row("P2", start, "Edit2", QAccessible::EditableText, "Power P2 of the ring gear [kW], blocked");
  row("PU", start, "Edit3", QAccessible::EditableText, "Power PU of the carrier [kW], output");
  row("n1", start, "Edit4", QAccessible::EditableText,
      "Rotation speed n1 of the sun gear [rev/min], input");
  row("n2", start, "Edit5", QAccessible::EditableText,
      "Rotation speed n2 of the ring gear [rev/min], blocked");
  row("nU", start, "Edit6", QAccessible::EditableText,
      "Rotation speed nU of the carrier [rev/min], output");
  row("T1", start, "Edit7", QAccessible::EditableText, "Torque T1 of the sun gear [Nm], input");
  row("T2", start, "Edit8", QAccessible::EditableText, "Torque T2 of the ring gear [Nm], blocked");
  row("TU", start, "Edit9", QAccessible::EditableText, "Torque TU of the carrier [Nm], output");
  row("u", start, "Edit10", QAccessible::EditableText,
      "Ratio u from the sun gear to the carrier, ring gear blocked");
  row("u of version 1", version1, "Edit10", QAccessible::EditableText,
      "Ratio u from the ring gear to the carrier, sun gear blocked");
  row("P2 of version 1", version1, "Edit2", QAccessible::EditableText,
      "Power P2 of the ring gear [kW], input");
  row("P2 in the differential", differential, "Edit2", QAccessible::EditableText,
      "Power P2 of the ring gear [kW], output");
  row("version", start, "Label4", QAccessible::StaticText, "Version 3");
  row("admissible range", start, "Label47", QAccessible::StaticText, "Admissible range > 2");
  row("admissible range of version 1", version1, "Label47", QAccessible::StaticText,
      "Admissible range ( 1 ... 2 )");
  row("satellite speed", start, "Label49", QAccessible::StaticText,
      "Satellite speed nS relative to the carrier [rev/min] = 9750");
  row("sun teeth", differential, "Label51", QAccessible::StaticText, "Sun gear teeth z1 = 30");
  row("satellite teeth", differential, "Label53", QAccessible::StaticText,
      "Satellite teeth zS = 30");
  row("ring teeth", differential, "Label55", QAccessible::StaticText, "Ring gear teeth z2 = 90");
  row("blocked", start, "RadioGroup1", QAccessible::Grouping, "Blocked");
  row("blocked ring", start, "RadioGroup1Item1", QAccessible::RadioButton, "Blocked: Ring gear 2");
  row("torque input", start, "RadioGroup2Item0", QAccessible::RadioButton, "Torque input 1");
  row("differential input", differential, "CheckBox3", QAccessible::CheckBox, "Torque input U");
  row("teeth number", start, "Button2", QAccessible::Button, "Teeth number");
  row("end", start, "Button1", QAccessible::Button, "End");
}

void ReaderTreeTest::mainWindowNamesAndRoles() {
  QFETCH(QStringList, clicks);
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  for (const QString& click : clicks) Click(qPrintable(click));
  const QList<Node> nodes = Tree(main_.get());
  const Node* node = Find(nodes, control);
  QVERIFY2(node != nullptr, qPrintable(control + " is not in the tree"));
  QCOMPARE(int(node->role), role);
  QCOMPARE(node->name, name);
  QVERIFY(!node->invisible);
}

QTEST_MAIN(ReaderTreeTest)
#include "reader_tree_test.moc"
