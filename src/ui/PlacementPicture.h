#pragma once
// The placement picture: a room in perspective with four numbered markers for the
// directivity Q (1 free in the room, 2 on the ceiling, 4 on a wall at an edge, 8 in a
// corner). It reports mouse presses in its own pixel coordinates; which marker was hit is
// decided by the room rules, not here.

#include <QWidget>

namespace aurelix::ui {

class PlacementPicture : public QWidget {
    Q_OBJECT
  public:
    static constexpr int PictureWidth = 100;
    static constexpr int PictureHeight = 65;

    explicit PlacementPicture(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {PictureWidth, PictureHeight}; }

  signals:
    void pressed(int x, int y);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace aurelix::ui
