// What a screen reader finds in the main and design windows and the data sheet: the accessible
// tree walked from each window through its children, with the names and roles of the
// controls, no unnamed control, no hidden one, the children of every node in reading order,
// and no fragment of a symbol (a subscript, an arrow, a stroke) read as a label of its own.

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "design_window_fixture.h"
#include "ui/common/row_table_accessible.h"
#include "ui/data_sheet/data_sheet_window.h"

namespace {

struct Node {
  QString path;  // object names from the window down, for the messages
  QObject* object;
  QAccessible::Role role;
  QAccessible::Role parentRole;
  QString name;
  bool invisible;
  QRect rect;
  int parent;  // index of the parent node; -1 for the window
};

void Walk(QAccessibleInterface* node, const QString& path, QAccessible::Role parentRole, int parent,
          QList<Node>& nodes) {
  const QString here =
      path + '/' + (node->object() != nullptr ? node->object()->objectName() : QString("-"));
  const int index = static_cast<int>(nodes.size());
  nodes.append({here, node->object(), node->role(), parentRole, node->text(QAccessible::Name),
                bool(node->state().invisible), node->rect(), parent});
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    QVERIFY2(child != nullptr, qPrintable(here + ": missing child"));
    QVERIFY2(child->parent() != nullptr && child->parent()->object() == node->object(),
             qPrintable(here + ": a child that names another parent"));
    QCOMPARE(node->indexOfChild(child), i);
    Walk(child, here, node->role(), index, nodes);
  }
}

QList<Node> Tree(QWidget* window) {
  QList<Node> nodes;
  Walk(QAccessible::queryAccessibleInterface(window), QString(), QAccessible::NoRole, -1, nodes);
  return nodes;
}

const Node* Find(const QList<Node>& nodes, const QString& objectName) {
  for (const Node& node : nodes) {
    if (node.object != nullptr && node.object->objectName() == objectName) return &node;
  }
  return nullptr;
}

// What the toolkit lists though it is not on the screen: the choices of a closed combo box,
// which readers open from there, and the cells of a table scrolled out of its view, which
// readers reach through the table.
bool HiddenByTheToolkit(const QList<Node>& nodes, const Node& node) {
  if (node.parent < 0) return false;
  const QObject* parent = nodes[node.parent].object;
  if (node.parentRole == QAccessible::ComboBox) {
    const auto* box = qobject_cast<const QComboBox*>(parent);
    return box != nullptr && node.object == box->view() && !box->view()->isVisible();
  }
  if (node.role == QAccessible::Cell) {
    const auto* view = qobject_cast<const QAbstractItemView*>(parent);
    if (view == nullptr) return false;
    const QRect shown(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    return !shown.intersects(node.rect);
  }
  return false;
}

// A label that reads as a fragment: a lone symbol, index, arrow, stroke or unit, or a caption
// cut short by the subscript that follows it ("Teeth z", "AMC   x").
bool Fragment(const QString& name) {
  const QString text = name.simplified();
  if (text.size() <= 4) return true;
  static const QRegularExpression kCutShort("\\s[A-Za-z\\x{03b1}-\\x{03c9}\\x{0394}]$");
  return kCutShort.match(text).hasMatch() || text.endsWith('=');
}

// Reading order, top to bottom and left to right: `a` must come before `b` when it lies wholly
// above it, or wholly left of it on the same lines (overlapping by half the lower height).
bool MustReadBefore(const QRect& a, const QRect& b) {
  const bool above = a.y() + a.height() <= b.y();
  const int overlap = std::min(a.y() + a.height(), b.y() + b.height()) - std::max(a.y(), b.y());
  const bool sameLines = 2 * overlap >= std::min(a.height(), b.height());
  return above || (sameLines && a.x() + a.width() <= b.x());
}

// The direct children of the node at `parent`, in their order.
QList<const Node*> ChildrenOf(const QList<Node>& nodes, int parent) {
  QList<const Node*> children;
  for (const Node& node : nodes) {
    if (node.parent == parent) children << &node;
  }
  return children;
}

}  // namespace

class ReaderTreeTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { CloseWindows(); }

  void everyControlIsNamed_data();
  void everyControlIsNamed();
  void noHiddenControlIsInTheTree_data();
  void noHiddenControlIsInTheTree();
  void childrenComeInReadingOrder_data();
  void childrenComeInReadingOrder();
  void designWindowReadsTopToBottom();
  void dataSheetReadsTopToBottom();
  void noFragmentIsRead_data();
  void noFragmentIsRead();
  void mainWindowNamesAndRoles_data();
  void mainWindowNamesAndRoles();
  void designWindowNamesAndRoles_data();
  void designWindowNamesAndRoles();
  void selectionReadsNoneBeforeASelection();
  void listHeadersReadSpelledOut();
  void listCellsReadTheirTexts();
  void listCellIsFocusedOnlyWithTheList();
  void dataSheetTableReadsItsCellsOnce();
  void materialBoxesReadNameAndValue();

 private:
  QWidget* Window(const QString& which);
  void Click(const char* name);
  // Shows the design window, runs the default search (five rows) and selects its last row.
  void SearchAndSelect();
  // The cells of the list that read as focused, as "row,column".
  QStringList FocusedCells() const;
};

void ReaderTreeTest::init() {
  MakeUnderMainWindow();
  main_->show();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
}

QWidget* ReaderTreeTest::Window(const QString& which) {
  if (which == "main") return main_.get();
  form_->show();
  if (which == "design empty") return form_.get();
  // With rows and a selection, so that the list's cells and the group's values are there.
  if (List()->model()->rowCount() == 0) SearchAndSelect();
  if (which == "design") return form_.get();
  // The sheet of the selected set, opened by Ctrl+L.
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QWidget* sheet = form_->DataSheet();
  if (sheet == nullptr) qFatal("the data sheet did not open");
  if (!QTest::qWaitForWindowExposed(sheet)) qFatal("the data sheet is not shown");
  return sheet;
}

void ReaderTreeTest::SearchAndSelect() {
  QVERIFY(ShowDesignWindow());
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCoreApplication::processEvents();
  QCOMPARE(List()->model()->rowCount(), 5);
  Select(4, true);
}

QStringList ReaderTreeTest::FocusedCells() const {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(List());
  QStringList cells;
  for (int row = 0; row < table->tableInterface()->rowCount(); ++row) {
    for (int column = 0; column < table->tableInterface()->columnCount(); ++column) {
      if (table->tableInterface()->cellAt(row, column)->state().focused) {
        cells << QString("%1,%2").arg(row).arg(column);
      }
    }
  }
  return cells;
}

void ReaderTreeTest::Click(const char* name) {
  auto* control = main_->findChild<QWidget*>(name);
  QVERIFY2(control != nullptr, name);
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

void ReaderTreeTest::everyControlIsNamed_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("main window") << "main";
  QTest::newRow("design window") << "design";
  QTest::newRow("design window, nothing listed") << "design empty";
  QTest::newRow("data sheet") << "data sheet";
}

// Every node a reader shows has a name; the only exception is a table's cell that shows no
// text (the unit of a figure without one), which readers announce as blank.
void ReaderTreeTest::everyControlIsNamed() {
  QFETCH(QString, window);
  const QList<Node> nodes = Tree(Window(window));
  QVERIFY(nodes.size() > 20);
  for (const Node& node : nodes) {
    if (node.role == QAccessible::Cell && node.parent >= 0) {
      const auto* view = qobject_cast<const QAbstractItemView*>(nodes[node.parent].object);
      QVERIFY(view != nullptr);
      if (view->indexAt(view->viewport()->mapFromGlobal(node.rect.center()))
              .data()
              .toString()
              .isEmpty()) {
        continue;
      }
    }
    QVERIFY2(!node.name.trimmed().isEmpty(), qPrintable(node.path + " has no name"));
  }
}

