#pragma once
// What every tab page of the main window shares: the project session it reports edits to,
// the dialogs, the number format, and the small builders that give the tabs one look.

#include "core/NumberFormat.h"
#include "project/ProjectSession.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <exception>
#include <functional>

namespace aurelix::ui {

// Handed to each page by the main window.
struct PageContext {
    ProjectSession &session;
    Dialogs &dialogs;
    NumberFormat fmt;

    // Every edit by the user marks the project as changed.
    void changed() const { session.setDataChanged(true); }
    // A number text that did not convert ends the handler with this report.
    void conversionError(const std::exception &e) const {
        dialogs.error(QString::fromStdString(e.what()));
    }
};

inline const QColor Maroon(128, 0, 0);

namespace layout {

constexpr int Margin = 6;
constexpr int Spacing = 4;

SpinEdit *MakeSpinEdit(QWidget *parent, const char *name, int min, int max, int step, int value);
QLineEdit *MakeEdit(QWidget *parent, const char *name, int maxLength, int width = -1);
QPushButton *MakeButton(QWidget *parent, const QString &text, const char *name,
                        const QString &hint = QString());
QSpinBox *MakeSpin(QWidget *parent, const char *name, int min, int max, int step, int value);
QGroupBox *Group(const QString &title, QWidget *parent = nullptr);
// A tab page that scrolls instead of cutting its controls off in a small window.
QWidget *Scrolled(QWidget *page);
QLabel *Label(const QString &text, QWidget *buddy = nullptr);

template <typename Layout> Layout *Tight(Layout *l, int margin = Margin) {
    l->setContentsMargins(margin, margin, margin, margin);
    l->setSpacing(Spacing);
    return l;
}

} // namespace layout

// Runs `handler` when `w` loses the focus to another control (the control's exit event).
void OnExit(QWidget *w, std::function<void()> handler);

// Sets a field's text only when it differs, so an unchanged load runs no change handler.
void SetText(QLineEdit *e, const std::string &text);

// The headings of the octave bands and of the wall's third-octave summary bands.
extern const char *const RoomBands[8];
extern const char *const WallBands[6];

} // namespace aurelix::ui
