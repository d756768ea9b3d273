#pragma once
// Copies rows of the results list to the clipboard in slices: each slice formats rows for a few
// milliseconds and hands back to the event loop, so that a copy of a million rows leaves the
// window (and a running search) responsive and can report its progress.

#include <QChar>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "core/tooth_design/tooth_design.h"

namespace planetary {

class RowsCopy {
 public:
  // `report` receives the progress and, at the end, the count of the copied rows.
  RowsCopy(const ToothDesign& design, std::function<void(const std::string&)> report);

  // Copies `count` rows from `first` on (at most kCopyRowLimit) under a header line, with
  // `separator` as the decimal separator of the real columns. A short copy ends before this
  // returns; a copy under way is given up for the new one.
  void Start(std::size_t first, std::size_t count, QChar separator);
  // The rows are gone: the copy under way ends without touching the clipboard or reporting.
  void Stop();
  bool Running() const { return timer_.isActive(); }

 private:
  // Formats rows until the slice's time is up; true once all rows are in.
  bool Slice();
  void Finish();

  const ToothDesign& design_;
  std::function<void(const std::string&)> report_;
  QTimer timer_;
  QString text_;
  QChar separator_;
  char coreSeparator_ = '.';  // the core writes ASCII; a regional one beyond is put in after
  std::size_t first_ = 0, next_ = 0, end_ = 0, listed_ = 0;
};

}  // namespace planetary
