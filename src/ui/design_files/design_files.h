#pragma once
// Design files for the windows: "Save design" (Ctrl+S), "Save design as…" (Ctrl+Shift+S),
// "Open design…" (Ctrl+O) and "Recent designs", in the main window's menu and as shortcuts of
// every window; the open design's name and unsaved mark in the main window's title; the question
// before unsaved changes of an opened or saved design are lost.

#include <QObject>
#include <QString>
#include <functional>

#include "core/design_file/design_document.h"

class QAction;
class QMenu;
class QWidget;

namespace planetary {

class TForm1;
class TForm2;

class DesignFiles : public QObject {
 public:
  // What the user answers; tests give their own answers.
  struct Dialogs {
    // A file to save into or to open; empty when the user cancels.
    std::function<QString(QWidget* parent, bool save, const QString& suggested)> askPath;
    // Unsaved changes of the design `name`: kSave, kDiscard or kCancel.
    std::function<int(QWidget* parent, const QString& name)> askSave;
  };
  enum Answer { kSave, kDiscard, kCancel };

  DesignFiles(TForm1& main, TForm2& design, Dialogs dialogs = {});

  // Opens a design file; on a fault shows its message and changes nothing. True when opened.
  bool Open(const QString& path);
  bool Save();
  bool SaveAs();
  // True when the program may end: no design file is open, nothing is unsaved, or the user
  // saved or discarded the changes.
  bool MayEnd();

  // The open design file, empty while none is.
  QString Path() const { return path_; }
  // The design as the windows hold it now.
  design_file::DesignDocument Current() const;
  bool Modified() const;
  // The recently opened or saved files, most recent first.
  QStringList RecentFiles() const;

 private:
  bool SaveTo(const QString& path);
  void Adopt(const QString& path);
  void ShowName();
  void RememberRecent(const QString& path);
  void FillRecentMenu();
  QWidget* ActiveWindow() const;
  void ShowFault(const QString& text);

  TForm1& main_;
  TForm2& design_;
  Dialogs dialogs_;
  QString path_;
  design_file::DesignDocument saved_;  // as the open file holds it
  QMenu* recent_ = nullptr;
};

}  // namespace planetary
