/*
 * Implements the radio group, the horizontal up-down control, the text-keeping spin edit and the
 * edit colour helpers. RadioGroup places its buttons in a grid column by column and reports a
 * choice only when the index changes; setItemIndex clamps and reports the same way a click does.
 * UpDown only asks for steps and shows whatever position the program sets. SpinEdit keeps its
 * value as the line edit's text and parses it whenever it steps or checks its range. The edit
 * colour is stored in a widget property so EditColorOf can read it back.
 */
#include "ui/Controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace aurelix::ui {

RadioGroup::RadioGroup(const QString &title, const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    auto *lay = new QGridLayout(this);
    lay->setContentsMargins(6, 2, 6, 2);
    lay->setHorizontalSpacing(10);
    lay->setVerticalSpacing(0);
    // At least one column, so the divisions below never divide by zero.
    columns = std::max(columns, 1);
    // Rows are rounded up: 5 items in 2 columns give 3 rows, so item 3 lands at row 3 % 3 = 0,
    // column 3 / 3 = 1.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], this);
        buttons_.push_back(b);
        group_->addButton(b, i);
        // Filled column by column, as a radio group arranges its items.
        lay->addWidget(b, i % rows, i / rows);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        // idClicked also fires for a click on the button that is already checked; that click
        // reports nothing.
        if (id == index_)
            return;
        index_ = id;
        emit clicked(id);
    });
}

void RadioGroup::setItemIndex(int index) {
    // For example, with 3 buttons, 7 becomes 2 and -5 becomes -1. index_ is set before the emit,
    // so handlers that call itemIndex() see the new choice.
    index = std::clamp(index, -1, count() - 1);
    if (index == index_)
        return;
    index_ = index;
    if (index < 0) {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // turned off while all buttons are cleared.
        group_->setExclusive(false);
        for (auto *b : buttons_)
            b->setChecked(false);
        group_->setExclusive(true);
    } else {
        // setChecked does not fire idClicked, so clicked is emitted once, below.
        buttons_[index]->setChecked(true);
    }
    emit clicked(index);
}

void RadioGroup::setFontColor(const QColor &color) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::ButtonText, color);
    setPalette(pal);
    // Each button gets the colour too, so the item texts change along with the caption.
    for (auto *b : buttons_) {
        QPalette bp = b->palette();
        bp.setColor(QPalette::WindowText, color);
        bp.setColor(QPalette::ButtonText, color);
        b->setPalette(bp);
    }
}

UpDown::UpDown(QWidget *parent) : QWidget(parent) {
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::LeftArrow);
    down_->setAutoRepeat(true);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::RightArrow);
    up_->setAutoRepeat(true);
    lay->addWidget(down_);
    lay->addWidget(up_);
    // Auto-repeat sends a request for each repeat while an arrow is held. The position stays as it
    // is until setPosition.
    connect(down_, &QToolButton::clicked, this, [this] { emit stepRequested(-1); });
    connect(up_, &QToolButton::clicked, this, [this] { emit stepRequested(1); });
}

void UpDown::setRange(int min, int max) {
    min_ = min;
    // max is never below min, so a reversed range collapses to the single value min.
    max_ = std::max(min, max);
}

void UpDown::setPosition(int p) {
    position_ = p;
}

SpinEdit::SpinEdit(int min, int max, int step, int value, QWidget *parent)
    : QAbstractSpinBox(parent), min_(min), max_(max), step_(step) {
    setAlignment(Qt::AlignRight);
    lineEdit()->setText(QString::number(value));
    lineEdit()->setMaxLength(5);
    // Forwarded so both typing and setText report a change of text.
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textChanged);
}

QString SpinEdit::text() const {
    return lineEdit()->text();
}

void SpinEdit::setText(const QString &text) {
    // Only a different text is written, so an unchanged text emits no textChanged.
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

int SpinEdit::value() const {
    bool ok = false;
    const int v = lineEdit()->text().trimmed().toInt(&ok);
    // Empty or non-numeric text counts as the minimum.
    return ok ? v : min_;
}

void SpinEdit::stepBy(int steps) {
    // With step 10 and max 100, text "95" steps up to 100, not 105. With an empty text and min 20,
    // one step up gives 30.
    const int v = std::clamp(value() + steps * step_, min_, max_);
    setText(QString::number(v));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    StepEnabled e = StepNone;
    if (value() < max_)
        e |= StepUpEnabled;
    if (value() > min_)
        e |= StepDownEnabled;
    return e;
}

QValidator::State SpinEdit::validate(QString &input, int &) const {
    // Digits and a leading minus, as a spin edit takes them; empty is allowed too.
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        // Spaces are accepted anywhere, since value() trims them. A minus sign is accepted only as
        // the first character. A lone "-" or an empty text counts as Acceptable.
        if (!(c.isDigit() || (c == QLatin1Char('-') && i == 0)) && c != QLatin1Char(' '))
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void SpinEdit::focusOutEvent(QFocusEvent *event) {
    bool ok = false;
    const int v = lineEdit()->text().trimmed().toInt(&ok);
    // Only a parsed number is pulled into range: "250" with max 120 becomes "120". Non-numeric
    // text is left as typed.
    if (ok && (v < min_ || v > max_))
        setText(QString::number(std::clamp(v, min_, max_)));
    QAbstractSpinBox::focusOutEvent(event);
}

namespace {
const char *ColorProperty = "aurelixEditColor";
}

void SetEditColor(QWidget *edit, EditColor color) {
    QPalette pal = edit->palette();
    // The application palette for this widget's class, so Window restores the normal base colour
    // instead of a colour set earlier.
    const QPalette def = QApplication::palette(edit);
    switch (color) {
    case EditColor::Window:
        pal.setColor(QPalette::Base, def.color(QPalette::Base));
        break;
    case EditColor::Red:
        pal.setColor(QPalette::Base, QColor(Qt::red));
        break;
    case EditColor::Grey:
        pal.setColor(QPalette::Base, def.color(QPalette::Button));
        break;
    }
    edit->setPalette(pal);
    // Stored as an int so EditColorOf can return it later.
    edit->setProperty(ColorProperty, int(color));
}

EditColor EditColorOf(const QWidget *edit) {
    const QVariant v = edit->property(ColorProperty);
    // A widget that was never coloured counts as Window.
    return v.isValid() ? EditColor(v.toInt()) : EditColor::Window;
}

void SetEditReadOnly(QLineEdit *edit, bool readOnly) {
    edit->setReadOnly(readOnly);
    SetEditColor(edit, readOnly ? EditColor::Grey : EditColor::Window);
}

} // namespace aurelix::ui
