// The tab "Indata": the room record in and out, and the handlers of the room fields. Each
// handler applies the rules of core/ to the controls and marks the project as changed.

#include "ui/IndataPage.h"

#include "ui/QtText.h"
#include "ui/RoomPanel.h"
#include "ui/StringGrid.h"
#include "ui/TerminalGroup.h"

#include "components/ComponentDrop.h"
#include "core/Attenuation.h"
#include "core/InputChecks.h"
#include "core/RoomAcoustics.h"
#include "core/RoomLoad.h"

#include <QCheckBox>
#include <QComboBox>

namespace aurelix::ui {

namespace {

// Writes the edit text only when it differs from what the combo already shows.
void SetComboText(QComboBox *c, const std::string &text) {
    const QString t = Q_(text);
    if (c->currentText() != t)
        c->setEditText(t);
}

} // namespace

// buildLayout must create the widgets before connectHandlers connects them. The attenuation list's
// row starts at its first data row.
IndataPage::IndataPage(PageContext context, QWidget *parent)
    : QWidget(parent), ctx_(context), marks_(std::make_unique<DampningsErrorCells>()),
      dampningsRow_(DampningsFirstDataRow) {
    buildLayout();
    connectHandlers();
}

IndataPage::~IndataPage() = default;

void IndataPage::connectHandlers() {
    // Fields without a handler of their own only mark the project as changed.
    auto changed = [this] { ctx_.changed(); };
    connect(RumsNrNamn, &QLineEdit::textChanged, this, &IndataPage::RumsNrNamnChange);
    connect(Utrymme, &QLineEdit::textChanged, this, changed);
    connect(StandardRum, &QComboBox::editTextChanged, this, changed);
    connect(StandardRum, &QComboBox::activated, this, &IndataPage::StandardRumClick);
    connect(Tilluftdon, &QCheckBox::toggled, this, &IndataPage::TilluftdonClick);
    connect(Franluftdon, &QCheckBox::toggled, this, &IndataPage::FranluftdonClick);
    connect(RumTypRadioGroup, &RadioGroup::clicked, this, &IndataPage::RumTypRadioGroupClick);
    connect(Filter, &RadioGroup::clicked, this, &IndataPage::FilterClick);
    // Length and alpha go straight to RecomputeSabine; width and height first colour themselves
    // red when empty or zero.
    connect(Langd, &QLineEdit::textChanged, this, &IndataPage::RecomputeSabine);
    connect(Absorption, &QLineEdit::textChanged, this, &IndataPage::RecomputeSabine);
    connect(Bredd, &QLineEdit::textChanged, this, &IndataPage::BreddChange);
    connect(Hojd, &QLineEdit::textChanged, this, &IndataPage::HojdChange);
    connect(Sabine, &QLineEdit::textChanged, this, &IndataPage::SabineChange);
    for (QLineEdit *e : {Langd, Bredd, Hojd, Absorption})
        OnExit(e, [this, e] { DecimalExit(e); });
    for (SpinEdit *s : {MaxLjudLevel, Distans})
        connect(s, &SpinEdit::textChanged, this, changed);
    connect(DampningsGrid, &StringGrid::setEditText, this, changed);

    connect(roomPanel_, &RoomPanel::searchClicked, this, &IndataPage::searchClicked);
    connect(KopieraSoekButton, &QPushButton::clicked, this, &IndataPage::copyRoomClicked);
    connect(roomPanel_, &RoomPanel::roomReplaced, this, [this] { RumsNrNamn->setFocus(); });
    connectAttenuationList();
}

// ---- the room record ----

TRoomData IndataPage::roomFromWindow() const {
    // Every field is copied as text, with no conversion. The list's data rows are read from below
    // the fixed rows into r.DampningsGrid[row][column].
    TRoomData r;
    r.RumsNrNamn = S_(RumsNrNamn->text());
    r.Utrymme = S_(Utrymme->text());
    r.StandardRum = S_(StandardRum->currentText());
    r.Tilluftdon = Tilluftdon->isChecked();
    r.Franluftdon = Franluftdon->isChecked();
    r.RumTypRadioGroup = RumTypRadioGroup->itemIndex();
    r.Filter = Filter->itemIndex();
    r.Langd = S_(Langd->text());
    r.Hojd = S_(Hojd->text());
    r.Bredd = S_(Bredd->text());
    r.Absorption = S_(Absorption->text());
    r.Sabine = S_(Sabine->text());
    r.MaxLjudLevel = S_(MaxLjudLevel->text());
    r.Distans = S_(Distans->text());
    terminal_->readInto(r);
    for (int row = 0; row < DampningsRows; ++row)
        for (int c = 0; c < DampningsColumns; ++c)
            r.DampningsGrid[row][c] = DampningsGrid->cell(c, row + DampningsFixedRows);
    return r;
}

TRoomData IndataPage::roomFields() {
    // Open editors are committed first so their text reaches the record.
    terminal_->commitEdits();
    DampningsGrid->commitEdit();
    // The store sets the list's rows anew, which forgets the current cell.
    const int row = DampningsGrid->currentRow(), col = DampningsGrid->currentCol();
    TRoomData r = roomFromWindow();
    StoreDampningsGrid(DampningsGrid->grid(), r);
    DampningsGrid->setCurrentCell(col, row);
    // Storing the room offers a silencer typed into the list to the catalogue.
    offerTypedSilencer();
    return r;
}

void IndataPage::showRoom(const TRoomData &stored, int system) {
    // LoadRoomFields prepares the stored record for the given system before anything is shown.
    const TRoomData r = LoadRoomFields(stored, system);
    terminal_->commitEdits();
    DampningsGrid->commitEdit();
    // The room type first: its rules would otherwise replace the stored alpha, standard
    // room and area, which are set after it.
    RumTypRadioGroup->setItemIndex(r.RumTypRadioGroup);
    SetText(RumsNrNamn, r.RumsNrNamn);
    SetText(Utrymme, r.Utrymme);
    Tilluftdon->setChecked(r.Tilluftdon);
    Franluftdon->setChecked(r.Franluftdon);
    Filter->setItemIndex(r.Filter);
    SetText(Langd, r.Langd);
    SetText(Hojd, r.Hojd);
    SetText(Bredd, r.Bredd);
    SetText(Absorption, r.Absorption);
    SetComboText(StandardRum, r.StandardRum);
    SetText(Sabine, r.Sabine);
    MaxLjudLevel->setText(Q_(r.MaxLjudLevel));
    Distans->setText(Q_(r.Distans));
    terminal_->showRoom(r);
    // Once the sum row and directivity check have run, they show the list just loaded.
    LoadDampningsGrid(r, DampningsGrid->grid());
    // What follows a load: the sum row, the directivity check, the room type's caption.
    summeraDampningsGrid();
    markAttenuationList();
    terminal_->QChange();
    // A room that has a Sabine value shows the room type caption in blue.
    if (!Sabine->text().isEmpty())
        RumTypRadioGroup->setFontColor(Qt::blue);
}

void IndataPage::NollStaellIndata() {
    RumsNrNamn->clear();
    Utrymme->clear();
    Sabine->clear();
    StandardRum->setEditText(QString());
    Tilluftdon->setChecked(false);
    Franluftdon->setChecked(false);
    Langd->setText(QStringLiteral("0"));
    Bredd->setText(QStringLiteral("0"));
    Hojd->setText(QStringLiteral("0"));
    Absorption->setText(QStringLiteral("0"));
    // The room type's rules give "Normalt" its alpha. Setting the index the group already
    // has runs no rules, and the "0" above would stay under "Normalt" as a zero area.
    if (RumTypRadioGroup->itemIndex() == RumTypNormalt)
        RumTypRadioGroupClick();
    else
        RumTypRadioGroup->setItemIndex(RumTypNormalt);
    // The reset defaults are 35 for the maximum sound level and 15 for the distance.
    MaxLjudLevel->setText(QStringLiteral("35"));
    Distans->setText(QStringLiteral("15"));
    Filter->setItemIndex(0);
    terminal_->reset();
    DampningsGrid->commitEdit();
    DampningsGrid->grid().clearRows(2);
    // The sum row is no data row: it would still show the list that was cleared.
    summeraDampningsGrid();
    markAttenuationList();
    ctx_.changed();
}

bool IndataPage::KontrolleraIndata() {
    terminal_->commitEdits();
    const TRoomData r = roomFromWindow();
    const auto missing = MissingRoomInputs(r);
    // Only the room name is coloured here; the terminals mark their own missing inputs. The result
    // is true when MissingRoomInputs found anything.
    if (r.RumsNrNamn.empty())
        SetEditColor(RumsNrNamn, EditColor::Red);
    // itemIndex below 0 means no room type is chosen, and the caption turns red.
    RumTypRadioGroup->setFontColor(r.RumTypRadioGroup < 0 ? QColor(Qt::red) : QColor(Qt::blue));
    terminal_->markMissing(r);
    return !missing.empty();
}

void IndataPage::enter() {
    terminal_->enter();
    summeraDampningsGrid();
    markAttenuationList();
    // A page entered with no room type chosen gets "Normalt".
    if (RumTypRadioGroup->itemIndex() < 0)
        RumTypRadioGroup->setItemIndex(RumTypNormalt);
    RumsNrNamn->setFocus();
}

// ---- the room panel ----

void IndataPage::showNumber(int nummer, int roomCount) {
    roomPanel_->showNumber(nummer, roomCount);
    DampningsGrid->repaintGrid();
}

void IndataPage::setRoomPanelEnabled(bool enabled) {
    roomPanel_->setEnabled(enabled);
}

bool IndataPage::roomPanelEnabled() const {
    return roomPanel_->isEnabled();
}

void IndataPage::stepRoom(int delta) {
    roomPanel_->stepRoom(delta);
}

// ---- the attenuation list ----

void IndataPage::sumAttenuationList() {
    DampningsGrid->commitEdit();
    // The grid is repainted even when summing throws, and the exception is then rethrown.
    // summeraDampningsGrid reports std::exception through conversionError; other exceptions pass
    // on.
    try {
        SummeraDampningsGrid(DampningsGrid->grid(), ctx_.fmt);
    } catch (...) {
        DampningsGrid->repaintGrid();
        throw;
    }
    DampningsGrid->repaintGrid();
}

const TextGrid &IndataPage::attenuationList() const {
    return DampningsGrid->grid();
}

void IndataPage::summeraDampningsGrid() {
    try {
        sumAttenuationList();
    } catch (const std::exception &e) {
        ctx_.conversionError(e);
    }
}

// ---- handlers ----

void IndataPage::RumTypRadioGroupClick() {
    const int type = RumTypRadioGroup->itemIndex();
    // Sabine is read-only by default; only the "Eget" branch below opens it for typing.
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
        // The list of standard rooms opens only while none is chosen and the combo is visible.
        if (StandardRum->currentText().isEmpty() && StandardRum->isVisible())
            StandardRum->showPopup();
    } else if (const auto alpha = RoomTypeAlpha(type, ctx_.fmt)) {
        // Writing the alpha fires textChanged, which runs RecomputeSabine with the new value.
        Absorption->setText(Q_(*alpha));
    } else if (type == RumTypEget) {
        Absorption->clear();
        SetEditReadOnly(Sabine, false);
        // For "Eget" the user types Sabine, and the field stays red while it is empty.
        SetEditColor(Sabine, Sabine->text().isEmpty() ? EditColor::Red : EditColor::Window);
    }
    // SabineChange colours Sabine again now that its read-only state may have changed.
    SabineChange();
    markUnreadableNumbers();
    ctx_.changed();
}

