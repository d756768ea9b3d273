// The ranking window: its order and count on top, the counts, the mass model, a progress bar
// for a long re-rank, and the table of the best sets.

#include "ui/ranking/ranking_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ranking/ranking_text.h"
#include "ui/common/classic_controls.h"
#include "ui/common/reader_tree.h"
#include "ui/design_window/solution_cell_delegate.h"
#include "ui/ranking/ranking_model.h"

namespace planetary {
namespace {

// The window reads the ranking and the rule's sources this often while it is shown.
constexpr int kPollMs = 50;
// A ranking behind the list this long shows its progress.
constexpr qint64 kProgressAfterMs = 200;
constexpr int kProgressSteps = 1000;

// The column of the weakest figure's name.
constexpr int kWeakestColumn = 9;

}  // namespace

RankingWindow::RankingWindow(Source source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source)) {
  setObjectName("SetsThatCarryTheLoad");
  setWindowTitle("Sets that carry the load");
  setAccessibleName(windowTitle());
  SetReaderRole(this, QAccessible::Window);
  resize(900, 560);

  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* orderLabel = new QLabel("Order by", this);
  criterion_ = new QComboBox(this);
  criterion_->setObjectName("RankingCriterion");
  criterion_->setAccessibleName("Order the sets by");
  for (const std::string_view name : ranking::kCriterionNames) criterion_->addItem(FromUtf8(name));
  orderLabel->setBuddy(criterion_);
  auto* bestLabel = new QLabel("Best", this);
  best_ = new QSpinBox(this);
  best_->setObjectName("RankingCount");
  best_->setAccessibleName("Number of best sets shown");
  best_->setRange(ranking::kLeastBest, ranking::kMostBest);
  best_->setValue(ranking::kDefaultBest);
  bestLabel->setBuddy(best_);
  auto* copyButton = new QPushButton("Copy ranking", this);
  copyButton->setObjectName("CopyRankingButton");
  top->addWidget(orderLabel);
  top->addWidget(criterion_);
  top->addSpacing(16);
  top->addWidget(bestLabel);
  top->addWidget(best_);
  top->addStretch(1);
  top->addWidget(copyButton);
  outer->addLayout(top);

  counts_ = new QLabel(this);
  counts_->setObjectName("RankingCounts");
  outer->addWidget(counts_);
  auto* note = new QLabel(FromUtf8(ranking::kMassNote), this);
  note->setObjectName("MassNote");
  note->setWordWrap(true);
  outer->addWidget(note);
  progress_ = new QProgressBar(this);
  progress_->setObjectName("RankingProgress");
  progress_->setAccessibleName("Ranking progress");
  progress_->setRange(0, kProgressSteps);
  progress_->hide();
  outer->addWidget(progress_);

  model_ = new RankingModel(this);
  table_ = new QTableView(this);
  table_->setObjectName("RankingTable");
  table_->setAccessibleName("Sets that carry the load, best first");
  table_->setModel(model_);
  table_->setItemDelegate(new SolutionCellDelegate(table_));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setWordWrap(false);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->installEventFilter(this);
  outer->addWidget(table_, 1);
  connect(table_, &QAbstractItemView::doubleClicked, this, [this] { ChooseCurrent(); });

  auto* copy = new QAction("Copy ranking", this);
  copy->setObjectName("CopyRanking");
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, [this] { Copy(); });
  connect(copyButton, &QPushButton::clicked, this, [this] { Copy(); });
  addAction(copy);
  table_->addAction(copy);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);

  connect(criterion_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(best_, &QSpinBox::valueChanged, this, [this] { Refresh(); });
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, [this] { Refresh(); });
}

void RankingWindow::Refresh() {
  if (!isVisible()) return;
  ranking::RuleSource source = source_.rule();
  source.criterion = static_cast<ranking::Criterion>(criterion_->currentIndex());
  source.best = best_->value();
  if (!ruled_ || !(*ruled_ == source)) {
    ruled_ = source;
    source_.ranking.SetRule(ranking::RuleFor(source));
    // A re-rank's time counts from its start.
    behind_.invalidate();
  }
  const ranking::RankingState state = source_.ranking.State();
  // The current row stays through a re-rank, which shows no sets for a moment; a new list
  // forgets it.
  if (state.listed < listed_) keptRow_ = -1;
  listed_ = state.listed;
  if (const int row = table_->currentIndex().row(); row >= 0) keptRow_ = row;
  const bool fill = model_->rowCount() == 0;
  model_->SetSets(state.best);
  // The columns widen to a new list's first sets, not at every update of up to 1000 rows.
  if (fill && model_->rowCount() > 0) FitColumns();
  if (!table_->currentIndex().isValid() && keptRow_ >= 0 && keptRow_ < model_->rowCount()) {
    table_->setCurrentIndex(model_->index(keptRow_, 0));
  }
  const double faceWidth = ranking::SheetInputsFor(source).faceWidth;
  const QString counts = FromUtf8(ranking::CountsText(state, faceWidth, model_->Separator()));
  if (counts != counts_->text()) {
    counts_->setText(counts);
    counts_->setAccessibleName(counts);
  }
  if (state.Complete() || state.listed == 0) {
    behind_.invalidate();
    progress_->hide();
  } else {
    if (!behind_.isValid()) behind_.start();
    if (behind_.elapsed() > kProgressAfterMs) {
      SetBarValue(progress_, static_cast<int>(static_cast<double>(state.rated) /
                                              static_cast<double>(state.listed) * kProgressSteps));
      progress_->show();
    }
  }
}

void RankingWindow::FitColumns() {
  // The widest cell's text by the font, as fitting to contents finds it, without asking the
  // delegate of every cell. After the first fit a column only widens, so that the table stays
  // put from one list to the next.
  const QFontMetrics metrics = table_->fontMetrics();
  const int margin =
      2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 1;
  for (int c = 0; c < ranking::kRankingColumns; ++c) {
    int widest = table_->horizontalHeader()->sectionSizeHint(c);
    if (c == kWeakestColumn) {
      // It holds its longest name, whichever figure comes later.
      for (int f = 0; f < strength::kFigureCount; ++f) {
        widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(
                                      ranking::FigureName(static_cast<strength::Figure>(f)))) +
                                      margin);
      }
    }
    for (int r = 0; r < model_->rowCount(); ++r) {
      widest = std::max(widest,
                        metrics.horizontalAdvance(model_->index(r, c).data().toString()) + margin);
    }
    if (!fitted_ || widest > table_->columnWidth(c)) table_->setColumnWidth(c, widest);
  }
  fitted_ = true;
}

QString RankingWindow::RankingText() const {
  return FromUtf8(ranking::RankingCopy(model_->Sets(), model_->Separator()));
}

void RankingWindow::Copy() {
  QGuiApplication::clipboard()->setText(RankingText());
}

void RankingWindow::ChooseCurrent() {
  const QModelIndex index = table_->currentIndex();
  if (!index.isValid() || index.row() >= model_->rowCount()) return;
  source_.select(
      static_cast<std::size_t>(model_->Sets()[static_cast<std::size_t>(index.row())].row));
}

bool RankingWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      ChooseCurrent();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RankingWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  poll_.start();
  Refresh();
}

void RankingWindow::hideEvent(QHideEvent* event) {
  // A closed window ranks nothing: its workers sleep until it is shown again. A minimised one
  // ranks on.
  if (!event->spontaneous()) {
    poll_.stop();
    ruled_.reset();
    source_.ranking.SetRule(std::nullopt);
  }
  QWidget::hideEvent(event);
}

}  // namespace planetary
