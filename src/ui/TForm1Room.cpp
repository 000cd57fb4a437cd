// The handlers of the room and fan fields, and how the grids colour their cells. Each
// handler applies the rules of core/ to the controls and marks the project as changed.

#include "ui/TForm1.h"

#include "ui/PlacementPicture.h"
#include "ui/QtText.h"
#include "ui/TabWidget.h"

#include "core/Attenuation.h"
#include "core/FanSound.h"
#include "core/InputChecks.h"
#include "core/RoomAcoustics.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace aurelix::ui {

namespace {

// Connects every control of the window to its handler and keeps the controls in step with the
// rules of core/ while the user edits. connectHandlers is the single place of connection: text and
// click signals go to the handlers below, leaving a field runs a handler through ExitFilter, and
// stepping, new room and delete go straight to session_. Room handlers mark missing input red and
// recompute the Sabine value from dimensions and absorption; fan handlers pass a FanTexts snapshot
// to the core and write the total and spectrum back. Each grid gets a styler in setupGridStyles
// that colours cells from their current content at every repaint, which is why handlers call
// repaintGrid after changing cells.
const QColor Maroon(128, 0, 0);

// Runs a handler when a control loses the focus (the control's exit event).
class ExitFilter : public QObject {
  public:
    ExitFilter(QObject *parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}