void ReaderTreeTest::noHiddenControlIsInTheTree_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QStringList>("hidden");  // some of the window's hidden controls
  QTest::newRow("main window") << "main" << QStringList()
                               << QStringList{"Image1", "Image7", "Label51", "GroupBox1",
                                              "CheckBox1"};
  QTest::newRow("main window, differential")
      << "main" << QStringList{"RadioGroup1Item3"}
      << QStringList{"Image3", "RadioGroup2", "RadioGroup2Item0", "Edit10", "Button2"};
  QTest::newRow("design window") << "design" << QStringList()
                                 << QStringList{"CopyStatus", "ProgressBar1", "Label60"};
  QTest::newRow("design window, nothing listed")
      << "design empty" << QStringList()
      << QStringList{"CopyStatus", "ChecksWarning", "SelectionNotice", "ProgressBar1"};
  QTest::newRow("data sheet") << "data sheet" << QStringList() << QStringList{"NoSelection"};
}

// A hidden control is absent: no node reads as invisible, and the hidden ones are not found.
void ReaderTreeTest::noHiddenControlIsInTheTree() {
  QFETCH(QString, window);
  QFETCH(QStringList, clicks);
  QFETCH(QStringList, hidden);
  for (const QString& name : clicks) Click(qPrintable(name));
  QWidget* top = Window(window);
  const QList<Node> nodes = Tree(top);
  for (const Node& node : nodes) {
    if (HiddenByTheToolkit(nodes, node)) continue;
    QVERIFY2(!node.invisible, qPrintable(node.path + " reads as invisible"));
    if (const auto* widget = qobject_cast<const QWidget*>(node.object)) {
      QVERIFY2(widget->isVisible(), qPrintable(node.path + " is hidden"));
    }
  }
  for (const QString& name : hidden) {
    const QWidget* control = top->findChild<QWidget*>(name);
    QVERIFY2(control != nullptr && !control->isVisible(), qPrintable(name + " is shown"));
    QVERIFY2(Find(nodes, name) == nullptr, qPrintable(name + " is in the tree"));
  }
}

void ReaderTreeTest::childrenComeInReadingOrder_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("clicks");
  QTest::newRow("main window") << "main" << QStringList();
  QTest::newRow("main window, differential") << "main" << QStringList{"RadioGroup1Item3"};
  QTest::newRow("design window") << "design" << QStringList();
  QTest::newRow("design window, nothing listed") << "design empty" << QStringList();
  QTest::newRow("data sheet") << "data sheet" << QStringList();
}

// No child comes after one that lies wholly below it, or wholly right of it on its lines.
void ReaderTreeTest::childrenComeInReadingOrder() {
  QFETCH(QString, window);
  QFETCH(QStringList, clicks);
  for (const QString& name : clicks) Click(qPrintable(name));
  const QList<Node> nodes = Tree(Window(window));
  int ordered = 0;
  for (int parent = 0; parent < nodes.size(); ++parent) {
    const QList<const Node*> children = ChildrenOf(nodes, parent);
    for (qsizetype i = 0; i < children.size(); ++i) {
      for (qsizetype j = i + 1; j < children.size(); ++j) {
        QVERIFY2(!MustReadBefore(children[j]->rect, children[i]->rect),
                 qPrintable(children[j]->path + " reads after " + children[i]->path));
        ++ordered;
      }
    }
  }
  QVERIFY(ordered > 100);
}

// The window's controls as a reader meets them, worked out from their places: the three
// columns of fields line by line, the group and the buttons beside it ("Erase" stands higher
// than "Start", and their lines overlap by a third only), the sketch right of them all, then
// the notice of the selection, the count, the list and the buttons right of it.
void ReaderTreeTest::designWindowReadsTopToBottom() {
  const QList<Node> nodes = Tree(Window("design"));
  const Node* list = Find(nodes, "ListView1");
  QVERIFY(list != nullptr);
  QStringList order;
  for (const Node* child : ChildrenOf(nodes, list->parent)) order << child->object->objectName();
  QCOMPARE(order,
           QStringList({"Edit1",     "Edit7",     "Edit13",  "Edit2",   "Edit8",  "Edit14",
                        "Edit3",     "Edit9",     "Edit15",  "Edit4",   "Edit10", "Edit16",
                        "Edit5",     "Edit11",    "Edit17",  "Edit6",   "Edit12", "Edit18",
                        "GroupBox1", "Button4",   "Button1", "Button5", "Panel1", "SelectionNotice",
                        "Label39",   "ListView1", "Button2", "Button3"}));
}