void IndataPage::StandardRumClick(int index) {
    RoomAcousticTexts texts;
    texts.RumTyp = RumTypRadioGroup->itemIndex();
    texts.Sabine = S_(Sabine->text());
    texts.Utrymme = S_(Utrymme->text());
    // The core rule fills Sabine and Utrymme in place for the picked standard room.
    aurelix::StandardRumClick(texts, index);
    Sabine->setText(Q_(texts.Sabine));
    Utrymme->setText(Q_(texts.Utrymme));
    RumTypRadioGroup->setFontColor(Qt::blue);
    ctx_.changed();
}

void IndataPage::RecomputeSabine() {
    const int type = RumTypRadioGroup->itemIndex();
    // Only the length is checked against the room type's rule here; standard and "Eget" rooms
    // clear the marks on all three dimensions.
    if (type != RumTypStandard && type != RumTypEget) {
        SetEditColor(Langd,
                     LangdMarked(S_(Langd->text()), type) ? EditColor::Red : EditColor::Window);
    } else {
        for (QLineEdit *e : {Langd, Bredd, Hojd})
            SetEditColor(e, EditColor::Window);
    }
    const SabineUpdate u =
        SabineFromDimensions(S_(Langd->text()), S_(Bredd->text()), S_(Hojd->text()),
                             S_(Absorption->text()), type, ctx_.fmt);
    // Only the Set and Cleared kinds touch Sabine; any other kind leaves its text as it is.
    if (u.kind == SabineUpdate::Set)
        Sabine->setText(Q_(u.text));
    else if (u.kind == SabineUpdate::Cleared)
        Sabine->clear();
    if (u.roomTypeBlue)
        RumTypRadioGroup->setFontColor(Qt::blue);
    markUnreadableNumbers();
    ctx_.changed();
}

