// One of the seven schematic pictures of the main window: a longitudinal section of the
// planetary gearbox showing the blocked member and the path of the power.
#pragma once

#include <QWidget>

namespace planetary {

class GearboxPicture : public QWidget {
  Q_OBJECT
 public:
  // picture 1…6: the blocked arrangements of versions 1…6; 7: the differential.
  explicit GearboxPicture(int picture, QWidget* parent = nullptr);
  int picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int picture_;  // 1…7
};

}  // namespace planetary
