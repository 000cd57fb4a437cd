#pragma once
// The directivity picture beside the outdoor grid: a building on open ground with the six
// source positions whose directivity factor a click writes into the grid.

#include <QWidget>

namespace aurelix::ui {

class DirectivityPicture : public QWidget {
    Q_OBJECT
  public:
    explicit DirectivityPicture(QWidget *parent = nullptr);

  signals:
    // A press at (x, y) in picture pixels.
    void pressedAt(int x, int y);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace aurelix::ui
