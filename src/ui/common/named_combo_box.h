#pragma once
// A drop-down list that readers find by its name with its choice as its value ("Material of the
// sun gear", "Case-hardened steel …"). The toolkit's own reads the choice as the name on Linux
// and leaves the name to a caption beside it, which a window without readable captions lacks.

#include <QComboBox>

namespace planetary {

class NamedComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit NamedComboBox(QWidget* parent);
};

}  // namespace planetary
