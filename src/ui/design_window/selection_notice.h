#pragma once
// Tells a screen reader what a selection chose. Qt 6.4 has no live regions, but readers speak
// a notification as it is shown (AT-SPI role "notification", state "showing"): the notice is a
// label of that role, hidden and shown again with each selection, whose name is the message.
// It draws nothing; the group and the warning line show the same to the eye.

#include <QLabel>

namespace planetary {

class SelectionNotice : public QLabel {
 public:
  explicit SelectionNotice(QWidget* parent);
  void Announce(const QString& message);
  void Clear();
};

}  // namespace planetary
