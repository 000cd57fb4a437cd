#pragma once
// The splash window: a borderless picture in the middle of the screen while the main window
// is built, so a slow start shows that something is happening.

#include <QWidget>

namespace aurelix::ui {

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(QWidget *parent = nullptr);

    // Shows the window centred on the primary screen and paints it at once.
    void showNow();

    QString versionText() const;

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace aurelix::ui
