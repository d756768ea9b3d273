#pragma once
// What a printed data sheet shows: its title block, the sketch of the set and the sheet's rows as
// one table per section.

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "core/data_sheet/sheet_sections.h"
#include "core/tooth_design/sketch.h"

namespace planetary::print {

struct PrintedSheet {
  QString designName;  // "Untitled design" until the design has a file
  QDate date;          // of the print
  QString program;     // name and version, "Planetary Gearbox 1.0.0"
  QString set;         // the set in one line: its teeth and satellites
  std::optional<Sketch> sketch;
  std::vector<data_sheet::SheetSection> sections;
};

// The program's name and version as a printed sheet names it.
QString ProgramLine();

}  // namespace planetary::print