void IndataPage::markUnreadableNumbers() {
    // After the colour rules of the room type and of missing values: a text that does not
    // convert leaves no area, and the field says why.
    for (QLineEdit *e : {Langd, Bredd, Hojd})
        if (DecimalTextUnreadable(S_(e->text()), ctx_.fmt))
            SetEditColor(e, EditColor::Red);
    // Only this rule colours the mean alpha red; otherwise it shows whether it may be typed.
    const bool alphaRed = DecimalTextUnreadable(S_(Absorption->text()), ctx_.fmt);
    // Red for unreadable text wins over grey for read-only.
    SetEditColor(Absorption, alphaRed                   ? EditColor::Red
                             : Absorption->isReadOnly() ? EditColor::Grey
                                                        : EditColor::Window);
}

void IndataPage::BreddChange() {
    SetEditColor(Bredd, EmptyOrZero(S_(Bredd->text())) ? EditColor::Red : EditColor::Window);
    RecomputeSabine();
}

void IndataPage::HojdChange() {
    SetEditColor(Hojd, EmptyOrZero(S_(Hojd->text())) ? EditColor::Red : EditColor::Window);
    RecomputeSabine();
}

void IndataPage::SabineChange() {
    const int type = RumTypRadioGroup->itemIndex();
    const std::string sabine = S_(Sabine->text());
    // Red applies only to an editable Sabine; a read-only one is always grey.
    if ((SabineMarked(sabine, type) || WholeTextUnreadable(sabine)) && !Sabine->isReadOnly())
        SetEditColor(Sabine, EditColor::Red);
    else
        SetEditColor(Sabine, Sabine->isReadOnly() ? EditColor::Grey : EditColor::Window);
    ctx_.changed();
}

