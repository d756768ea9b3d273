#pragma once
// What the suites of the design window share: the window made fresh for each test, alone or
// under a main window, a watch on message boxes, and the user's gestures on its fields, its
// results list and its context menus.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "box_watch.h"
#include "core/gear/gear_train.h"
#include "ui/design_window/solution_list_view.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

class DesignWindowFixture : public QObject {
 protected:
  // From each suite's init and cleanup.
  // The design window alone over the state of a started main window, watched, shown and active.
  void OpenDesignWindow();
  // The design window of a main window whose "Teeth number" shows it modally; neither is shown.
  void MakeUnderMainWindow(std::function<void()> endProgram = [] {});
  // From here on message boxes are closed and recorded, the design window activated after each.
  void WatchBoxes();
  // Closes the windows; fails on a box that the test did not take or a window left modal.
  void CloseWindows();

  // Shows the design window (not modally) and waits until it is active.
  bool ShowDesignWindow();

  template <typename T>
  static T* Child(const QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(name);
    if (child == nullptr) qFatal("no control %s", name);
    return child;
  }
  template <typename T>
  T* Child(const char* name) const {
    return Child<T>(form_.get(), name);
  }
  planetary::SolutionListView* List() const;
  // Clicks into the field EditN, replaces its text and presses `key` (Enter or Tab).
  void Type(int field, const QString& text, Qt::Key key = Qt::Key_Return);
  // Clicks the row, then double-clicks it or presses Enter: it becomes the selected set.
  void Select(int row, bool byEnter = false);
  // Opens the widget's context menu and chooses `entry` if it is enabled; returns the menu's
  // entries, the disabled ones marked " (disabled)".
  QStringList ChooseFromMenu(QWidget* widget, const QString& entry);
  // The shown window of a row's checks (Shift+F1), or null.
  static QWidget* ChecksWindow();

  std::unique_ptr<planetary::GearTrain> state_;
  std::unique_ptr<planetary::TForm1> main_;
  std::unique_ptr<planetary::TForm2> form_;
  std::unique_ptr<BoxWatch> watch_;
};
