#pragma once
// The paper a printed sheet is laid out for: Letter where the user's locale prints on Letter,
// A4 everywhere else.

#include <QLocale>
#include <QPageSize>

namespace planetary::print {

// Letter for the territories whose C library locales set Letter paper (the United States,
// Canada, Mexico, the Philippines and eight more of the Americas), A4 for every other one.
QPageSize PaperFor(const QLocale& locale);

// The locale that chooses the paper, as the C library takes it: LC_ALL, else LC_PAPER, else LANG
// (QLocale::system() when none is set).
QLocale PaperLocale();

}  // namespace planetary::print
