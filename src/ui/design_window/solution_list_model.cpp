// Results list model: nothing is formatted or stored per row here; the rows cost the design's
// compact sets only.

#include "ui/design_window/solution_list_model.h"

#include <QLocale>
#include <QStringList>
#include <climits>

#include "core/checks/check_texts.h"
#include "core/tooth_design/results_copy.h"
#include "core/tooth_design/solution_checks.h"
#include "ui/common/classic_controls.h"
#include "ui/design_window/check_marks.h"

namespace planetary {

SolutionListModel::SolutionListModel(const ToothDesign& design, QChar separator, QObject* parent)
    : QAbstractTableModel(parent), design_(design), separator_(separator) {
  const char latin = separator.toLatin1();
  coreSeparator_ = latin >= 0x21 && latin <= 0x7e ? latin : '.';
}

QChar SolutionListModel::RegionalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QChar('.') : point.front();
}

int SolutionListModel::DesignRows() const {
  const std::size_t rows = design_.SolutionRows();
  return rows > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(rows);
}

int SolutionListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : published_;
}

int SolutionListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kSolutionColumns;
}

QVariant SolutionListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= published_) return {};
  if (role == Qt::DisplayRole) return Cell(index);
  return CheckData(index, role);
}

QString SolutionListModel::Cell(const QModelIndex& index) const {
  const std::string text =
      design_.CellText(static_cast<std::size_t>(index.row()), index.column(), coreSeparator_);
  QString cell = QString::fromStdString(text);
  if (coreSeparator_ != separator_.toLatin1()) cell.replace(QChar(coreSeparator_), separator_);
  return cell;
}

QVariant SolutionListModel::CheckData(const QModelIndex& index, int role) const {
  const bool first = index.column() == 0;
  if (role != Qt::ToolTipRole && role != Qt::BackgroundRole &&
      !(first && (role == Qt::DecorationRole || role == Qt::AccessibleDescriptionRole))) {
    return {};
  }
  const auto row = static_cast<std::size_t>(index.row());
  const checks::GearSet set = RowGearSet(design_, row);
  const checks::GearSetChecks found = checks_.Of(row, set);
  if (role == Qt::ToolTipRole) {
    QStringList lines;
    for (const std::string& line : checks::DescribeChecks(set, found).lines) {
      lines << FromUtf8(line);
    }
    lines << FromUtf8(ListedInputsLine(design_.ListInputs()));
    return lines.join('\n');
  }
  // Readers hear the verdict with the first cell, as the sign shows it there.
  if (role == Qt::AccessibleDescriptionRole) {
    return FromUtf8(checks::VerdictReadout(checks::VerdictOf(set, found)));
  }
  const std::optional<checks::Check> worst = checks::MostSevere(found);
  if (!worst) return {};
  const checks::Verdict verdict = found[*worst].verdict;
  if (role == Qt::BackgroundRole) return CheckTint(verdict);
  return CheckSign(verdict);
}

QVariant SolutionListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kSolutionColumns) return {};
  if (role == Qt::DisplayRole) {
    const std::string_view header = kSolutionHeaders[static_cast<std::size_t>(section)];
    return QString::fromLatin1(header.data(), static_cast<qsizetype>(header.size()));
  }
  // Readers get the column spelled out; the shown name, without the blanks that place it in
  // its column, as its description.
  if (role == Qt::AccessibleTextRole) return FromUtf8(ColumnReadout(section));
  if (role == Qt::AccessibleDescriptionRole) return FromUtf8(TrimmedHeader(section));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags SolutionListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void SolutionListModel::Publish() {
  const int rows = DesignRows();
  if (rows <= published_) return;
  beginInsertRows({}, published_, rows - 1);
  published_ = rows;
  endInsertRows();
}

void SolutionListModel::Reset() {
  beginResetModel();
  published_ = 0;
  endResetModel();
}

}  // namespace planetary
