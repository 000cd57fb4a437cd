// The tab "Allmänna Indata": its controls, the general record in and out, the fan handlers.

#include "ui/AllmannaIndataPage.h"

#include "ui/QtText.h"
#include "ui/StringGrid.h"

#include "core/FanSound.h"
#include "core/InputChecks.h"
#include "core/RoomAcoustics.h"
#include "core/RoomLoad.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace aurelix::ui {

using namespace layout;

namespace {

// A number field is red while it is missing or while its text does not convert.
void ColourWhole(QLineEdit *e, bool missing) {
    // A field that is not missing still turns red when its text does not read as a whole number.
    const bool red = missing || WholeTextUnreadable(S_(e->text()));
    SetEditColor(e, red ? EditColor::Red : EditColor::Window);
}

// The same rule for decimal fields, read with the page's number format, so its decimal separator
// decides what is readable.
void ColourDecimal(QLineEdit *e, bool missing, const NumberFormat &fmt) {
    const bool red = missing || DecimalTextUnreadable(S_(e->text()), fmt);
    SetEditColor(e, red ? EditColor::Red : EditColor::Window);
}

} // namespace

// The layout is built from top to bottom: plant names, signature and dates, system and duct sound,
// then the fan group with its grids. The signal connections come last, after every control exists.
AllmannaIndataPage::AllmannaIndataPage(PageContext context, QWidget *parent)
    : QWidget(parent), ctx_(context) {
    auto *root = Tight(new QVBoxLayout(this));
    auto *top = new QHBoxLayout;
    top->setSpacing(Spacing);
    auto *left = new QVBoxLayout;
    left->setSpacing(Spacing);

    AnlGroup = Group(QStringLiteral("Anläggning"));
    AnlGroup->setObjectName(QStringLiteral("AnlGroup"));
    auto *anlLay = Tight(new QVBoxLayout(AnlGroup));
    Anl1 = MakeEdit(AnlGroup, "Anl1", 60);
    Anl2 = MakeEdit(AnlGroup, "Anl2", 60);
    anlLay->addWidget(Anl1);
    anlLay->addWidget(Anl2);
    left->addWidget(AnlGroup);

    auto *row = new QHBoxLayout;
    row->setSpacing(Spacing);
    SignaturGroup = Group(QStringLiteral("Signatur"));
    SignaturGroup->setObjectName(QStringLiteral("SignaturGroup"));
    auto *sigLay = Tight(new QVBoxLayout(SignaturGroup));
    Signatur = MakeEdit(SignaturGroup, "Signatur", 30);
    sigLay->addWidget(Signatur);
    // The stretch factors 2:1:1 give the signature half of the row and each date a quarter.
    row->addWidget(SignaturGroup, 2);
    auto *dat = Group(QStringLiteral("Datum skapad"));
    auto *datLay = Tight(new QVBoxLayout(dat));
    Datum = MakeEdit(dat, "Datum", 15);
    datLay->addWidget(Datum);
    row->addWidget(dat, 1);
    auto *rev = Group(QStringLiteral("Datum reviderad"));
    auto *revLay = Tight(new QVBoxLayout(rev));
    RevDatum = MakeEdit(rev, "RevDatum", 15);
    revLay->addWidget(RevDatum);
    row->addWidget(rev, 1);
    left->addLayout(row);

    auto *row2 = new QHBoxLayout;
    row2->setSpacing(Spacing);
    System = new RadioGroup(
        QStringLiteral("System"),
        {QString::fromUtf8(SystemCaptions[0]), QString::fromUtf8(SystemCaptions[1])}, 2);
    System->setObjectName(QStringLiteral("System"));
    row2->addWidget(System);
    auto *kanal = Group(QStringLiteral("Ljudalstring i kanalsystem"));
    auto *kanalLay = Tight(new QHBoxLayout(kanal));
    LjudKanalSystem = MakeEdit(kanal, "LjudKanalSystem", 5, 50);
    kanalLay->addWidget(
        Label(QStringLiteral("Ljudnivå från kanal\ntill rum dB(A)"), LjudKanalSystem));
    kanalLay->addWidget(LjudKanalSystem);
    Ljudtabell = new QCheckBox(QStringLiteral(" Visa tabell"), kanal);
    Ljudtabell->setObjectName(QStringLiteral("Ljudtabell"));
    kanalLay->addWidget(Ljudtabell);
    kanalLay->addStretch();
    row2->addWidget(kanal, 1);
    left->addLayout(row2);
    top->addLayout(left, 1);
    root->addLayout(top);
    // The guidance tables lie over the page while shown, beside the group that asks for them.
    KanalLjudPanel = buildKanalLjudPanel();
    // The guidance panel is a child of the page but is in no layout, so it floats over the other
    // controls. LjudtabellClick places it.
    KanalLjudPanel->setParent(this);
    KanalLjudPanel->setVisible(false);

    auto *flakt = Group(QStringLiteral("Fläktdata"));
    auto *fLay = Tight(new QGridLayout(flakt));
    Fabrikat = MakeEdit(flakt, "Fabrikat", 15);
    Typ = MakeEdit(flakt, "Typ", 15);
    Storlek = MakeEdit(flakt, "Storlek", 15);
    Luftflow = MakeEdit(flakt, "Luftflow", 5, 60);
    Luftflow->setToolTip(QStringLiteral("Flöde m3/s"));
    Varvtal = MakeEdit(flakt, "Varvtal", 5, 60);
    Varvtal->setToolTip(QStringLiteral("Varvtal r/min"));
    Tryck = MakeEdit(flakt, "Tryck", 5, 60);
    LwTot = MakeEdit(flakt, "LwTot", 5, 60);
    auto *texts = new QFormLayout;
    texts->setSpacing(Spacing);
    texts->addRow(Label(QStringLiteral("Fabrikat"), Fabrikat), Fabrikat);
    texts->addRow(Label(QStringLiteral("Typ"), Typ), Typ);
    texts->addRow(Label(QStringLiteral("Storlek"), Storlek), Storlek);
    auto *nums = new QFormLayout;
    nums->setSpacing(Spacing);
    nums->addRow(Label(QStringLiteral("Q m3/s"), Luftflow), Luftflow);
    nums->addRow(Label(QStringLiteral("Varv r/m"), Varvtal), Varvtal);
    nums->addRow(Label(QStringLiteral("Tryck Pa"), Tryck), Tryck);
    nums->addRow(Label(QStringLiteral("LwTot dB"), LwTot), LwTot);
    QStringList fanItems;
    for (const char *c : FanKindCaptions)
        fanItems << QString::fromUtf8(c);
    // Other code compares the item index against FanKatalogdata, FanRadial and FanTrum, so the
    // order of FanKindCaptions matters.
    FanRadioGroup = new RadioGroup(QStringLiteral("Redovisning Lw"), fanItems, 1);
    FanRadioGroup->setObjectName(QStringLiteral("FanRadioGroup"));
    fLay->addLayout(texts, 0, 0);
    fLay->addLayout(nums, 0, 1);
    fLay->addWidget(FanRadioGroup, 0, 2);
    fLay->setColumnStretch(0, 2);
    fLay->setColumnStretch(1, 1);
    fLay->setColumnStretch(2, 1);

    auto *bands = new QVBoxLayout;
    bands->setSpacing(2);
    bands->addWidget(Label(QStringLiteral("Lw per Oktavbandsnivå dB")));
    // Both band grids have 8 columns and two rows: row 0 holds the band names and row 1 the
    // values.
    FlaktDataGrid = new StringGrid(8, 2, 1, 0, flakt);
    FlaktDataGrid->setObjectName(QStringLiteral("FlaktDataGrid"));
    FlaktDataGrid->setEditable(true);
    FlaktDataGrid->fitHeightToRows(2);
    bands->addWidget(FlaktDataGrid);
    auto *amcaPanel = new QFrame(flakt);
    amcaPanel->setFrameShape(QFrame::Panel);
    amcaPanel->setFrameShadow(QFrame::Sunken);
    amcaPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *amcaLay = Tight(new QHBoxLayout(amcaPanel), 3);
    AMCAGrid = new StringGrid(8, 2, 1, 0, amcaPanel);
    AMCAGrid->setObjectName(QStringLiteral("AMCAGrid"));
    AMCAGrid->fitHeightToRows(2);
    // AMCAGrid only shows the fixed corrections and takes no focus.
    AMCAGrid->setFocusPolicy(Qt::NoFocus);
    AddAMCAButton = MakeButton(amcaPanel, QStringLiteral("AMCA till ISO"), "AddAMCAButton",
                               QStringLiteral("Lägg till i fläktdata"));
    // The button starts disabled. A fan calculation or a full typed spectrum enables it, and a
    // complete correction disables it again, so the correction is not added twice by accident.
    AddAMCAButton->setEnabled(false);
    amcaLay->addWidget(AMCAGrid, 1);
    amcaLay->addWidget(AddAMCAButton);
    bands->addWidget(amcaPanel);
    fLay->addLayout(bands, 1, 0, 1, 3);
    flakt->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    root->addWidget(flakt);
    root->addStretch();

    // The titles take the limits from the edits themselves, so they follow any change of the
    // lengths given to MakeEdit.
    AnlGroup->setTitle(AnlGroup->title() +
                       QStringLiteral(" - Max antal tecken %1 per rad").arg(Anl1->maxLength()));
    SignaturGroup->setTitle(SignaturGroup->title() +
                            QStringLiteral(" - Max antal tecken %1").arg(Signatur->maxLength()));

    // Grid texts and cell drawing.
    for (int b = 0; b < 8; ++b) {
        // Both grids get the band names in row 0; AMCAGrid also gets the corrections in row 1,
        // which nothing edits.
        FlaktDataGrid->setCell(b, 0, RoomBands[b]);
        AMCAGrid->setCell(b, 0, RoomBands[b]);
        AMCAGrid->setCell(b, 1, AmcaCorrections[b]);
    }
    FlaktDataGrid->setStyler([this](int col, int row) {
        CellStyle s;
        if (row == 1) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
            // An empty value cell is red with maroon text to mark a missing band; filled cells are
            // blue on white.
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
    const CellStyle rightBlue{QColor(), QColor(Qt::blue), Qt::AlignRight | Qt::AlignVCenter, 4};
    // The style is captured by value, so the lambda needs nothing from the page.
    AMCAGrid->setStyler([rightBlue](int, int row) { return row >= 1 ? rightBlue : CellStyle{}; });

    auto changed = [this] { ctx_.changed(); };
    for (QLineEdit *e : {Anl1, Anl2, Signatur})
        connect(e, &QLineEdit::textChanged, this, changed);
    // The dates are editable too: a typed date must be stored like any other field. Only the
    // user's typing counts, as the program sets them itself around its own stores.
    for (QLineEdit *e : {Datum, RevDatum})
        connect(e, &QLineEdit::textEdited, this, changed);
    connect(System, &RadioGroup::clicked, this, &AllmannaIndataPage::SystemClick);
    connect(LjudKanalSystem, &QLineEdit::textChanged, this,
            &AllmannaIndataPage::LjudKanalSystemChange);
    connect(Ljudtabell, &QCheckBox::toggled, this, &AllmannaIndataPage::LjudtabellClick);
    connect(FanRadioGroup, &RadioGroup::clicked, this, &AllmannaIndataPage::FanRadioGroupClick);
    connect(Luftflow, &QLineEdit::textChanged, this, &AllmannaIndataPage::LuftflowChange);
    connect(Tryck, &QLineEdit::textChanged, this, &AllmannaIndataPage::TryckChange);
    connect(LwTot, &QLineEdit::textChanged, this, &AllmannaIndataPage::LwTotChange);
    for (QLineEdit *e : {Fabrikat, Typ, Storlek})
        connect(e, &QLineEdit::textChanged, this, changed);
    // Flow and pressure run their own change handlers. Speed is never counted as missing and turns
    // red only when its text is unreadable.
    connect(Varvtal, &QLineEdit::textChanged, this, [this] {
        ColourDecimal(Varvtal, false, ctx_.fmt);
        ctx_.changed();
    });
    // Leaving either flow or pressure runs the same exit rule, as the fan calculation needs both
    // values.
    OnExit(Luftflow, [this] { LuftflowExit(); });
    OnExit(Tryck, [this] { LuftflowExit(); });
    connect(FlaktDataGrid, &StringGrid::setEditText, this,
            &AllmannaIndataPage::FlaktDataGridSetEditText);
    connect(AddAMCAButton, &QPushButton::clicked, this, &AllmannaIndataPage::AddAMCAButtonClick);
}

// Both guidance tables come from one template: %1 is the caption and %2 to %6 are the cells that
// differ between the two tables.
QFrame *AllmannaIndataPage::buildKanalLjudPanel() {
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("KanalLjudPanel"));
    panel->setFrameShape(QFrame::Box);
    panel->setLineWidth(2);
    panel->setStyleSheet(QStringLiteral("QFrame#KanalLjudPanel { border: 2px solid navy; "
                                        "background: white; }"));
    auto *lay = Tight(new QVBoxLayout(panel));
    // Guidance only: maximum air velocities in m/s for trunk, main and branch duct.
    const QString table = QStringLiteral(
        "<b>%1</b><table border='1' cellspacing='0' cellpadding='2'>"
        "<tr><th></th><th>Trumma närmast fläkt</th><th>Huvudkanal</th>"
        "<th>Kanal närmast don</th></tr>"
        "<tr><td>Låg (22-30 dB(A))</td><td align='center'>10</td><td align='center'>6</td>"
        "<td align='center'>%2</td></tr>"
        "<tr><td>Normal (30-33 dB(A))</td><td align='center'>12</td>"
        "<td align='center'>%3</td><td align='center'>%4</td></tr>"
        "<tr><td>Hög (33-35 dB(A))</td><td align='center'>%5</td><td align='center'>%6</td>"
        "<td align='center'>7</td></tr></table>");
    auto *t1 = new QLabel(table.arg(QStringLiteral("Don med liten dämpning (galler, "
                                                   "tallriksventiler), max lufthastighet m/s"),
                                    QStringLiteral("3-5"), QStringLiteral("6"), QStringLiteral("6"),
                                    QStringLiteral("12"), QStringLiteral("8")));
    auto *t2 = new QLabel(table.arg(QStringLiteral("Don med hög dämpning (don med "
                                                   "plenumlåda), max lufthastighet m/s"),
                                    QStringLiteral("3-6"), QStringLiteral("8"), QStringLiteral("7"),
                                    QStringLiteral("15"), QStringLiteral("10")));
    t1->setTextFormat(Qt::RichText);
    t2->setTextFormat(Qt::RichText);
    lay->addWidget(t1);
    lay->addWidget(t2);
    // The panel is shown only while "Visa tabell" is checked.
    panel->setVisible(false);
    return panel;
}

// ---- the general record ----

TGeneralData AllmannaIndataPage::generalFromWindow() const {
    // Grid cells are read as they stand, so text in an open cell editor is left out; generalFields
    // commits it first.
    TGeneralData g;
    g.Signatur = S_(Signatur->text());
    g.Anl1 = S_(Anl1->text());
    g.Anl2 = S_(Anl2->text());
    g.Datum = S_(Datum->text());
    g.RevDatum = S_(RevDatum->text());
    g.System = System->itemIndex();
    g.FanRadioGroup = FanRadioGroup->itemIndex();
    g.LjudKanalSystem = S_(LjudKanalSystem->text());
    g.Fabrikat = S_(Fabrikat->text());
    g.Typ = S_(Typ->text());
    g.Storlek = S_(Storlek->text());
    g.Luftflow = S_(Luftflow->text());
    g.Varvtal = S_(Varvtal->text());
    g.Tryck = S_(Tryck->text());
    g.LwTot = S_(LwTot->text());
    for (int b = 0; b < 8; ++b)
        g.FlaktDataGrid[b] = FlaktDataGrid->cell(b, 1);
    return g;
}

TGeneralData AllmannaIndataPage::generalFields() {
    FlaktDataGrid->commitEdit();
    return generalFromWindow();
}

void AllmannaIndataPage::showGeneral(const TGeneralData &stored) {
    const TGeneralData g = LoadGeneralFields(stored, ctx_.fmt);
    // An open cell editor is closed before the cells are replaced.
    FlaktDataGrid->commitEdit();
    SetText(Signatur, g.Signatur);
    SetText(Anl1, g.Anl1);
    SetText(Anl2, g.Anl2);
    SetText(Datum, g.Datum);
    SetText(RevDatum, g.RevDatum);
    // Setting the choices here goes through setItemIndex, not through a click.
    System->setItemIndex(g.System);
    // The fan choice before the stored total and spectrum, so they stay as stored.
    FanRadioGroup->setItemIndex(g.FanRadioGroup);
    SetText(LjudKanalSystem, g.LjudKanalSystem);
    SetText(Fabrikat, g.Fabrikat);
    SetText(Typ, g.Typ);
    SetText(Storlek, g.Storlek);
    SetText(Luftflow, g.Luftflow);
    SetText(Varvtal, g.Varvtal);
    SetText(Tryck, g.Tryck);
    SetText(LwTot, g.LwTot);
    for (int b = 0; b < 8; ++b)
        FlaktDataGrid->setCell(b, 1, g.FlaktDataGrid[b]);
    FlaktDataGrid->repaintGrid();
}

void AllmannaIndataPage::setDatum(const std::string &text) {
    SetText(Datum, text);
}

void AllmannaIndataPage::setRevDatum(const std::string &text) {
    SetText(RevDatum, text);
}

int AllmannaIndataPage::systemIndex() const {
    return System->itemIndex();
}

void AllmannaIndataPage::NollStaellAllmData() {
    // A cleared field runs its change handler, so flow and total turn red as missing and the
    // project is marked changed.
    for (QLineEdit *e : {Fabrikat, Typ, Storlek, Luftflow, Varvtal, Tryck, LwTot})
        e->clear();
    FlaktDataGrid->commitEdit();
    // Only row 1 is cleared; the band names in row 0 stay.
    for (int c = 0; c < 8; ++c)
        FlaktDataGrid->setCell(c, 1, std::string());
}

bool AllmannaIndataPage::KontrolleraAllmIndata() {
    FlaktDataGrid->commitEdit();
    const TGeneralData g = generalFromWindow();
    // The System caption turns red only when "System" is among the missing names. The return value
    // counts every missing name, including fields not coloured here.
    const auto missing = MissingGeneralInputs(g);
    const bool systemMissing = std::find(missing.begin(), missing.end(), "System") != missing.end();
    System->setFontColor(systemMissing ? QColor(Qt::red) : Maroon);
    ColourWhole(LjudKanalSystem, g.LjudKanalSystem.empty());
    ColourDecimal(Luftflow, g.Luftflow.empty(), ctx_.fmt);
    FlaktDataGrid->repaintGrid();
    return !missing.empty();
}

void AllmannaIndataPage::enter() {
    // A fan choice already made is kept; only -1, meaning none, gets the default.
    if (FanRadioGroup->itemIndex() >= 0)
        return;
    // Only a default choice: the rules of choosing "Katalogdata" would empty the total and
    // the spectrum the project holds. Its marking of missing values stays.
    const QSignalBlocker quiet(FanRadioGroup);
    FanRadioGroup->setItemIndex(FanKatalogdata);
    ColourDecimal(Luftflow, Luftflow->text().isEmpty(), ctx_.fmt);
    ColourDecimal(LwTot, LwTot->text().isEmpty(), ctx_.fmt);
    // Under "Katalogdata" a pressure is not required, as in TryckChange, so it turns red only when
    // unreadable.
    ColourDecimal(Tryck, false, ctx_.fmt);
}

void AllmannaIndataPage::fitColumns() {
    for (StringGrid *g : {FlaktDataGrid, AMCAGrid}) {
        const int W = g->width();
        // Each column gets W/8 less the grid line, and column 0 takes the rest less 5. For
        // example, W = 400 gives a = 50, so columns 1 to 7 get 50 - LineWidth and column 0 gets
        // 400 - 350 - 5 = 45.
        const int a = W / 8;
        std::vector<int> w(8, a - StringGrid::LineWidth);
        w[0] = W - 7 * a - 5;
        g->setColumnWidthsVcl(w);
    }
}

// ---- handlers ----

void AllmannaIndataPage::SystemClick() {
    // A new choice removes the red caption that KontrolleraAllmIndata may have set.
    System->setFontColor(Maroon);
    emit systemClicked(System->itemIndex());
    ctx_.changed();
}

void AllmannaIndataPage::LjudKanalSystemChange() {
    ColourWhole(LjudKanalSystem, LjudKanalSystem->text().isEmpty());
    ctx_.changed();
}

void AllmannaIndataPage::LjudtabellClick() {
    if (Ljudtabell->isChecked()) {
        KanalLjudPanel->adjustSize();
        // The panel goes 6 pixels below the checkbox and is right-aligned with a 6 pixel margin,
        // kept at x = 0 or more on a narrow page. raise puts it over its siblings. Unchecking only
        // hides it.
        const QPoint below = Ljudtabell->mapTo(this, QPoint(0, Ljudtabell->height() + 6));
        const int x = std::max(0, width() - KanalLjudPanel->width() - 6);
        KanalLjudPanel->move(x, below.y());
        KanalLjudPanel->raise();
    }
    KanalLjudPanel->setVisible(Ljudtabell->isChecked());
}

FanTexts AllmannaIndataPage::fanTexts() const {
    FanTexts f;
    f.FanRadioGroup = FanRadioGroup->itemIndex();
    f.Luftflow = S_(Luftflow->text());
    f.Tryck = S_(Tryck->text());
    f.LwTot = S_(LwTot->text());
    for (int b = 0; b < 8; ++b)
        f.FlaktDataGrid[b] = FlaktDataGrid->cell(b, 1);
    return f;
}

void AllmannaIndataPage::FanRadioGroupClick() {
    // The missing-value colours follow the chosen fan kind and are set before the calculation, so
    // they show even when it stops.
    FlaktDataGrid->commitEdit();
    FanTexts f = fanTexts();
    ColourDecimal(Luftflow, LuftflowMarked(f), ctx_.fmt);
    ColourDecimal(LwTot, LwTotMarked(f), ctx_.fmt);
    ColourDecimal(Tryck, TryckMarked(f), ctx_.fmt);
    // The core may rewrite the total and the spectrum in f. When it stops, the controls keep their
    // texts.
    if (aurelix::FanRadioGroupClick(f, ctx_.fmt) == FanChoiceResult::Stopped)
        return;
    LwTot->setText(Q_(f.LwTot));
    for (int b = 0; b < 8; ++b)
        FlaktDataGrid->setCell(b, 1, f.FlaktDataGrid[b]);
    FlaktDataGrid->repaintGrid();
    // A computed spectrum can take the AMCA correction, so the button is enabled.
    AddAMCAButton->setEnabled(true);
    ctx_.changed();
}

void AllmannaIndataPage::LuftflowExit() {
    const QString formatted = Q_(DecimalFormat(S_(Luftflow->text()), ctx_.fmt));
    // The text is set only when the formatting changed it, so leaving an already formatted field
    // triggers no change handler.
    if (formatted != Luftflow->text())
        Luftflow->setText(formatted);
    const int kind = FanRadioGroup->itemIndex();
    // The calculation reruns only for the kinds from FanRadial to FanTrum, and only when both flow
    // and pressure hold text.
    if (!Luftflow->text().isEmpty() && !Tryck->text().isEmpty() && kind >= FanRadial &&
        kind <= FanTrum)
        FanRadioGroupClick();
}

void AllmannaIndataPage::LuftflowChange() {
    ColourDecimal(Luftflow, Luftflow->text().isEmpty(), ctx_.fmt);
    ctx_.changed();
}

void AllmannaIndataPage::TryckChange() {
    // A missing pressure counts only when the fan kind is not "Katalogdata".
    ColourDecimal(Tryck, Tryck->text().isEmpty() && FanRadioGroup->itemIndex() != FanKatalogdata,
                  ctx_.fmt);
    ctx_.changed();
}

void AllmannaIndataPage::LwTotChange() {
    ColourDecimal(LwTot, LwTot->text().isEmpty(), ctx_.fmt);
    ctx_.changed();
}

void AllmannaIndataPage::FlaktDataGridSetEditText() {
    // All 8 bands present enables the button; this handler never disables it.
    if (AllBandsPresent(fanTexts().FlaktDataGrid))
        AddAMCAButton->setEnabled(true);
    ctx_.changed();
}

void AllmannaIndataPage::AddAMCAButtonClick() {
    FlaktDataGrid->commitEdit();
    SpectrumTexts spectrum = fanTexts().FlaktDataGrid;
    bool complete = true;
    try {
        // ApplyAmca corrects the spectrum band by band in place, so a failure leaves a partly
        // corrected copy.
        ApplyAmca(spectrum);
    } catch (const InputError &e) {
        complete = false;
        // The bands before the failing one carry the correction already.
        for (int b = 0; b < 8; ++b)
            FlaktDataGrid->setCell(b, 1, spectrum[b]);
        ctx_.conversionError(e);
        // The band it stopped at is red and chosen, to be typed again.
        if (e.source.isCell()) {
            FlaktDataGrid->gridModel()->markError(e.source.col, e.source.row);
            FlaktDataGrid->setCurrentCell(e.source.col, e.source.row);
            FlaktDataGrid->setFocus();
        }
    }
    // Only a complete correction disables the button. After a failure it stays enabled so the
    // correction can be tried again.
    if (complete) {
        for (int b = 0; b < 8; ++b)
            FlaktDataGrid->setCell(b, 1, spectrum[b]);
        AddAMCAButton->setEnabled(false);
    }
    FlaktDataGrid->repaintGrid();
    ctx_.changed();
}

} // namespace aurelix::ui