// The sheet as a reader meets it, worked out from its grid: the note, the load case's row,
// each gear's material and its two limits, the factors four to a row, then the table; the
// captions beside them are out, and no control reads as one ("KA" is the caption's text, which
// a field without a name of its own would read). Without a set, the notice that says so
// comes first.
void ReaderTreeTest::dataSheetReadsTopToBottom() {
  QWidget* sheet = Window("data sheet");
  const auto childrenOf = [](const QList<Node>& nodes, const QString& name) {
    const Node* node = Find(nodes, name);
    return node != nullptr ? ChildrenOf(nodes, static_cast<int>(node - nodes.data()))
                           : QList<const Node*>();
  };
  const auto names = [](const QList<const Node*>& children) {
    QStringList order;
    for (const Node* child : children) order << child->object->objectName();
    return order;
  };
  QList<Node> nodes = Tree(sheet);
  QCOMPARE(names(childrenOf(nodes, "DataSheet")), QStringList{"SheetBody"});
  const QList<const Node*> body = childrenOf(nodes, "SheetBody");
  QCOMPARE(
      names(body),
      QStringList({"RatingNote", "State0",  "State1",  "State2",  "State3",  "Steel0",    "Field1",
                   "Field4",     "Steel1",  "Field2",  "Field5",  "Steel2",  "Field3",    "Field6",
                   "Field0",     "Field7",  "Field8",  "Field9",  "Field10", "Field11",   "Field12",
                   "Field13",    "Field14", "Field15", "Field16", "Field17", "Field18",   "Field19",
                   "Field20",    "Field21", "Field22", "Field23", "Field24", "SheetTable"}));
  for (const Node* child : body) {
    QVERIFY2(!Fragment(child->name), qPrintable(child->path + " reads \"" + child->name + '"'));
  }
  QTest::mouseClick(form_->findChild<QPushButton*>("Button4"), Qt::LeftButton);  // "Erase"
  nodes = Tree(sheet);
  QCOMPARE(names(childrenOf(nodes, "DataSheet")), QStringList({"NoSelection", "SheetBody"}));
}

void ReaderTreeTest::noFragmentIsRead_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("clicks");
  QTest::newRow("main window") << "main" << QStringList();
  QTest::newRow("main window, differential") << "main" << QStringList{"RadioGroup1Item3"};
  QTest::newRow("design window") << "design" << QStringList();
  QTest::newRow("design window, nothing listed") << "design empty" << QStringList();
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
    const bool notice = node.object->objectName() == "SelectionNotice";
    QCOMPARE(node.role, notice ? QAccessible::Notification : QAccessible::StaticText);
    QVERIFY2(!Fragment(node.name), qPrintable(node.path + " reads \"" + node.name + '"'));
  }
  QVERIFY(labels >= 3);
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

void ReaderTreeTest::designWindowNamesAndRoles_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  const auto row = [](const char* control, QAccessible::Role role, const char* name) {
    QTest::newRow(control) << QString(control) << int(role) << QString::fromUtf8(name);
  };
  row("Form2", QAccessible::Dialog,
      "Teeth number and an Addendum Modification Coefficient (AMC) design");
  row("Edit1", QAccessible::EditableText, "Number of satellites k");
  row("Edit2", QAccessible::EditableText, "Least teeth of the sun gear z1min");
  row("Edit9", QAccessible::EditableText, "Normal pressure angle \u03b1n [\u00b0]");
  row("Edit18", QAccessible::EditableText, "Most AMC of the ring gear x2max");
  row("Button1", QAccessible::Button, "Start");
  row("Button5", QAccessible::Button, "Hold up");
  row("ListView1", QAccessible::Table, "Results");
  row("PaintBox1", QAccessible::Graphic, "Sketch of the selected gearbox");
  row("GroupBox1", QAccessible::Grouping, "Selected solution");
  row("Label28", QAccessible::StaticText, "Sun gear teeth z1 = 30");
  row("Label30", QAccessible::StaticText, "Satellite teeth zS = 30");
  row("Label32", QAccessible::StaticText, "Ring gear teeth z2 = 90");
  row("Label34", QAccessible::StaticText, "Sun gear AMC x1 = 0.000");
  row("Label36", QAccessible::StaticText, "Satellite AMC xS = 0.000");
  row("Label38", QAccessible::StaticText, "Ring gear AMC x2 = 0.000");
  row("Label49", QAccessible::StaticText, "Ratio u = 4.000");
  row("Label59", QAccessible::StaticText, "Working centre distance aw [mm] = 30.000");
  row("Label39", QAccessible::StaticText, "Results of solving, number of found solutions: 5");
}

