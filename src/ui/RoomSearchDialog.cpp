#include "ui/RoomSearchDialog.h"

#include "ui/Dialogs.h"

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

const char *DropDownProperty = "aurelixDropDown";

// A simple edit list: no arrow and no popup, only the field.
class ListCombo : public QComboBox {
  public:
    explicit ListCombo(QWidget *parent) : QComboBox(parent) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
    }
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

    connect(StrackNr, &QComboBox::editTextChanged, this, &RoomSearchDialog::StrackNrChange);
    connect(RumsNamn, &QComboBox::editTextChanged, this, &RoomSearchDialog::RumsNamnChange);
    connect(RumsNamnFunnet, &QComboBox::currentIndexChanged, this,
            &RoomSearchDialog::RumsNamnFunnetChange);
}

void RoomSearchDialog::SetSimpleStyle(QComboBox *combo) {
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
    const QSignalBlocker block(combo);
    combo->addItem(text);
    combo->setCurrentIndex(-1);
    combo->setEditText(field);
}

void RoomSearchDialog::ClearList(QComboBox *combo) {
    combo->clear();
    combo->setEditText(QString());
}

void RoomSearchDialog::PrepareRoomSearch(const QString &lastSearchNr) {
    setWindowTitle(QStringLiteral("Sök rum"));
    StrackNr->clear();
    StrackNr->setEditText(lastSearchNr);
    for (QComboBox *c : {StrackNr, RumsNamn, RumsNamnFunnet})
        SetSimpleStyle(c);
    ClearList(RumsNamnFunnet);
}

int RoomSearchDialog::run() {
    if (runner_)
        return runner_(*this);
    StrackNr->setFocus();
    // Centred on the screen, not over the window.
    if (QScreen *s = parentWidget() ? parentWidget()->screen() : screen())
        move(s->availableGeometry().center() - rect().center());
    return exec();
}

void RoomSearchDialog::StrackNrChange(const QString &text) {
    if (text == QLatin1String("0"))
        dialogs_->information(QStringLiteral("0 är ej tillåtet"));
}

void RoomSearchDialog::RumsNamnChange(const QString &text) {
    if (!text.isEmpty()) {
        SoekStrangarCheckBox->setEnabled(true);
    } else {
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

} // namespace aurelix::ui
