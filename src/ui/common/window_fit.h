#pragma once
// Keeps a window of a fixed layout within the screen. Its controls move into the content of a
// scroll area at the layout's size and places; when the available area of the screen is
// smaller than the window, the window opens smaller, within that area, and the content
// scrolls, also to the control that takes the focus. Readers see the content as one pane of
// the window; the scroll area is no node of theirs.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QScrollArea;
class QWidget;

namespace planetary {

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
  void FitToScreen();

  QWidget* window_;
  QSize layout_;
  std::optional<QPoint> place_;
  QScrollArea* area_;
  QWidget* content_;
};

// A window placed within the available area of its screen: `topLeft` of its frame moved as
// little as needed; the top-left corner stays in the area when the frame is larger.
QPoint WithinScreen(QPoint topLeft, QSize frame, const QRect& available);

// A popup of the `wanted` size that belongs to `anchor` (a row, in global coordinates): no larger
// than the available area; below the anchor where it fits there, else above it, else where it
// covers the anchor least, and always within the area.
QRect PopupPlace(const QRect& anchor, QSize wanted, const QRect& available);

}  // namespace planetary
