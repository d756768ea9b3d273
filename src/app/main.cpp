// Program entry: one gear-train state, the main window, the hidden design window, the loop.

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "core/gear/gear_train.h"
#include "ui/design_files/design_files.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("planetary");
  // Where the list of recent designs is kept: ~/.config/planetary/planetary.conf.
  QApplication::setOrganizationName("planetary");
  // No display name: X11 would append it to every caption, the message boxes' titles included.
  QGuiApplication::setDesktopFileName("planetary");
  const QString icon = ":/icons/planetary.png";
  if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));

  planetary::GearTrain state;
  planetary::TForm2* form2 = nullptr;
  planetary::TForm1 form1(state, [&form2] {
    form2->exec();
    return form2->Design().TakeHandOver();
  });
  planetary::TForm2 design(state, &form1);
  form2 = &design;
  QObject::connect(&form1, &planetary::TForm1::stateChanged, &design,
                   &planetary::TForm2::LoadChanged);
  planetary::DesignFiles files(form1, design);
  form1.show();
  // `planetary FILE` opens a design.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) files.Open(arguments.at(1));
  return QApplication::exec();
}
