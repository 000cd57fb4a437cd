#pragma once
// The main tab control: its tabs share the control's width equally, unless a caption does
// not fit, then each tab is as wide as its caption.

#include <QTabBar>
#include <QTabWidget>

namespace aurelix::ui {

class TabBar : public QTabBar {
    Q_OBJECT
  public:
    using QTabBar::QTabBar;
    // 0: each tab as wide as its caption.
    void setTabWidth(int width);
    int tabWidth() const { return width_; }
    // The width the tab's caption needs.
    int naturalWidth(int index) const { return QTabBar::tabSizeHint(index).width(); }

  protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

  private:
    int width_ = 0;
};

class TabWidget : public QTabWidget {
    Q_OBJECT
  public:
    explicit TabWidget(QWidget *parent = nullptr);
    TabBar *bar() const { return bar_; }

  private:
    TabBar *bar_;
};

} // namespace aurelix::ui
