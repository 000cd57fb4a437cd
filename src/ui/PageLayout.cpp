// The builders the tab pages share and the exit event of a control.

#include "ui/PageLayout.h"

#include <QFocusEvent>
#include <QScrollArea>

namespace aurelix::ui {

const char *const RoomBands[8] = {"63 Hz", "125 Hz", "250 Hz", "500 Hz",
                                  "1 kHz", "2 kHz",  "4 kHz",  "8 kHz"};
const char *const WallBands[6] = {"125 Hz", "250 Hz", "500 Hz", "1000 Hz", "2000 Hz", "4000 Hz"};

namespace layout {

// Sets only the Latin-1 object name and a 56-pixel minimum width; range, step and start value go
// to SpinEdit's constructor.
SpinEdit *MakeSpinEdit(QWidget *parent, const char *name, int min, int max, int step, int value) {
    auto *s = new SpinEdit(min, max, step, value, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setMinimumWidth(56);
    return s;
}

QLineEdit *MakeEdit(QWidget *parent, const char *name, int maxLength, int width) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    // A fixed width wins; otherwise a length of 1 to 30 caps the width, e.g. a 7-pixel average
    // character and a length of 20 give 7 * 20 * 3 / 2 + 24 = 234 pixels.
    if (width > 0)
        e->setFixedWidth(width);
    else if (maxLength > 0 && maxLength <= 30)
        // A short field stays short on a wide screen.
        e->setMaximumWidth(e->fontMetrics().averageCharWidth() * maxLength * 3 / 2 + 24);
    return e;
}

QPushButton *MakeButton(QWidget *parent, const QString &text, const char *name,
                        const QString &hint) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    // With auto-default off, Enter in a dialog does not press this button merely because it last
    // had the focus.
    b->setAutoDefault(false);
    return b;
}

QSpinBox *MakeSpin(QWidget *parent, const char *name, int min, int max, int step, int value) {
    auto *s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // setValue clamps to the current range, so the range comes first: under the default 0 to 99, a
    // start value of 250 would become 99.
    s->setRange(min, max);
    s->setSingleStep(step);
    s->setValue(value);
    s->setAlignment(Qt::AlignRight);
    return s;
}

QGroupBox *Group(const QString &title, QWidget *parent) {
    return new QGroupBox(title, parent);
}

QWidget *Scrolled(QWidget *page) {
    auto *area = new QScrollArea;
    // The area owns the page and stretches it to fill the view, scrolling only when the view is
    // smaller than the page's minimum size.
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

QLabel *Label(const QString &text, QWidget *buddy) {
    auto *l = new QLabel(text);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

} // namespace layout

namespace {

class ExitFilter : public QObject {
  public:
    ExitFilter(QObject *parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}

  protected:
    // Any focus loss other than to a popup or to another window counts as an exit; returning false
    // lets the widget still handle the event.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // A popup or the window losing the focus is no exit from the field.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                handler_();
        }
        return false;
    }

  private:
    std::function<void()> handler_;
};

} // namespace

void OnExit(QWidget *w, std::function<void()> handler) {
    // The filter's parent is `w`, so it is deleted with the widget.
    w->installEventFilter(new ExitFilter(w, std::move(handler)));
}

void SetText(QLineEdit *e, const std::string &text) {
    const QString t = QString::fromStdString(text);
    // setText also clears the undo history and moves the cursor, so equal text is left alone.
    if (e->text() != t)
        e->setText(t);
}

} // namespace aurelix::ui
