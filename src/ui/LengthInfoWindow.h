#pragma once
// The length information ("Aurelix"): advice to count at most 5 m of straight lined duct
// without a bend. Modal, placed by the catalogue window's top right corner.

#include "ui/InfoDialog.h"

class QLabel;

namespace aurelix::ui {

class LengthInfoWindow : public InfoDialog {
    Q_OBJECT
  public:
    explicit LengthInfoWindow(QWidget *anchor);
    QLabel *text = nullptr;
};

} // namespace aurelix::ui
