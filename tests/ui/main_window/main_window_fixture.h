#pragma once
// What the main-window suites share: a fresh window per test, a watch on modal boxes, the
// start texts and the checks of texts, visibility, enabling and read-only settings.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "main_window_driver.h"
#include "modal_box_watch.h"

extern const QString kRight;
extern const QString kLeft;
// The field texts right after start, once the window has painted.
extern const QStringList kStartTexts;
extern const QStringList kMemberFields;

// "LabelN=arrow" for the three arrow labels of each member whose arrow is given.
QStringList Arrows(const QString& one, const QString& two, const QString& carrier);
QStringList ArrowLabels(int member);

class MainWindowFixture : public QObject {
 protected:
  // Called from each suite's init and cleanup.
  void StartWindow();
  void StopWindow();

  void CheckTexts(const QStringList& expected);
  void CheckVisible(const QStringList& names, bool visible);
  void CheckEnabled(const QStringList& names, bool enabled);
  void CheckReadOnly(const QStringList& names, bool readOnly);
  void ClickAll(const QStringList& names);
  void ExpectOneBox(const QString& title, const QString& text);

  ModalBoxWatch watch_;
  std::unique_ptr<MainWindowDriver> window_;
};