void IndataPage::DecimalExit(QLineEdit *edit) {
    const QString formatted = Q_(DecimalFormat(S_(edit->text()), ctx_.fmt));
    // Writes only a changed text, so an already formatted value does not go through setText again.
    if (formatted != edit->text())
        edit->setText(formatted);
}

void IndataPage::FilterClick() {
    const QString caption = Q_(FilterCaption(Filter->itemIndex()));
    // An empty caption leaves dBFilter unchanged and emits nothing.
    if (!caption.isEmpty()) {
        dBFilter->setText(caption);
        emit filterCaptionChanged(caption);
    }
    terminal_->repaintCorrections();
    ctx_.changed();
}

void IndataPage::followSystem(int system) {
    // System 0 ticks supply and system 1 ticks exhaust. Other values change nothing, and neither
    // box is ever unticked here.
    if (system == 0)
        Tilluftdon->setChecked(true);
    else if (system == 1)
        Franluftdon->setChecked(true);
}

void IndataPage::TilluftdonClick() {
    // A supply system's room always has supply terminals.
    if (systemIndex_ && systemIndex_() == 0 && !Tilluftdon->isChecked())
        Tilluftdon->setChecked(true);
    ctx_.changed();
}

void IndataPage::FranluftdonClick() {
    if (systemIndex_ && systemIndex_() == 1 && !Franluftdon->isChecked())
        Franluftdon->setChecked(true);
    ctx_.changed();
}

void IndataPage::RumsNrNamnChange() {
    // An empty name turns red, and listeners receive every new name, including an empty one.
    SetEditColor(RumsNrNamn, RumsNrNamn->text().isEmpty() ? EditColor::Red : EditColor::Window);
    emit roomNameChanged(RumsNrNamn->text());
    ctx_.changed();
}

} // namespace aurelix::ui
