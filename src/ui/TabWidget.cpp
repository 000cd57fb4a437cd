#include "ui/TabWidget.h"

namespace aurelix::ui {

void TabBar::setTabWidth(int width) {
    if (width == width_)
        return;
    width_ = width;
    // QTabBar lays its tabs out again when a tab's text is set.
    if (count() > 0)
        setTabText(0, tabText(0));
    updateGeometry();
}

QSize TabBar::tabSizeHint(int index) const {
    QSize s = QTabBar::tabSizeHint(index);
    if (width_ > 0)
        s.setWidth(width_);
    return s;
}

TabWidget::TabWidget(QWidget *parent) : QTabWidget(parent), bar_(new TabBar(this)) {
    setTabBar(bar_);
    bar_->setExpanding(false);
    bar_->setElideMode(Qt::ElideNone);
    bar_->setUsesScrollButtons(false);
}

} // namespace aurelix::ui
