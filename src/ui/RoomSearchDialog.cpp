/*
 * A modal search for a room by number or by name, run in up to two passes by DialogBoxRutin. The
 * first pass reads what the user typed and searches the project file. The numbers and names found
 * fill StrackNr and RumsNamnFunnet as parallel lists matched by index. With several matches the
 * lists become drop-downs and the dialog runs again so the user can pick one. A dynamic property
 * on each combo box decides whether its popup may open, and the style functions set it together
 * with the matching look.
 */
#include "ui/RoomSearchDialog.h"

#include "ui/Dialogs.h"
#include "ui/QtText.h"

#include "project/RoomRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace aurelix::ui {

namespace {

// Dynamic property read by ListCombo::showPopup and IsDropDown: true lets the popup open.
const char *DropDownProperty = "aurelixDropDown";

// A simple edit list: no arrow and no popup, only the field.
class ListCombo : public QComboBox {
  public:
    explicit ListCombo(QWidget *parent) : QComboBox(parent) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
    }
    // Without the property the popup never opens, so the field behaves like a plain edit.
    void showPopup() override {
        if (property(DropDownProperty).toBool())
            QComboBox::showPopup();
    }
};

QComboBox *MakeList(QWidget *parent, const char *name) {
    auto *c = new ListCombo(parent);
    c->setObjectName(QString::fromLatin1(name));
    RoomSearchDialog::SetSimpleStyle(c);
    return c;
}

} // namespace

RoomSearchDialog::RoomSearchDialog(Dialogs *dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("RoomSearchDialog"));
    setWindowTitle(QStringLiteral("Kopiera / Sök Sträcka"));
    setModal(true);
    // Grey background and bold text for the whole dialog, then two groups and the button row. The
    // size is fixed at the size hint once the layout is built.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    auto *root = new QVBoxLayout(this);
    auto *nrGroup = new QGroupBox(QStringLiteral("Löpnummer"), this);
    nrGroup->setToolTip(QStringLiteral("Sträckans ordningsnummer"));
    auto *nrLay = new QHBoxLayout(nrGroup);
    StrackNr = MakeList(nrGroup, "StrackNr");
    StrackNr->setMinimumWidth(90);
    nrLay->addWidget(StrackNr);
    nrLay->addStretch();
    root->addWidget(nrGroup);

    auto *namnGroup = new QGroupBox(QStringLiteral("Sök rum på namn/nr"), this);
    namnGroup->setToolTip(QStringLiteral("Sök på rumsnamn eller nr eller båda"));
    auto *namnLay = new QGridLayout(namnGroup);
    RumsNamn = MakeList(namnGroup, "RumsNamn");
    RumsNamnFunnet = MakeList(namnGroup, "RumsNamnFunnet");
    for (QComboBox *c : {RumsNamn, RumsNamnFunnet})
        c->setMinimumWidth(220);
    auto *soekLabel = new QLabel(QStringLiteral("Sök"), namnGroup);
    soekLabel->setBuddy(RumsNamn);
    auto *funnaLabel = new QLabel(QStringLiteral("Funna"), namnGroup);
    funnaLabel->setBuddy(RumsNamnFunnet);
    namnLay->addWidget(soekLabel, 0, 0);
    namnLay->addWidget(RumsNamn, 0, 1);
    namnLay->addWidget(funnaLabel, 1, 0);
    namnLay->addWidget(RumsNamnFunnet, 1, 1);
    SoekStrangarCheckBox = new QCheckBox(QStringLiteral("Sök strängar"), namnGroup);
    SoekStrangarCheckBox->setObjectName(QStringLiteral("SoekStrangarCheckBox"));
    SoekStrangarCheckBox->setToolTip(QStringLiteral(
        "Söker del av text i rumsnamn. Tex sök data ger svar på datarum, dataförråd, datacentral"));
    // Checked but disabled until a name is typed; RumsNamnChange enables it.
    SoekStrangarCheckBox->setChecked(true);
    SoekStrangarCheckBox->setEnabled(false);
    namnLay->addWidget(SoekStrangarCheckBox, 2, 1);
    root->addWidget(namnGroup);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OKBtn = buttons->button(QDialogButtonBox::Ok);
    CancelBtn = buttons->button(QDialogButtonBox::Cancel);
    SoekBtn = buttons->addButton(QStringLiteral("&Sök"), QDialogButtonBox::ActionRole);
    SoekBtn->setVisible(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    root->addWidget(buttons);
    setFixedSize(sizeHint());

    // Typing in the number field warns on 0, typing a name empties the number, and picking a found
    // name fills in its number.
    connect(StrackNr, &QComboBox::editTextChanged, this, &RoomSearchDialog::StrackNrChange);
    connect(RumsNamn, &QComboBox::editTextChanged, this, &RoomSearchDialog::RumsNamnChange);
    connect(RumsNamnFunnet, &QComboBox::currentIndexChanged, this,
            &RoomSearchDialog::RumsNamnFunnetChange);
}

void RoomSearchDialog::SetSimpleStyle(QComboBox *combo) {
    // Also hides the drop-down arrow through the style sheet, so the field looks like a line edit.
    combo->setProperty(DropDownProperty, false);
    combo->setStyleSheet(QStringLiteral("QComboBox { padding-right: 0px; }"
                                        "QComboBox::drop-down { width: 0px; border: none; }"
                                        "QComboBox::down-arrow { image: none; }"));
}

void RoomSearchDialog::SetDropDownStyle(QComboBox *combo) {
    combo->setProperty(DropDownProperty, true);
    combo->setStyleSheet(QString());
}

