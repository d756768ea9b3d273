// The sliced copy of the results list.

#include "ui/design_window/rows_copy.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>

#include "core/tooth_design/results_copy.h"

namespace planetary {
namespace {

// Formatting time of one slice [ms]: short beside a frame, long beside a dispatch.
constexpr qint64 kSliceMs = 8;
// Rows between two readings of the clock.
constexpr std::size_t kRowsPerClockRead = 256;

}  // namespace

RowsCopy::RowsCopy(const ToothDesign& design, std::function<void(const std::string&)> report)
    : design_(design), report_(std::move(report)) {
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
    if (Slice()) Finish();
  });
}

void RowsCopy::Start(std::size_t first, std::size_t count, QChar separator) {
  timer_.stop();
  separator_ = separator;
  const char latin = separator.toLatin1();
  coreSeparator_ = latin >= 0x21 && latin <= 0x7e ? latin : '.';
  listed_ = count;
  first_ = next_ = first;
  end_ = first + std::min(count, kCopyRowLimit);
  text_ = QString::fromUtf8(ResultsHeaderLine());
  if (Slice()) {
    Finish();
  } else {
    timer_.start();
  }
}

void RowsCopy::Stop() {
  timer_.stop();
  text_.clear();
}

bool RowsCopy::Slice() {
  QElapsedTimer clock;
  clock.start();
  std::string lines;
  while (next_ < end_) {
    const std::size_t stop = std::min(end_, next_ + kRowsPerClockRead);
    for (; next_ < stop; ++next_) AppendResultsLine(design_, next_, coreSeparator_, lines);
    if (clock.elapsed() >= kSliceMs) break;
  }
  QString slice = QString::fromUtf8(lines);
  if (separator_ != QChar(coreSeparator_)) slice.replace(QChar(coreSeparator_), separator_);
  text_ += slice;
  if (next_ < end_) report_(CopyProgressText(next_ - first_, end_ - first_));
  return next_ >= end_;
}

void RowsCopy::Finish() {
  timer_.stop();
  QGuiApplication::clipboard()->setText(text_);
  text_.clear();
  report_(CopiedRowsText(end_ - first_, listed_));
}

}  // namespace planetary