void ReaderTreeTest::designWindowNamesAndRoles() {
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  const QList<Node> nodes = Tree(Window("design"));
  const Node* node = Find(nodes, control);
  QVERIFY2(node != nullptr, qPrintable(control + " is not in the tree"));
  QCOMPARE(int(node->role), role);
  QCOMPARE(node->name, name);
  QVERIFY(!node->invisible);
}

void ReaderTreeTest::selectionReadsNoneBeforeASelection() {
  const QList<Node> nodes = Tree(Window("design empty"));
  const std::pair<const char*, const char*> values[] = {
      {"Label28", "Sun gear teeth z1: none"},
      {"Label38", "Ring gear AMC x2: none"},
      {"Label49", "Ratio u: none"},
      {"Label39", "Results of solving, number of found solutions"}};
  for (const auto& [control, name] : values) {
    const Node* node = Find(nodes, control);
    QVERIFY2(node != nullptr, control);
    QCOMPARE(node->name, QString(name));
  }
}

// Readers get the columns spelled out, with the shown names without their padding as the
// headers' descriptions; the list still shows the padded names.
void ReaderTreeTest::listHeadersReadSpelledOut() {
  const QList<Node> nodes = Tree(Window("design"));
  QStringList headers;
  for (const Node& node : nodes) {
    if (node.role == QAccessible::ColumnHeader) headers << node.name;
  }
  QCOMPARE(headers, QStringList({"sun gear teeth z1", "satellite teeth zS", "ring gear teeth z2",
                                 "sun gear AMC x1", "satellite AMC xS", "ring gear AMC x2",
                                 "tip clearance between satellites [mm]", "ratio deviation D [%]",
                                 "working centre distance aw [mm]"}));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(List());
  QStringList shown;
  for (int column = 0; column < 9; ++column) {
    shown << table->child(column)->text(QAccessible::Description);
    QCOMPARE(table->tableInterface()->columnDescription(column), headers[column]);
  }
  QCOMPARE(shown, QStringList({"z1", "zs", "z2", "x1", "xs", "x2", "gap", "D [%]", "aw"}));
  const QAbstractItemModel* model = List()->model();
  QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("     z1  "));
  QCOMPARE(model->headerData(7, Qt::Horizontal).toString(), QString("   D [%]"));
}

void ReaderTreeTest::listCellsReadTheirTexts() {
  Window("design");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(List());
  const QAbstractItemModel* model = List()->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
      QCOMPARE(cell->role(), QAccessible::Cell);
      QCOMPARE(cell->text(QAccessible::Name), model->index(row, column).data().toString());
    }
  }
}

// The current row reads as focused while the list has the focus only, and is the current one
// again when the focus comes back.
void ReaderTreeTest::listCellIsFocusedOnlyWithTheList() {
  Window("design");
  planetary::SolutionListView* list = List();
  QVERIFY(list->hasFocus());
  QCOMPARE(FocusedCells(), QStringList{"4,1"});
  QTest::mouseClick(form_->findChild<QLineEdit*>("Edit1"), Qt::LeftButton);
  QVERIFY(!list->hasFocus());
  QCOMPARE(FocusedCells(), QStringList());
  QVERIFY(!QAccessible::queryAccessibleInterface(list)->state().focused);
  // The selection stays while the focus is away.
  QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
  QCOMPARE(list->selectionModel()->selectedRows().front().row(), 4);
  list->setFocus(Qt::TabFocusReason);
  QCOMPARE(FocusedCells(), QStringList{"4,1"});
  QTest::keyClick(list, Qt::Key_Up);
  QCOMPARE(list->selectionModel()->selectedRows().front().row(), 3);
}