  protected:
    // Always returns false, so the focus-out still reaches the control itself; the filter only
    // observes.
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

void TForm1::onExit(QWidget *w, std::function<void()> handler) {
    // The filter's parent is the watched widget, so Qt deletes it together with that widget.
    w->installEventFilter(new ExitFilter(w, std::move(handler)));
}

void TForm1::connectHandlers() {
    // top panel and menus
    connect(ExitSpeedButton, &QPushButton::clicked, this, &QWidget::close);
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
    connect(NyMenu, &QAction::triggered, this, &TForm1::OpenButtonClick);
    connect(OeppnaMenu, &QAction::triggered, this, &TForm1::OpenButtonClick);
    connect(SparaSomMenu, &QAction::triggered, this, &TForm1::SaveAsButtonClick);
    connect(MaterialMenu, &QAction::triggered, this, &TForm1::MaterialButtonClick);
    connect(KonverteringMenu, &QAction::triggered, this, &TForm1::KonverteringButtonClick);
    connect(RaderaFilMenu, &QAction::triggered, this, &TForm1::RaderaFilButtonClick);
    connect(Manual1, &QAction::triggered, this, &TForm1::Manual1Click);
    connect(Om1, &QAction::triggered, this, &TForm1::Om1Click);
    // The search for errors belongs to the session; the window only forwards the click.
    connect(SoekFelButton, &QPushButton::clicked, this, [this] { session_.SoekFel(); });

    // Filhantering
    connect(OpenButton, &QPushButton::clicked, this, &TForm1::OpenButtonClick);
    connect(SaveAsButton, &QPushButton::clicked, this, &TForm1::SaveAsButtonClick);
    connect(RaderaFilButton, &QPushButton::clicked, this, &TForm1::RaderaFilButtonClick);
    connect(MaterialButton, &QPushButton::clicked, this, &TForm1::MaterialButtonClick);
    connect(KonverteringButton, &QPushButton::clicked, this, &TForm1::KonverteringButtonClick);
    connect(RedigeraUserButton, &QPushButton::clicked, this, &TForm1::RedigeraUserButtonClick);

    connect(tabs_, &QTabWidget::currentChanged, this, &TForm1::onTabChanged);

    // Allmänna Indata
    for (QLineEdit *e : {Anl1, Anl2, Signatur})
        connect(e, &QLineEdit::textChanged, this, [this] { setDataChanged(); });
    // The dates are editable too: a typed date must be stored like any other field. Only the
    // user's typing counts, as the program sets them itself around its own stores.
    for (QLineEdit *e : {Datum, RevDatum})
        connect(e, &QLineEdit::textEdited, this, [this] { setDataChanged(); });
    connect(System, &RadioGroup::clicked, this, &TForm1::SystemClick);
    connect(LjudKanalSystem, &QLineEdit::textChanged, this, &TForm1::LjudKanalSystemChange);
    connect(Ljudtabell, &QCheckBox::toggled, this, &TForm1::LjudtabellClick);
    connect(FanRadioGroup, &RadioGroup::clicked, this, &TForm1::FanRadioGroupClick);
    connect(Luftflow, &QLineEdit::textChanged, this, &TForm1::LuftflowChange);
    connect(Tryck, &QLineEdit::textChanged, this, &TForm1::TryckChange);
    connect(LwTot, &QLineEdit::textChanged, this, &TForm1::LwTotChange);
    for (QLineEdit *e : {Fabrikat, Typ, Storlek, Varvtal})
        connect(e, &QLineEdit::textChanged, this, [this] { setDataChanged(); });
    // Leaving either Luftflow or Tryck runs the same handler, which recalculates the fan once both
    // are filled.
    onExit(Luftflow, [this] { LuftflowExit(); });
    onExit(Tryck, [this] { LuftflowExit(); });
    connect(FlaktDataGrid, &StringGrid::setEditText, this, &TForm1::FlaktDataGridSetEditText);
    connect(AddAMCAButton, &QPushButton::clicked, this, &TForm1::AddAMCAButtonClick);

    // Indata
    connect(RumsNrNamn, &QLineEdit::textChanged, this, &TForm1::RumsNrNamnChange);
    connect(Utrymme, &QLineEdit::textChanged, this, [this] { setDataChanged(); });
    connect(StandardRum, &QComboBox::editTextChanged, this, [this] { setDataChanged(); });
    connect(StandardRum, &QComboBox::activated, this, &TForm1::StandardRumClick);
    connect(Tilluftdon, &QCheckBox::toggled, this, &TForm1::TilluftdonClick);
    connect(Franluftdon, &QCheckBox::toggled, this, &TForm1::FranluftdonClick);
    connect(RumTypRadioGroup, &RadioGroup::clicked, this, &TForm1::RumTypRadioGroupClick);
    connect(Filter, &RadioGroup::clicked, this, &TForm1::FilterClick);
    connect(Langd, &QLineEdit::textChanged, this, &TForm1::LangdChange);
    // Absorption shares LangdChange, because the Sabine value is recalculated from the dimensions
    // and the absorption together.
    connect(Absorption, &QLineEdit::textChanged, this, &TForm1::LangdChange);
    connect(Bredd, &QLineEdit::textChanged, this, &TForm1::BreddChange);
    connect(Hojd, &QLineEdit::textChanged, this, &TForm1::HojdChange);
    connect(Sabine, &QLineEdit::textChanged, this, &TForm1::SabineChange);
    for (QLineEdit *e : {Langd, Bredd, Hojd, Absorption})
        onExit(e, [this, e] { DecimalExit(e); });
    connect(Q, &QComboBox::editTextChanged, this, &TForm1::QChange);
    connect(Image1, &PlacementPicture::pressed, this, &TForm1::Image1MouseDown);
    for (SpinEdit *s : {MaxLjudLevel, Distans, AntalDon})
        connect(s, &SpinEdit::textChanged, this, [this] { setDataChanged(); });
    for (StringGrid *g : {DonDataGrid, KorrektionGrid, DampningsGrid})
        connect(g, &StringGrid::setEditText, this, [this] { setDataChanged(); });
    connect(UpDown1, &UpDown::stepRequested, this,
            [this](int delta) { session_.StepTo(state().Nummer + delta); });
    connect(RaderaRumButton, &QPushButton::clicked, this, [this] {
        session_.RaderaRum();
        RumsNrNamn->setFocus();
    });
    connect(NyttRumButton, &QPushButton::clicked, this, [this] {
        // Focus moves to the name only when a new room was actually created; deleting always
        // refocuses.
        if (session_.NyttRum())
            RumsNrNamn->setFocus();
    });
    connect(SpinButton1Up, &QToolButton::clicked, this, [this] { session_.StepUp(); });
    connect(SpinButton1Down, &QToolButton::clicked, this, [this] { session_.StepDown(); });

    // Grid column widths follow the grids' sizes and row counts.
    for (StringGrid *g : findChildren<StringGrid *>()) {
        g->installEventFilter(this);
        connect(g->gridModel(), &QAbstractItemModel::modelReset, this, [this] { KolumnBredd(); });
    }
    qApp->installEventFilter(this);
}

// ---- room ----

void TForm1::RumTypRadioGroupClick() {
    // Sabine is read-only for every type except "Eget". "Standard" clears Sabine, enables the
    // standard-room list and clears and locks Absorption; types for which RoomTypeAlpha returns a
    // value get it in Absorption.
    const int type = RumTypRadioGroup->itemIndex();
    SetEditReadOnly(Sabine, true);
    if (type != RumTypStandard) {
        StandardRum->setEnabled(false);
        StandardRum->setEditText(QString());
    } else {
        Sabine->clear();
        StandardRum->setEnabled(true);
    }
    SetEditReadOnly(Absorption, !AbsorptionEditable(type));
    for (QLineEdit *e : {Langd, Bredd, Hojd})
        SetEditColor(e, DimensionMarkedByRoomType(S_(e->text()), type) ? EditColor::Red
                                                                       : EditColor::Window);
    if (type == RumTypStandard) {
        Absorption->clear();
        SetEditReadOnly(Absorption, true);
        // Opens the list only while the combo box is on screen, so resets and loads run from
        // another tab do not pop it up.
        if (StandardRum->currentText().isEmpty() && StandardRum->isVisible())
            StandardRum->showPopup();
    } else if (const auto alpha = RoomTypeAlpha(type, env_.fmt)) {
        Absorption->setText(Q_(*alpha));
    } else if (type == RumTypEget) {
        Absorption->clear();
        SetEditReadOnly(Sabine, false);
        SetEditColor(Sabine, Sabine->text().isEmpty() ? EditColor::Red : EditColor::Window);
    }
    // Recolours Sabine for its new read-only state: grey when locked, red when editable and
    // marked.
    SabineChange();
    setDataChanged();
}

// The core fills Sabine and Utrymme for the chosen standard room from the texts passed in; both
// are written back and the caption turns blue.
void TForm1::StandardRumClick(int index) {
    RoomAcousticTexts texts;
    texts.RumTyp = RumTypRadioGroup->itemIndex();
    texts.Sabine = S_(Sabine->text());
    texts.Utrymme = S_(Utrymme->text());
    aurelix::StandardRumClick(texts, index);
    Sabine->setText(Q_(texts.Sabine));
    Utrymme->setText(Q_(texts.Utrymme));
    RumTypRadioGroup->setFontColor(Qt::blue);
    setDataChanged();
}

void TForm1::LangdChange() {
    const int type = RumTypRadioGroup->itemIndex();
    // For "Standard" and "Eget" the three dimensions are shown unmarked, which also undoes the red
    // that BreddChange or HojdChange has just set.
    if (type != RumTypStandard && type != RumTypEget) {
        SetEditColor(Langd,
                     LangdMarked(S_(Langd->text()), type) ? EditColor::Red : EditColor::Window);
    } else {
        for (QLineEdit *e : {Langd, Bredd, Hojd})
            SetEditColor(e, EditColor::Window);
    }
    const SabineUpdate u =
        SabineFromDimensions(S_(Langd->text()), S_(Bredd->text()), S_(Hojd->text()),
                             S_(Absorption->text()), type, env_.fmt);
    // Set writes the computed value and Cleared empties the field; any other kind leaves Sabine as
    // it stands.
    if (u.kind == SabineUpdate::Set)
        Sabine->setText(Q_(u.text));
    else if (u.kind == SabineUpdate::Cleared)
        Sabine->clear();
    if (u.roomTypeBlue)
        RumTypRadioGroup->setFontColor(Qt::blue);
    setDataChanged();
}

void TForm1::BreddChange() {
    SetEditColor(Bredd, EmptyOrZero(S_(Bredd->text())) ? EditColor::Red : EditColor::Window);
    LangdChange();
}

void TForm1::HojdChange() {
    SetEditColor(Hojd, EmptyOrZero(S_(Hojd->text())) ? EditColor::Red : EditColor::Window);
    LangdChange();
}

void TForm1::SabineChange() {
    const int type = RumTypRadioGroup->itemIndex();
    if (SabineMarked(S_(Sabine->text()), type) && !Sabine->isReadOnly())
        SetEditColor(Sabine, EditColor::Red);
    else
        SetEditColor(Sabine, Sabine->isReadOnly() ? EditColor::Grey : EditColor::Window);
    setDataChanged();
}

// Rewrites the field in the configured decimal format, and only when that changes the text.
void TForm1::DecimalExit(QLineEdit *edit) {
    const QString formatted = Q_(DecimalFormat(S_(edit->text()), env_.fmt));
    if (formatted != edit->text())
        edit->setText(formatted);
}

void TForm1::QChange() {
    const QString text = Q->currentText();
    const QString checked = Q_(QChecked(S_(text)));
    if (checked != text)
        Q->setEditText(checked); // runs this handler again with the emptied text
    // The validity colour is taken from the text left after the check above.
    SetEditColor(Q, QValid(S_(Q->currentText())) ? EditColor::Window : EditColor::Red);
    setDataChanged();
}

void TForm1::Image1MouseDown(int x, int y) {
    const int q = PlacementHit(x, y);
    // 0 means the press hit no placement.
    if (q == 0)
        return;
    const QString text = QString::number(q);
    // With the same text already in Q there is no edit-text change, so the check is run directly.
    if (Q->currentText() == text)
        QChange();
    else
        Q->setEditText(text);
}

void TForm1::FilterClick() {
    const QString caption = Q_(FilterCaption(Filter->itemIndex()));
    // An empty caption leaves both labels as they were. The repaint is needed because
    // KorrektionGrid's styler marks required cells by the filter index.
    if (!caption.isEmpty()) {
        dBFilter->setText(caption);
        ResultDbDon->setText(caption);
    }
    KorrektionGrid->repaintGrid();
    setDataChanged();
}

void TForm1::SystemClick() {
    // Index 0 ticks Tilluftdon and index 1 ticks Franluftdon; any other choice leaves both. The
    // maroon caption undoes the red set by KontrolleraAllmIndata.
    if (System->itemIndex() == 0)
        Tilluftdon->setChecked(true);
    else if (System->itemIndex() == 1)
        Franluftdon->setChecked(true);
    System->setFontColor(Maroon);
    setDataChanged();
}

void TForm1::TilluftdonClick() {
    // A supply system's room always has supply terminals.
    if (System->itemIndex() == 0 && !Tilluftdon->isChecked())
        Tilluftdon->setChecked(true);
    setDataChanged();
}

void TForm1::FranluftdonClick() {
    // The same rule for an exhaust system (index 1): its room keeps its exhaust terminals.
    if (System->itemIndex() == 1 && !Franluftdon->isChecked())
        Franluftdon->setChecked(true);
    setDataChanged();
}

void TForm1::LjudKanalSystemChange() {
    SetEditColor(LjudKanalSystem,
                 LjudKanalSystem->text().isEmpty() ? EditColor::Red : EditColor::Window);
    setDataChanged();
}

void TForm1::LjudtabellClick() {
    // The panel is placed 6 pixels below the check box and 6 pixels from the page's right edge,
    // never left of 0; on an 800-pixel page a 300-pixel panel gets x = 494.
    if (Ljudtabell->isChecked()) {
        KanalLjudPanel->adjustSize();
        QWidget *page = KanalLjudPanel->parentWidget();
        const QPoint below = Ljudtabell->mapTo(page, QPoint(0, Ljudtabell->height() + 6));
        const int x = std::max(0, page->width() - KanalLjudPanel->width() - 6);
        KanalLjudPanel->move(x, below.y());
        KanalLjudPanel->raise();
    }
    KanalLjudPanel->setVisible(Ljudtabell->isChecked());
}

void TForm1::RumsNrNamnChange() {
    SetEditColor(RumsNrNamn, RumsNrNamn->text().isEmpty() ? EditColor::Red : EditColor::Window);
    // The summary's room label follows the name as it is typed.
    RumsNamnSammanst->setText(RumsNrNamn->text());
    setDataChanged();
}

void TForm1::summeraDampningsGrid() {
    DampningsGrid->commitEdit();
    // A value that fails to convert is shown as an error dialog; the grid is repainted in both
    // cases.
    try {
        SummeraDampningsGrid(DampningsGrid->grid(), env_.fmt);
    } catch (const std::exception &e) {
        conversionError(e);
    }
    DampningsGrid->repaintGrid();
}

void TForm1::conversionError(const std::exception &e) {
    env_.dialogs->error(Q_(e.what()));
}

// ---- fan ----

namespace {

// A snapshot of the fan controls: the fan choice, the three texts and the eight bands of row 1. It
// commits nothing itself.
FanTexts FanTextsOf(const TForm1 &w) {
    FanTexts f;
    f.FanRadioGroup = w.FanRadioGroup->itemIndex();
    f.Luftflow = S_(w.Luftflow->text());
    f.Tryck = S_(w.Tryck->text());
    f.LwTot = S_(w.LwTot->text());
    for (int b = 0; b < 8; ++b)
        f.FlaktDataGrid[b] = w.FlaktDataGrid->cell(b, 1);
    return f;
}

} // namespace

void TForm1::FanRadioGroupClick() {
    FlaktDataGrid->commitEdit();
    FanTexts f = FanTextsOf(*this);
    // The fields are marked before the core runs, so they are marked even when it stops.
    SetEditColor(Luftflow, LuftflowMarked(f) ? EditColor::Red : EditColor::Window);
    SetEditColor(LwTot, LwTotMarked(f) ? EditColor::Red : EditColor::Window);
    SetEditColor(Tryck, TryckMarked(f) ? EditColor::Red : EditColor::Window);
    // When the core stops, the total and spectrum on screen stay unchanged.
    if (aurelix::FanRadioGroupClick(f, env_.fmt) == FanChoiceResult::Stopped)
        return;
    LwTot->setText(Q_(f.LwTot));
    for (int b = 0; b < 8; ++b)
        FlaktDataGrid->setCell(b, 1, f.FlaktDataGrid[b]);
    FlaktDataGrid->repaintGrid();
    // A new spectrum can take the AMCA correction again.
    AddAMCAButton->setEnabled(true);
    setDataChanged();
}

// Formats Luftflow even when the exit came from Tryck. The fan is recomputed only for a kind from
// FanRadial to FanTrum inclusive, with both flow and pressure filled.
void TForm1::LuftflowExit() {
    DecimalExit(Luftflow);
    const int kind = FanRadioGroup->itemIndex();
    if (!Luftflow->text().isEmpty() && !Tryck->text().isEmpty() && kind >= FanRadial &&
        kind <= FanTrum)
        FanRadioGroupClick();
}

void TForm1::LuftflowChange() {
    SetEditColor(Luftflow, Luftflow->text().isEmpty() ? EditColor::Red : EditColor::Window);
    setDataChanged();
}

void TForm1::TryckChange() {
    // Pressure is not required for "Katalogdata", so an empty Tryck stays unmarked there.
    const bool red = Tryck->text().isEmpty() && FanRadioGroup->itemIndex() != FanKatalogdata;
    SetEditColor(Tryck, red ? EditColor::Red : EditColor::Window);
    setDataChanged();
}

void TForm1::LwTotChange() {
    SetEditColor(LwTot, LwTot->text().isEmpty() ? EditColor::Red : EditColor::Window);
    setDataChanged();
}

void TForm1::FlaktDataGridSetEditText() {
    // A complete spectrum re-enables the button; this handler never disables it.
    if (AllBandsPresent(FanTextsOf(*this).FlaktDataGrid))
        AddAMCAButton->setEnabled(true);
    setDataChanged();
}

void TForm1::AddAMCAButtonClick() {
    FlaktDataGrid->commitEdit();
    SpectrumTexts spectrum = FanTextsOf(*this).FlaktDataGrid;
    bool complete = true;
    try {
        // ApplyAmca corrects the copy band by band, so a failure leaves the later bands
        // uncorrected.
        ApplyAmca(spectrum);
    } catch (const std::exception &e) {
        complete = false;
        // The bands before the failing one carry the correction already.
        for (int b = 0; b < 8; ++b)
            FlaktDataGrid->setCell(b, 1, spectrum[b]);
        conversionError(e);
    }
    if (complete) {
        for (int b = 0; b < 8; ++b)
            FlaktDataGrid->setCell(b, 1, spectrum[b]);
        // Disabled after a complete correction, until the bands are edited or a fan choice writes
        // a new spectrum.
        AddAMCAButton->setEnabled(false);
    }
    FlaktDataGrid->repaintGrid();
    setDataChanged();
}

// ---- cell drawing ----

void TForm1::setupGridStyles() {
    // Blue text, right-aligned with padding 4; the background is an invalid QColor, so it is left
    // unset.
    const CellStyle rightBlue{QColor(), QColor(Qt::blue), Qt::AlignRight | Qt::AlignVCenter, 4};

    // Only row 1, the spectrum, is styled: an empty band gets a red background with maroon text, a
    // filled one blue on white.
    FlaktDataGrid->setStyler([this](int col, int row) {
        CellStyle s;
        if (row == 1) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
            if (FlaktDataGrid->cell(col, row).empty()) {
                s.background = Qt::red;
                s.text = Maroon;
            } else {
                s.background = Qt::white;
                s.text = Qt::blue;
            }
        }
        return s;
    });
    AMCAGrid->setStyler([rightBlue](int, int row) { return row >= 1 ? rightBlue : CellStyle{}; });

