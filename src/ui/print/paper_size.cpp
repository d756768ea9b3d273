// Paper by territory, the list of Letter territories as glibc's locales give it.

#include "ui/print/paper_size.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <algorithm>
#include <array>

namespace planetary::print {

QPageSize PaperFor(const QLocale& locale) {
  static constexpr std::array kLetter = {
      QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,    QLocale::Philippines,
      QLocale::PuertoRico,   QLocale::Bolivia,   QLocale::Chile,     QLocale::Colombia,
      QLocale::CostaRica,    QLocale::Guatemala, QLocale::Nicaragua, QLocale::Panama,
      QLocale::ElSalvador,   QLocale::Venezuela};
  const bool letter =
      std::find(kLetter.begin(), kLetter.end(), locale.territory()) != kLetter.end();
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QLocale PaperLocale() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    // "en_US.UTF-8" or "de_DE@euro": QLocale reads the language and territory before the rest.
    QString name = qEnvironmentVariable(variable);
    name = name.left(name.indexOf(QRegularExpression("[.@]")));
    if (!name.isEmpty()) return QLocale(name);
  }
  return QLocale::system();
}

}  // namespace planetary::print
