// The design window's entry to the ranking of its list: the one place that hands the ranking
// window the list, the sheet's inputs and the load case, and takes a ranked set back.

#include <QAction>
#include <QItemSelectionModel>

#include "core/data_sheet/design_source.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/design_window/solution_list_model.h"
#include "ui/design_window/solution_list_view.h"
#include "ui/design_window/t_form2.h"
#include "ui/ranking/ranking_window.h"

namespace planetary {

void TForm2::BuildRankingEntry() {
  openRanking_ = new QAction("Sets that carry the load\u2026", this);
  openRanking_->setObjectName("OpenRanking");
  openRanking_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  openRanking_->setShortcutContext(Qt::WindowShortcut);
  connect(openRanking_, &QAction::triggered, this, [this] { OpenRanking(); });
  addAction(openRanking_);
  list_->addAction(openRanking_);
}

void TForm2::OpenRanking() {
  if (ranking_ == nullptr) {
    RankingWindow::Source source{
        design_.Ranking(),
        [this] {
          ranking::RuleSource s;
          s.sheet = SheetInputs();
          s.load = {state_.Version, state_.T1, state_.N1, state_.NU, design_.ListSetup().K};
          s.mn = design_.ListSetup().Mesh.Mn;
          s.satellites = design_.ListSetup().K;
          return s;
        },
        [this](std::size_t row) { SelectListedRow(row); }};
    ranking_ = new RankingWindow(std::move(source), this);
  }
  ranking_->show();
  ranking_->raise();
  ranking_->activateWindow();
}

void TForm2::SelectListedRow(std::size_t row) {
  if (row >= design_.SolutionRows()) return;
  PublishRows();
  const QModelIndex index = model_->index(static_cast<int>(row), 0);
  list_->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  Click(&ToothDesign::ListView1DblClick);
}

}  // namespace planetary
