#pragma once
// The "Sets that carry the load" window: the best sets of the design window's list under the
// data sheet's rating inputs, by stage mass, face width needed or weakest safety. Non-modal, one
// per design window. It ranks while it is shown: it sets the ranking's rule from what `Source`
// reads, sets it again whenever that changes (a further change replacing a re-rank under way),
// shows the ranking as it stands, and hands a chosen set to the design window.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/ranking/load_ranking.h"
#include "core/ranking/ranking_source.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class QTableView;

namespace planetary {

class RankingModel;

class RankingWindow : public QWidget {
 public:
  struct Source {
    ranking::LoadRanking& ranking;
    // The rule's sources but the window's own criterion and count.
    std::function<ranking::RuleSource()> rule;
    // Selects the listed row in the design window, as a double-click there.
    std::function<void(std::size_t row)> select;
  };

  RankingWindow(Source source, QWidget* parent);

  // The ranking as the copy puts it on the clipboard.
  QString RankingText() const;
  // Reads the rule's sources and the ranking now.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Copy();
  void ChooseCurrent();
  void FitColumns();

  Source source_;
  std::optional<ranking::RuleSource> ruled_;  // the sources of the rule set last
  QComboBox* criterion_ = nullptr;
  QSpinBox* best_ = nullptr;
  QLabel* counts_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QTableView* table_ = nullptr;
  RankingModel* model_ = nullptr;
  QTimer poll_;
  QElapsedTimer behind_;      // since the ranking fell behind the list
  bool fitted_ = false;       // the columns were fitted to the sets once
  std::uint64_t listed_ = 0;  // the listed rows at the last refresh
  int keptRow_ = -1;          // the current row, kept while the table is empty
};

}  // namespace planetary
