// The design files of the windows.

#include "ui/design_files/design_files.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <variant>

#include "core/design_file/design_file_io.h"
#include "core/gear/user_messages.h"
#include "ui/common/classic_controls.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

namespace planetary {
namespace {

constexpr int kMostRecent = 8;
const char* const kRecentKey = "recentDesigns";
const char* const kFilter = "Planetary designs (*.planetary);;All files (*)";

QString AskPath(QWidget* parent, bool save, const QString& suggested) {
  if (save) {
    QString path = QFileDialog::getSaveFileName(parent, "Save design", suggested, kFilter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += ".planetary";
    return path;
  }
  return QFileDialog::getOpenFileName(parent, "Open design", suggested, kFilter);
}

int AskSave(QWidget* parent, const QString& name) {
  QMessageBox box(QMessageBox::Question, "Unsaved changes",
                  "The design \u201c" + name + "\u201d has changes that are not saved.",
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setInformativeText("Save them before the program ends?");
  box.setDefaultButton(QMessageBox::Save);
  const int answer = box.exec();
  if (answer == QMessageBox::Save) return DesignFiles::kSave;
  if (answer == QMessageBox::Discard) return DesignFiles::kDiscard;
  return DesignFiles::kCancel;
}

}  // namespace

DesignFiles::DesignFiles(TForm1& main, TForm2& design, Dialogs dialogs)
    : QObject(&main), main_(main), design_(design), dialogs_(std::move(dialogs)) {
  if (!dialogs_.askPath) dialogs_.askPath = AskPath;
  if (!dialogs_.askSave) dialogs_.askSave = AskSave;

  const auto make = [this](const char* name, const QString& text, const QKeySequence& keys,
                           auto run) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, run);
    return action;
  };
  QAction* save = make("SaveDesign", "Save design", QKeySequence::Save, [this] { Save(); });
  QAction* saveAs = make("SaveDesignAs", "Save design as\u2026",
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAs(); });
  QAction* open = make("OpenDesign", "Open design\u2026", QKeySequence::Open, [this] {
    const QString path = dialogs_.askPath(ActiveWindow(), false, QFileInfo(path_).path());
    if (!path.isEmpty()) Open(path);
  });
  recent_ = new QMenu("Recent designs", &main_);
  recent_->setObjectName("RecentDesigns");
  connect(recent_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  QAction* recent = recent_->menuAction();
  recent->setObjectName("RecentDesignsEntry");
  FillRecentMenu();

  main_.AddFileActions({save, saveAs, open, recent});
  design_.AddWindowActions({save, saveAs, open});
  main_.SetMayEnd([this] { return MayEnd(); });
  design_.SetMayEnd([this] { return MayEnd(); });
  connect(&main_, &TForm1::stateChanged, this, [this] { ShowName(); });
  connect(&design_, &TForm2::changed, this, [this] { ShowName(); });
  saved_ = Current();
}

design_file::DesignDocument DesignFiles::Current() const {
  design_file::DesignDocument d;
  d.main = main_.State();
  d.inputs = design_.Design().Inputs;
  d.selection = design_.Design().SavedSelected();
  d.sheet = design_.SheetInputs();
  return d;
}

bool DesignFiles::Modified() const {
  return !path_.isEmpty() && !(Current() == saved_);
}

QWidget* DesignFiles::ActiveWindow() const {
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active : &main_;
}

void DesignFiles::ShowFault(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, FromUtf8(kErrorTitle), text, QMessageBox::Ok,
                  ActiveWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool DesignFiles::Open(const QString& path) {
  const std::variant<design_file::DesignDocument, std::string> read =
      design_file::OpenDesign(path.toStdString());
  if (const std::string* fault = std::get_if<std::string>(&read)) {
    ShowFault("The design " + path + " cannot be opened.\n" + FromUtf8(*fault));
    return false;
  }
  const design_file::DesignDocument& d = std::get<design_file::DesignDocument>(read);
  main_.RestoreState(d.main);
  design_.RestoreDesign(d.inputs, d.selection, d.sheet);
  Adopt(path);
  return true;
}

bool DesignFiles::Save() {
  if (path_.isEmpty()) return SaveAs();
  return SaveTo(path_);
}

bool DesignFiles::SaveAs() {
  const QString suggested = path_.isEmpty() ? QString("design.planetary") : path_;
  const QString path = dialogs_.askPath(ActiveWindow(), true, suggested);
  if (path.isEmpty()) return false;
  return SaveTo(path);
}

bool DesignFiles::SaveTo(const QString& path) {
  if (const std::optional<std::string> fault =
          design_file::SaveDesign(path.toStdString(), Current())) {
    ShowFault("The design cannot be saved.\n" + FromUtf8(*fault));
    return false;
  }
  Adopt(path);
  return true;
}

void DesignFiles::Adopt(const QString& path) {
  path_ = QFileInfo(path).absoluteFilePath();
  saved_ = Current();
  RememberRecent(path_);
  ShowName();
}

void DesignFiles::ShowName() {
  const QString name =
      path_.isEmpty() ? QString() : FromUtf8(design_file::DesignName(path_.toStdString()));
  main_.ShowDesignName(name, Modified());
  design_.SetDesignName(name);
}

bool DesignFiles::MayEnd() {
  if (!Modified()) return true;
  const QString name = FromUtf8(design_file::DesignName(path_.toStdString()));
  switch (dialogs_.askSave(ActiveWindow(), name)) {
    case kSave:
      return Save();
    case kDiscard:
      return true;
    default:
      return false;
  }
}

QStringList DesignFiles::RecentFiles() const {
  return QSettings().value(kRecentKey).toStringList();
}

void DesignFiles::RememberRecent(const QString& path) {
  QStringList recent = RecentFiles();
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > kMostRecent) recent.removeLast();
  QSettings().setValue(kRecentKey, recent);
  // A greyed menu never opens to fill itself.
  FillRecentMenu();
}

void DesignFiles::FillRecentMenu() {
  recent_->clear();
  const QStringList files = RecentFiles();
  for (const QString& file : files) {
    QAction* entry =
        recent_->addAction(QFileInfo(file).fileName(), this, [this, file] { Open(file); });
    entry->setToolTip(file);
    entry->setStatusTip(file);
  }
  recent_->menuAction()->setEnabled(!files.isEmpty());
}

}  // namespace planetary