bool RoomSearchDialog::IsDropDown(const QComboBox *combo) {
    return combo->property(DropDownProperty).toBool();
}

void RoomSearchDialog::AddListItem(QComboBox *combo, const QString &text) {
    // An editable combo box makes its first item current and shows it in the field; the
    // field keeps what it held, and no item counts as chosen until the user picks one.
    const QString field = combo->currentText();
    // Blocked so the additions fire neither editTextChanged nor currentIndexChanged. Otherwise the
    // handlers would run while the lists are filled.
    const QSignalBlocker block(combo);
    combo->addItem(text);
    combo->setCurrentIndex(-1);
    combo->setEditText(field);
}

// Not blocked: emptying the field fires editTextChanged as typing would.
void RoomSearchDialog::ClearList(QComboBox *combo) {
    combo->clear();
    combo->setEditText(QString());
}

// Restores the last number searched and turns all three combo boxes back into plain fields. The
// found-names list is emptied, but the name field keeps its text.
void RoomSearchDialog::PrepareRoomSearch(const QString &lastSearchNr) {
    setWindowTitle(QStringLiteral("Sök rum"));
    StrackNr->clear();
    StrackNr->setEditText(lastSearchNr);
    for (QComboBox *c : {StrackNr, RumsNamn, RumsNamnFunnet})
        SetSimpleStyle(c);
    ClearList(RumsNamnFunnet);
}

int RoomSearchDialog::run() {
    // A runner_, when set, replaces the modal loop, and its result is returned as it is.
    if (runner_)
        return runner_(*this);
    StrackNr->setFocus();
    // Centred on the screen, not over the window.
    if (QScreen *s = parentWidget() ? parentWidget()->screen() : screen())
        move(s->availableGeometry().center() - rect().center());
    return exec();
}

// Only warns; the 0 stays in the field.
void RoomSearchDialog::StrackNrChange(const QString &text) {
    if (text == QLatin1String("0"))
        dialogs_->information(QStringLiteral("0 är ej tillåtet"));
}

void RoomSearchDialog::RumsNamnChange(const QString &text) {
    if (!text.isEmpty()) {
        SoekStrangarCheckBox->setEnabled(true);
    } else {
        // An empty name resets the search: the check box goes off, and both result lists and their
        // fields are emptied and made plain edits again.
        SoekStrangarCheckBox->setEnabled(false);
        SoekStrangarCheckBox->setChecked(false);
        ClearList(RumsNamnFunnet);
        ClearList(StrackNr);
        SetSimpleStyle(RumsNamnFunnet);
        SetSimpleStyle(StrackNr);
    }
    // A name typed means a search by name.
    StrackNr->setEditText(QString());
}

void RoomSearchDialog::RumsNamnFunnetChange(int index) {
    // The n-th name found belongs to the n-th number found.
    if (index >= 0 && index < StrackNr->count())
        StrackNr->setEditText(StrackNr->itemText(index));
}

// Returns true only when StrackNr's field holds the number of a stored room; every other ending
// returns false.
bool RoomSearchDialog::DialogBoxRutin(ProjectSession &session) {
    const std::filesystem::path file = session.projectFile();
    if (file.empty() || run() != QDialog::Accepted)
        return false;
    // Read before the search, since setting the name field below empties the number field.
    const QString number = StrackNr->currentText();
    const QString name = RumsNamn->currentText();
    if (number.isEmpty() && name.isEmpty())
        return false;

    const RoomSearchResult found =
        SearchRooms(file, S_(number), S_(name), SoekStrangarCheckBox->isChecked());
    // A message from the search ends the dialog with a beep, whatever matches came back.
    if (!found.message.empty()) {
        dialogs_->beep();
        dialogs_->information(Q_(found.message));
        return false;
    }
    if (found.matches.empty())
        return false;
    if (!number.isEmpty()) {
        // The name of the room found shows in the name field (which empties the number).
        RumsNamn->setEditText(Q_(found.matches.front().name));
        session.setLastSearchNr(S_(number));
    }
    for (const RoomMatch &m : found.matches) {
        AddListItem(StrackNr, QString::number(m.number));
        AddListItem(RumsNamnFunnet, Q_(m.name));
    }

    // A single match is taken without asking and remembered as the last number searched.
    if (found.matches.size() == 1) {
        RumsNamnFunnet->setEditText(RumsNamnFunnet->itemText(0));
        StrackNr->setEditText(StrackNr->itemText(0));
        session.setLastSearchNr(S_(StrackNr->currentText()));
        return true;
    }

    // Several rooms: the user picks one of them.
    for (QComboBox *c : {StrackNr, RumsNamnFunnet})
        if (c->count() > 1)
            SetDropDownStyle(c);
    // The number field starts empty for the second pass, so accepting without a choice returns
    // false.
    StrackNr->setEditText(QString());
    if (run() != QDialog::Accepted)
        return false;
    const QString chosen = StrackNr->currentText();
    // Stored before the emptiness check, so an empty choice also becomes the last number searched.
    session.setLastSearchNr(S_(chosen));
    if (chosen.isEmpty())
        return false;
    // The field is editable: a number typed over the choice must still name a stored room,
    // or the next store would write a room past the end of the file.
    const RoomSearchResult check = SearchRooms(file, S_(chosen), std::string(), false);
    if (!check.message.empty()) {
        dialogs_->beep();
        dialogs_->information(Q_(check.message));
        return false;
    }
    return true;
}

} // namespace aurelix::ui