// The sheet's table: its three column headers and its cells, no row headers and no corner; a
// row reads whole in its first cell, its value and unit beside it as they stand, so that a
// reader walking along a row does not hear the sentence three times.
void ReaderTreeTest::dataSheetTableReadsItsCellsOnce() {
  QWidget* sheet = Window("data sheet");
  auto* table = sheet->findChild<QTableView*>("SheetTable");
  QVERIFY(table != nullptr);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(table);
  QCOMPARE(read->role(), QAccessible::Table);
  QAccessibleTableInterface* cells = read->tableInterface();
  const QAbstractItemModel* model = table->model();
  const int rows = model->rowCount();
  QVERIFY(rows > 100);
  QCOMPARE(cells->rowCount(), rows);
  QCOMPARE(cells->columnCount(), 3);
  QCOMPARE(read->childCount(), 3 * (rows + 1));
  QStringList headers;
  for (int i = 0; i < read->childCount(); ++i) {
    const QAccessible::Role role = read->child(i)->role();
    QVERIFY2(role == (i < 3 ? QAccessible::ColumnHeader : QAccessible::Cell),
             qPrintable(QString("child %1").arg(i)));
    if (i < 3) headers << read->child(i)->text(QAccessible::Name);
  }
  QCOMPARE(headers, QStringList({"Name", "Value", "Unit"}));
  int whole = 0;
  for (int row = 0; row < rows; ++row) {
    const QString name = model->index(row, 0).data().toString();
    const QString value = model->index(row, 1).data().toString();
    const QString unit = model->index(row, 2).data().toString();
    const QString first = cells->cellAt(row, 0)->text(QAccessible::Name);
    QVERIFY2(first.contains(name), qPrintable(first));
    if (!value.isEmpty()) {
      QVERIFY2(first.endsWith(" = " + value + (unit.isEmpty() ? "" : " " + unit)),
               qPrintable(first));
      ++whole;
    }
    QCOMPARE(cells->cellAt(row, 1)->text(QAccessible::Name), value);
    QCOMPARE(cells->cellAt(row, 2)->text(QAccessible::Name), unit);
    QCOMPARE(cells->cellAt(row, 1)->tableCellInterface()->columnHeaderCells().front()->text(
                 QAccessible::Name),
             QString("Value"));
  }
  QVERIFY(whole > 100);
  // The current cell, reached by the keys, is the one a reader is told of; the focus event
  // names it by the same place among the children. (The sheet made active as a click makes
  // it: the offscreen platform keeps the modal design window the active one by itself.)
  QApplication::setActiveWindow(sheet);
  table->setFocus(Qt::TabFocusReason);
  QVERIFY(table->hasFocus());
  table->setCurrentIndex(model->index(6, 1));
  QTest::keyClick(table, Qt::Key_Down);
  QCOMPARE(table->currentIndex(), model->index(7, 1));
  QCOMPARE(read->focusChild(), cells->cellAt(7, 1));
  QCOMPARE(read->indexOfChild(read->focusChild()), planetary::RowTableChild(7, 1, 3));
  QCOMPARE(read->child(planetary::RowTableChild(7, 1, 3)), cells->cellAt(7, 1));
}

// The three steels read as their boxes' names with the chosen steel as value, not as the
// chosen steel alone.
void ReaderTreeTest::materialBoxesReadNameAndValue() {
  QWidget* sheet = Window("data sheet");
  const char* const names[] = {"Material of the sun gear", "Material of the satellite",
                               "Material of the ring gear"};
  for (int gear = 0; gear < 3; ++gear) {
    auto* box = sheet->findChild<QComboBox*>(QString("Steel%1").arg(gear));
    QVERIFY(box != nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(read->role(), QAccessible::ComboBox);
    QCOMPARE(read->text(QAccessible::Name), QString(names[gear]));
    QCOMPARE(read->text(QAccessible::Value), box->currentText());
    QVERIFY(box->currentText().contains("steel"));
    QCOMPARE(read->childCount(), 1);
    QCOMPARE(read->child(0)->object(), box->view());
    QVERIFY(read->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
  }
}

QTEST_MAIN(ReaderTreeTest)
#include "reader_tree_test.moc"
