// The paper of a printed sheet: Letter where the locale prints on Letter, A4 elsewhere, and the
// locale taken from LC_ALL, LC_PAPER and LANG in the C library's order.

#include <QTest>

#include "ui/print/paper_size.h"

using planetary::print::PaperFor;
using planetary::print::PaperLocale;

class PaperSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void byTerritory_data();
  void byTerritory();
  void fromTheEnvironment_data();
  void fromTheEnvironment();
};

void PaperSizeTest::byTerritory_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("paper");
  const int letter = QPageSize::Letter, a4 = QPageSize::A4;
  for (const char* name :
       {"en_US", "es_US", "en_CA", "fr_CA", "es_MX", "en_PH", "es_CL", "es_CO", "es_VE", "es_PR"}) {
    QTest::newRow(name) << name << letter;
  }
  for (const char* name :
       {"en_GB", "de_DE", "cs_CZ", "fr_FR", "es_ES", "pt_BR", "en_AU", "ja_JP", "zh_CN", "C"}) {
    QTest::newRow(name) << name << a4;
  }
}

void PaperSizeTest::byTerritory() {
  QFETCH(QString, locale);
  QFETCH(int, paper);
  QCOMPARE(PaperFor(QLocale(locale)).id(), static_cast<QPageSize::PageSizeId>(paper));
}

void PaperSizeTest::fromTheEnvironment_data() {
  QTest::addColumn<QString>("all");
  QTest::addColumn<QString>("paper");
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("territory");
  QTest::newRow("LC_ALL first") << "en_US.UTF-8"
                                << "de_DE.UTF-8"
                                << "de_DE.UTF-8"
                                << "US";
  QTest::newRow("then LC_PAPER") << ""
                                 << "en_CA.UTF-8"
                                 << "de_DE.UTF-8"
                                 << "CA";
  QTest::newRow("then LANG") << ""
                             << ""
                             << "cs_CZ.UTF-8"
                             << "CZ";
  QTest::newRow("a modifier") << ""
                              << "de_DE@euro"
                              << ""
                              << "DE";
}

void PaperSizeTest::fromTheEnvironment() {
  QFETCH(QString, all);
  QFETCH(QString, paper);
  QFETCH(QString, lang);
  QFETCH(QString, territory);
  const char* const names[] = {"LC_ALL", "LC_PAPER", "LANG"};
  const QString values[] = {all, paper, lang};
  for (int i = 0; i < 3; ++i) {
    if (values[i].isEmpty()) {
      qunsetenv(names[i]);
    } else {
      qputenv(names[i], values[i].toUtf8());
    }
  }
  QCOMPARE(QLocale::territoryToCode(PaperLocale().territory()), territory);
}

QTEST_MAIN(PaperSizeTest)
#include "paper_size_test.moc"
