#pragma once
// "Information - böjar": how a lined bend is measured, with a picture of a bend lined in its
// outlet but not in its inlet. Modal, placed at the catalogue window's top left corner.

#include "ui/InfoDialog.h"

#include <QWidget>

class QPlainTextEdit;

namespace aurelix::ui {

// The picture: a 90° bend seen from the side, free dimension b, lining in the outlet leg.
class BendPicture : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {220, 190}; }

  protected:
    void paintEvent(QPaintEvent *event) override;
};

class BendInfoWindow : public InfoDialog {
    Q_OBJECT
  public:
    explicit BendInfoWindow(QWidget *anchor);
    BendPicture *picture = nullptr;
    QPlainTextEdit *text = nullptr;
};

} // namespace aurelix::ui
