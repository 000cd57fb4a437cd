// The tab "Filhantering": its controls and the commands they offer.

#include "ui/FilhanteringPage.h"

#include "ui/PageLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace aurelix::ui {

using namespace layout;

FilhanteringPage::FilhanteringPage(QWidget *parent) : QWidget(parent) {
    auto *grid = Tight(new QGridLayout(this));
    grid->setSpacing(8);

    auto *fil = Group(QStringLiteral("Filhantering"));
    auto *filLay = Tight(new QVBoxLayout(fil));
    OpenButton = MakeButton(fil, QStringLiteral("Ny / Öppna"), "OpenButton",
                            QStringLiteral("Öppna ett projekt eller skapa ett nytt"));
    SaveAsButton = MakeButton(fil, QStringLiteral("Spara som"), "SaveAsButton",
                              QStringLiteral("Kopiera projektet till ett nytt namn"));
    SaveAsButton->setEnabled(false);
    filLay->addWidget(OpenButton);
    filLay->addWidget(SaveAsButton);
    filLay->addStretch();

    auto *rad = Group(QStringLiteral("Radera"));
    auto *radLay = Tight(new QVBoxLayout(rad));
    RaderaBiblButton = MakeButton(rad, QStringLiteral("Radera Bibl"), "RaderaBiblButton");
    RaderaFilButton = MakeButton(rad, QStringLiteral("Radera Fil"), "RaderaFilButton");
    radLay->addWidget(RaderaBiblButton);
    radLay->addWidget(RaderaFilButton);
    radLay->addStretch();

    auto *till = Group(QStringLiteral("Tilläggsprogram"));
    auto *tillLay = Tight(new QVBoxLayout(till));
    MaterialButton = MakeButton(till, QStringLiteral("Materialdata"), "MaterialButton");
    KonverteringButton = MakeButton(till, QStringLiteral("Konvertering"), "KonverteringButton");
    tillLay->addWidget(MaterialButton);
    tillLay->addWidget(KonverteringButton);
    tillLay->addStretch();

    auto *anv = Group(QStringLiteral("Användare eller arbetsnummer"));
    anv->setToolTip(QStringLiteral("För att starta i senaste bibliotek för angiven användare"));
    auto *anvLay = Tight(new QGridLayout(anv));
    UserComboBox = new QComboBox(anv);
    UserComboBox->setObjectName(QStringLiteral("UserComboBox"));
    UserComboBox->setEditable(true);
    UserComboBox->setInsertPolicy(QComboBox::NoInsert);
    UserComboBox->setCompleter(nullptr);
    UserComboBox->lineEdit()->setMaxLength(20);
    UserComboBox->setToolTip(
        QStringLiteral("Dubbelklicka på namn för att visa senast använda bibliotek"));
    UserComboBox->setMinimumWidth(180);
    NyAnvButton = MakeButton(anv, QStringLiteral("Ny"), "NyAnvButton",
                             QStringLiteral("Redigera användare eller arbetsnummer"));
    RedigeraUserButton = MakeButton(anv, QStringLiteral("Redigera"), "RedigeraUserButton",
                                    QStringLiteral("Redigera användar fil"));
    anvLay->addWidget(UserComboBox, 0, 0, 1, 2);
    anvLay->addWidget(NyAnvButton, 1, 0);
    anvLay->addWidget(RedigeraUserButton, 1, 1);
    anvLay->setRowStretch(2, 1);

    auto *kop = Group(QStringLiteral("Kopiera använt material"));
    auto *kopLay = Tight(new QVBoxLayout(kop));
    auto *checks = new QHBoxLayout;
    DonCheckBox = new QCheckBox(QStringLiteral("Don"), kop);
    DonCheckBox->setObjectName(QStringLiteral("DonCheckBox"));
    DamparCheckBox = new QCheckBox(QStringLiteral("Ljuddämpare"), kop);
    DamparCheckBox->setObjectName(QStringLiteral("DamparCheckBox"));
    checks->addWidget(DonCheckBox);
    checks->addWidget(DamparCheckBox);
    checks->addStretch();
    kopLay->addLayout(checks);
    UsedMtrlButton = MakeButton(kop, QStringLiteral("Använt material"), "UsedMtrlButton");
    UsedMtrlButton->setEnabled(false);
    kopLay->addWidget(UsedMtrlButton);
    kopLay->addStretch();

    auto *txt = Group(QStringLiteral("Textstyrning utskift"));
    auto *txtLay = Tight(new QFormLayout(txt));
    TextStorlek = MakeSpin(txt, "TextStorlek", 8, 12, 1, 10);
    Radavst = MakeSpin(txt, "Radavst", 10, 20, 1, 15);
    txtLay->addRow(Label(QStringLiteral("Texthöjd"), TextStorlek), TextStorlek);
    txtLay->addRow(Label(QStringLiteral("Radavstånd"), Radavst), Radavst);

    grid->addWidget(fil, 0, 0);
    grid->addWidget(rad, 0, 1);
    grid->addWidget(till, 0, 2);
    grid->addWidget(anv, 1, 0, 1, 2);
    grid->addWidget(kop, 1, 2);
    grid->addWidget(txt, 2, 0);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    grid->setRowStretch(3, 1);
    Pixels = new QLabel(this);
    Pixels->setObjectName(QStringLiteral("Pixels"));
    grid->addWidget(Pixels, 4, 0, 1, 3);

    connect(OpenButton, &QPushButton::clicked, this, &FilhanteringPage::openClicked);
    connect(SaveAsButton, &QPushButton::clicked, this, &FilhanteringPage::saveAsClicked);
    connect(RaderaFilButton, &QPushButton::clicked, this, &FilhanteringPage::raderaFilClicked);
    connect(MaterialButton, &QPushButton::clicked, this, &FilhanteringPage::materialClicked);
    connect(KonverteringButton, &QPushButton::clicked, this,
            &FilhanteringPage::konverteringClicked);
    connect(RedigeraUserButton, &QPushButton::clicked, this,
            &FilhanteringPage::redigeraUserClicked);
}

QString FilhanteringPage::userName() const {
    return UserComboBox->currentText();
}

void FilhanteringPage::setUsers(const std::vector<std::string> &names) {
    UserComboBox->clear();
    for (const std::string &n : names)
        UserComboBox->addItem(QString::fromStdString(n));
    UserComboBox->model()->sort(0);
    UserComboBox->setCurrentIndex(-1);
    UserComboBox->setEditText(QString());
}

void FilhanteringPage::setSaveAsEnabled(bool enabled) {
    SaveAsButton->setEnabled(enabled);
}

void FilhanteringPage::showScreenResolution(int dpi) {
    Pixels->setText(QStringLiteral("Din skärmupplösning är %1 Pixels / tum").arg(dpi));
}

} // namespace aurelix::ui
