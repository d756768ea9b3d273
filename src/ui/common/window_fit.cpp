// The scroll area of a fixed layout and the window's size and place on its screen.

#include "ui/common/window_fit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ui/common/reader_tree.h"

namespace planetary {
namespace {

QMargins ReportedFrame(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

FrameSource frameSource = nullptr;

}  // namespace

QMargins FrameMargins(const QWidget* window) {
  return frameSource != nullptr ? frameSource(window) : ReportedFrame(window);
}

void SetFrameSource(FrameSource source) {
  frameSource = source;
}

FrameFit::FrameFit(QWidget* window, Showing showing, Fit fit)
    : QObject(window), window_(window), showing_(showing), fit_(std::move(fit)) {
  window->installEventFilter(this);
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::Show:
      if (!fitted_ || showing_ == Showing::Every) Apply();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      // A window manager that frames the window moves its client area within the frame.
      if (fitted_ && window_->isVisible() && FrameMargins(window_) != *fitted_) Apply();
      break;
    default:
      break;
  }
  return false;
}

void FrameFit::Apply() {
  const QScreen* screen = window_->screen();
  if (screen == nullptr) return;
  fitted_ = FrameMargins(window_);
  fit_(screen->availableGeometry(), *fitted_);
}

QPoint WithinScreen(QPoint topLeft, QSize frame, const QRect& available) {
  const int x =
      std::max(available.left(),
               std::min(topLeft.x(), available.left() + available.width() - frame.width()));
  const int y =
      std::max(available.top(),
               std::min(topLeft.y(), available.top() + available.height() - frame.height()));
  return {x, y};
}

QRect PopupPlace(const QRect& anchor, QSize wanted, const QRect& available) {
  const QSize size = wanted.boundedTo(available.size());
  const int below = anchor.bottom() + 1;
  const int above = anchor.top() - size.height();
  int y = below;
  if (below + size.height() > available.bottom() + 1) {
    // Of the two sides, the one with more room; the area's edge pushes it onto the row.
    const int roomBelow = available.bottom() + 1 - below;
    const int roomAbove = anchor.top() - available.top();
    y = above >= available.top() || roomAbove > roomBelow ? above : below;
  }
  return {WithinScreen({anchor.left(), y}, size, available), size};
}

WindowFit::Placement WindowFit::Fit(QSize layout, std::optional<QPoint> place,
                                    const QRect& available, QSize frame) {
  const QSize room = available.size() - frame;
  QSize size = layout.boundedTo(room);
  // A scroll bar takes room across the other way.
  const int bar = qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (size.width() < layout.width()) size.setHeight(std::min(layout.height() + bar, room.height()));
  if (size.height() < layout.height()) size.setWidth(std::min(layout.width() + bar, room.width()));
  const QSize outer = size + frame;
  const QPoint wanted =
      place.value_or(QPoint(available.x() + (available.width() - outer.width()) / 2,
                            available.y() + (available.height() - outer.height()) / 2));
  return {size, WithinScreen(wanted, outer, available)};
}

WindowFit::WindowFit(QWidget* window, QSize layout, std::optional<QPoint> place)
    : QObject(window),
      window_(window),
      layout_(layout),
      place_(place),
      area_(new QScrollArea(window)),
      content_(new QWidget(window)) {
  content_->setObjectName("Content");
  content_->setFixedSize(layout);
  content_->setAccessibleName("Inputs, results and sketch");
  SetReaderRole(content_, QAccessible::Pane);
  // The controls keep their places, stacking, visibility and focus order: the focus chain
  // stays as it is while a widget changes its parent within one window (the content is made
  // inside the window for that reason).
  const QObjectList children = window->children();
  for (QObject* child : children) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control == area_ || control == content_ || control->isWindow()) {
      continue;
    }
    const bool hidden = control->isHidden();
    const QRect place = control->geometry();
    control->setParent(content_);
    control->setGeometry(place);
    control->setVisible(!hidden);
  }
  area_->setObjectName("ContentArea");
  area_->setFrameShape(QFrame::NoFrame);
  area_->setFocusPolicy(Qt::NoFocus);
  area_->setWidgetResizable(false);
  area_->setWidget(content_);
  area_->viewport()->setAutoFillBackground(false);
  area_->setGeometry(QRect(QPoint(0, 0), layout));
  PassToReaders(area_);
  PassToReaders(area_->viewport());
  window->installEventFilter(this);
  new FrameFit(
      window, FrameFit::Showing::Every,
      [this](const QRect& available, const QMargins& frame) { FitToScreen(available, frame); });
  // The keyboard reaches a control outside the view: the view follows the focus.
  // The whole control, not only a field's text cursor as ensureWidgetVisible would.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == nullptr || !content_->isAncestorOf(now)) return;
    const QRect place(now->mapTo(content_, QPoint(0, 0)), now->size());
    area_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 4,
                         place.height() / 2 + 4);
  });
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) area_->resize(window_->size());
  return false;
}

void WindowFit::FitToScreen(const QRect& available, const QMargins& frame) {
  const Placement placement = Fit(layout_, place_, available, FrameSize(frame));
  if (window_->size() != placement.size) window_->setFixedSize(placement.size);
  // The position of a window is that of its frame.
  if (window_->pos() != placement.topLeft) window_->move(placement.topLeft);
}

}  // namespace planetary