    // Only columns from 2 on of row 2 are styled; an empty Lw (column 2) or flow (column 3) gets a
    // red background.
    DonDataGrid->setStyler([this, rightBlue](int col, int row) {
        CellStyle s;
        if (row != 2 || col < 2)
            return s;
        if ((col == 2 || col == 3) && DonDataGrid->cell(col, row).empty()) {
            s.background = Qt::red;
            return s;
        }
        return rightBlue;
    });
    KorrektionGrid->setStyler([this](int col, int row) {
        CellStyle s;
        if (row < 1 || col < 1)
            return s;
        s.alignment = Qt::AlignRight | Qt::AlignVCenter;
        s.padding = 4;
        // KorrektionCellRequired decides from the filter choice and row whether an empty cell is
        // marked red.
        if (KorrektionCellRequired(Filter->itemIndex(), row) &&
            KorrektionGrid->cell(col, row).empty())
            s.background = Qt::red;
        return s;
    });
    DampningsGrid->setStyler([](int col, int) {
        CellStyle s;
        if (col >= 2) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        return s;
    });

    SammanIndatGrid->setStyler(
        [rightBlue](int col, int row) { return row >= 1 && col >= 1 ? rightBlue : CellStyle{}; });
    SammanResultatGrid->setStyler([this](int col, int row) {
        CellStyle s;
        const TextGrid &g = SammanResultatGrid->grid();
        const int last = g.rowCount() - 1;
        if (row >= 1 && col >= 1) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        // Last row only: a band column (2 to 9) containing '-' is dark green, one without is red;
        // "-3" is green, "2" red. Empty bands keep the default colour.
        if (row == last && row >= 1) {
            auto margin = [&](int c) { return g.cell(c, row).find('-') != std::string::npos; };
            if (col >= 2 && col <= 9 && !g.cell(col, row).empty())
                s.text = margin(col) ? QColor(Qt::darkGreen) : QColor(Qt::red);
            // Column 0 is green only when all eight bands contain '-', so one empty or positive
            // band makes it red.
            if (col == 0) {
                bool all = true;
                for (int c = 2; c <= 9; ++c)
                    all = all && margin(c);
                s.text = all ? QColor(Qt::darkGreen) : QColor(Qt::red);
                s.padding = 2;
            }
        }
        return s;
    });
    AvstGrid->setStyler([this](int col, int row) {
        CellStyle s;
        const int last = AvstGrid->grid().rowCount() - 1;
        // The last row is dark green throughout; the other cells from row 2 and column 1 on are
        // right-aligned.
        if (row == last) {
            s.text = Qt::darkGreen;
            s.padding = 2;
        } else if (col >= 1 && row >= 2) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        return s;
    });
}

} // namespace aurelix::ui
