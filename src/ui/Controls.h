#pragma once
// Small controls the windows need in the form the room and project rules speak of: a radio
// group whose selected index is -1 for none, a horizontal up-down control that asks before
// its position changes, and the edit colours (red for missing input, grey when read-only).

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QRadioButton;
class QToolButton;

namespace aurelix::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString &title, const QStringList &items, int columns,
               QWidget *parent = nullptr);

    int itemIndex() const { return index_; }
    int count() const { return int(buttons_.size()); }
    // Clamped to -1 .. count-1 as the stored indexes are; a change emits clicked() as a
    // user's choice does, so the rules follow a loaded value too.
    void setItemIndex(int index);
    // The caption and item texts, e.g. red while the choice is missing.
    void setFontColor(const QColor &color);
    QRadioButton *button(int i) const { return buttons_.at(i); }

  signals:
    void clicked(int index);

  private:
    std::vector<QRadioButton *> buttons_;
    QButtonGroup *group_;
    int index_ = -1;
};

// A horizontal up-down control (left arrow down, right arrow up). It shows a position the
// program sets; an arrow click asks for a step, which the program may carry out.
class UpDown : public QWidget {
    Q_OBJECT
  public:
    explicit UpDown(QWidget *parent = nullptr);

    int position() const { return position_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setRange(int min, int max);
    void setPosition(int p);

  signals:
    void stepRequested(int delta);

  private:
    QToolButton *down_;
    QToolButton *up_;
    int min_ = 1;
    int max_ = 1;
    int position_ = 1;
};

// A spin edit that keeps the text it was given, as the stored field is a text: stepping
// works from the text's whole number (the minimum when it is none) within the range, and
// leaving the field pulls a whole number outside the range back into it.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
  public:
    SpinEdit(int min, int max, int step, int value, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    int value() const; // the whole number, or the minimum when the text is none
    int minimum() const { return min_; }
    int maximum() const { return max_; }

    void stepBy(int steps) override;

  signals:
    void textChanged(const QString &text);

  protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void focusOutEvent(QFocusEvent *event) override;

  private:
    int min_, max_, step_;
};

enum class EditColor { Window, Red, Grey };
void SetEditColor(QWidget *edit, EditColor color);
EditColor EditColorOf(const QWidget *edit);
// Read-only and grey, or editable with the window colour.
void SetEditReadOnly(QLineEdit *edit, bool readOnly);

} // namespace aurelix::ui
