#pragma once
// Keeps a window of a fixed layout within the screen. Its controls move into the content of a
// scroll area at the layout's size and places; when the available area of the screen is
// smaller than the window, the window opens smaller, within that area, and the content
// scrolls, also to the control that takes the focus. Readers see the content as one pane of
// the window; the scroll area is no node of theirs.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QScrollArea;
class QWidget;

namespace planetary {

// The margins a window's frame adds around its client area, as the window system reports them:
// none until a window manager has framed the window, which it does after the window is shown.
QMargins FrameMargins(const QWidget* window);
// Where FrameMargins takes the margins from; nullptr for the window system. A model of a window
// manager's frame, for tests on a platform without one.
using FrameSource = QMargins (*)(const QWidget* window);
void SetFrameSource(FrameSource source);

// Fits a window to the available area of its screen when it is shown (the first time only, or
// every time), and again when its frame changes: a window manager frames a window only after
// it is mapped, and the room the window may take shrinks by the frame then.
class FrameFit : public QObject {
 public:
  using Fit = std::function<void(const QRect& available, const QMargins& frame)>;
  enum class Showing { First, Every };
  FrameFit(QWidget* window, Showing showing, Fit fit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();

  QWidget* window_;
  Showing showing_;
  Fit fit_;
  std::optional<QMargins> fitted_;  // the frame of the last fit
};

class WindowFit : public QObject {
 public:
  // `layout`: the client size of the layout; `place`: where the window opens when it fits
  // there (nothing: centred in the available area).
  WindowFit(QWidget* window, QSize layout, std::optional<QPoint> place);

  QWidget* Content() const { return content_; }
  QScrollArea* Area() const { return area_; }

  // The window's size and top-left corner for an available area of the screen and the size its
  // frame adds to the client area.
  struct Placement {
    QSize size;
    QPoint topLeft;  // of the frame
  };
  static Placement Fit(QSize layout, std::optional<QPoint> place, const QRect& available,
                       QSize frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitToScreen(const QRect& available, const QMargins& frame);

  QWidget* window_;
  QSize layout_;
  std::optional<QPoint> place_;
  QScrollArea* area_;
  QWidget* content_;
};

// A window placed within the available area of its screen: `topLeft` of its frame moved as
// little as needed; the top-left corner stays in the area when the frame is larger.
QPoint WithinScreen(QPoint topLeft, QSize frame, const QRect& available);
// The size a frame of `margins` adds to the client area.
inline QSize FrameSize(const QMargins& margins) {
  return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

// A popup of the `wanted` size that belongs to `anchor` (a row, in global coordinates): no larger
// than the available area; below the anchor where it fits there, else above it, else where it
// covers the anchor least, and always within the area.
QRect PopupPlace(const QRect& anchor, QSize wanted, const QRect& available);

}  // namespace planetary
