// The main window's controls: where each one lives and the settings its rules rely on.

#include "ui/AboutBox.h"
#include "ui/PlacementPicture.h"
#include "ui/TForm1.h"
#include "ui/TabWidget.h"

#include "core/FanSound.h"
#include "core/RoomAcoustics.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace aurelix::ui {

namespace {

// Margin is the default inset Tight gives each layout; Spacing is the gap between items, also set
// directly on rows and columns built without Tight.
constexpr int Margin = 6;
constexpr int Spacing = 4;

// Creates the custom spin edit with its range, step and start value, gives it an object name for
// lookups, and keeps it at least 56 pixels wide.
SpinEdit *MakeSpinEdit(QWidget *parent, const char *name, int min, int max, int step, int value) {
    auto *s = new SpinEdit(min, max, step, value, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setMinimumWidth(56);
    return s;
}

// A maxLength of zero or less leaves Qt's own limit, and a positive width fixes the edit's width.
// Without a width, a limit of 1 to 30 characters caps the width at one and a half average
// characters per allowed character plus 24 pixels: with a 7-pixel average and a limit of 15 that
// is 7 × 15 × 3 / 2 + 24 = 181 pixels. Longer or unlimited fields may stretch.
QLineEdit *MakeEdit(QWidget *parent, const char *name, int maxLength, int width = -1) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (width > 0)
        e->setFixedWidth(width);
    else if (maxLength > 0 && maxLength <= 30)
        // A short field stays short on a wide screen.
        e->setMaximumWidth(e->fontMetrics().averageCharWidth() * maxLength * 3 / 2 + 24);
    return e;
}

// Every button gets an object name, a tooltip only when a hint is given, and auto-default switched
// off, so it is never picked as an automatic default button.
QPushButton *MakeButton(QWidget *parent, const QString &text, const char *name,
                        const QString &hint = QString()) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

// Sets up the plain Qt spin boxes on the file tab: range, step and start value in one call, with
// the numbers right-aligned.
QSpinBox *MakeSpin(QWidget *parent, const char *name, int min, int max, int step, int value) {
    auto *s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    s->setSingleStep(step);
    s->setValue(value);
    s->setAlignment(Qt::AlignRight);
    return s;
}

// Works for any layout type and returns it, so callers can create, tighten and store a layout in
// one expression. Tight always writes Spacing, so callers that want other spacing set it after
// this call.
template <typename Layout> Layout *Tight(Layout *l, int margin = Margin) {
    l->setContentsMargins(margin, margin, margin, margin);
    l->setSpacing(Spacing);
    return l;
}

// The group starts without a parent when none is given; adding it to a layout later reparents it.
QGroupBox *Group(const QString &title, QWidget *parent = nullptr) {
    auto *g = new QGroupBox(title, parent);
    return g;
}

// A tab page that scrolls instead of cutting its controls off in a small window.
QWidget *Scrolled(QWidget *page) {
    // widgetResizable lets the page follow the area's size, so scroll bars appear only when the
    // area is smaller than the page's minimum size; NoFrame keeps the tab free of an extra border.
    auto *area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

// The buddy ties the label to its field; labels built without one are plain captions.
QLabel *Label(const QString &text, QWidget *buddy = nullptr) {
    auto *l = new QLabel(text);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

} // namespace

// The three menus are built in menu-bar order. The actions are only created and stored here; their
// handlers are connected elsewhere.
void TForm1::buildMenus() {
    QMenu *filer = menuBar()->addMenu(QStringLiteral("&Filer"));
    NyMenu = filer->addAction(QStringLiteral("&Ny"));
    OeppnaMenu = filer->addAction(QStringLiteral("&Öppna..."));
    SparaSomMenu = filer->addAction(QStringLiteral("Spara &Som..."));
    AnvantMtrlMenu = filer->addAction(QStringLiteral("Använt material"));
    filer->addSeparator();
    MaterialMenu = filer->addAction(QStringLiteral("&Materialdata"));
    KonverteringMenu = filer->addAction(QStringLiteral("&Konvertering"));
    filer->addSeparator();
    RaderaBiblMenu = filer->addAction(QStringLiteral("Radera &Bibl"));
    RaderaFilMenu = filer->addAction(QStringLiteral("&Radera Fil"));
    filer->addSeparator();
    Exit1 = filer->addAction(QStringLiteral("&Avsluta"));

    QMenu *fel = menuBar()->addMenu(QStringLiteral("F&el"));
    FelSoekMenu = fel->addAction(QStringLiteral("&Sök"));
    FelVisaMenu = fel->addAction(QStringLiteral("&Visa"));
    // Both Fel entries start disabled, and nothing in this function enables them.
    FelSoekMenu->setEnabled(false);
    FelVisaMenu->setEnabled(false);

    QMenu *hjalp = menuBar()->addMenu(QStringLiteral("&Hjälp"));
    Manual1 = hjalp->addAction(QStringLiteral("&Manual"));
    Manual1->setShortcut(QKeySequence(Qt::Key_F1));
    // An application-wide shortcut lets F1 reach the manual from any window of the program, not
    // only while the main window is active.
    Manual1->setShortcutContext(Qt::ApplicationShortcut);
    hjalp->addSeparator();
    Om1 = hjalp->addAction(QStringLiteral("&Om.."));

    // Spara Som and Använt material also start disabled, matching SaveAsButton and UsedMtrlButton
    // on the Filhantering tab.
    SparaSomMenu->setEnabled(false);
    AnvantMtrlMenu->setEnabled(false);
}

void TForm1::buildTopPanel(QWidget *panel) {
    // The top panel uses a two-pixel inset instead of the default Margin.
    auto *lay = Tight(new QHBoxLayout(panel), 2);
    lay->addWidget(Label(QStringLiteral("Sökväg:")));
    VisaFilNamn = new QLabel(QStringLiteral("....."), panel);
    VisaFilNamn->setObjectName(QStringLiteral("VisaFilNamn"));
    VisaFilNamn->setTextInteractionFlags(Qt::TextSelectableByMouse);
    VisaFilNamn->setMinimumWidth(100);
    // An ignored horizontal size policy keeps a long project path from widening the window, while
    // the label never shrinks below 100 pixels.
    VisaFilNamn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lay->addWidget(VisaFilNamn, 1);
    SoekFelButton = MakeButton(panel, QStringLiteral("Sök fel"), "SoekFelButton",
                               QStringLiteral("Sök första rum med fel i indata"));
    ExitSpeedButton = MakeButton(panel, QStringLiteral("E&xit"), "ExitSpeedButton");
    ExitSpeedButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    lay->addWidget(SoekFelButton);
    lay->addWidget(ExitSpeedButton);
}

// The page is a three-column grid: three groups side by side in the first row, the user group over
// two columns beside the copy group in the second, the print text settings in the third, an empty
// stretching fourth row, and the Pixels line across all columns at the bottom.
QWidget *TForm1::buildFilhantering() {
    auto *page = new QWidget;
    auto *grid = Tight(new QGridLayout(page));
    // Overrides the spacing Tight set, for wider gaps between the groups.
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
    // The combo is editable, but NoInsert keeps a typed name out of the list and the null
    // completer stops inline completion; the line edit takes at most 20 characters.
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
    // The combo spans both columns of the first row with the two buttons below it; the stretch in
    // row 2 pushes them to the top.
    anvLay->addWidget(UserComboBox, 0, 0, 1, 2);
    anvLay->addWidget(NyAnvButton, 1, 0);
    anvLay->addWidget(RedigeraUserButton, 1, 1);
    anvLay->setRowStretch(2, 1);

    auto *kop = Group(QStringLiteral("Kopiera använt material"));
    auto *kopLay = Tight(new QVBoxLayout(kop));
    auto *checks = new QHBoxLayout;
    DonCheckBox = new QCheckBox(QStringLiteral("Don"), kop);
    DamparCheckBox = new QCheckBox(QStringLiteral("Ljuddämpare"), kop);
    checks->addWidget(DonCheckBox);
    checks->addWidget(DamparCheckBox);
    checks->addStretch();
    kopLay->addLayout(checks);
    UsedMtrlButton = MakeButton(kop, QStringLiteral("Använt material"), "UsedMtrlButton");
    // Starts disabled, like the matching menu entry.
    UsedMtrlButton->setEnabled(false);
    kopLay->addWidget(UsedMtrlButton);
    kopLay->addStretch();

    auto *txt = Group(QStringLiteral("Textstyrning utskift"));
    auto *txtLay = Tight(new QFormLayout(txt));
    // Text height runs from 8 to 12 with 10 at start; line spacing runs from 10 to 20 with 15 at
    // start, both in steps of 1.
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
    // Equal stretch shares extra width evenly between the three columns.
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    grid->setRowStretch(3, 1);
    // The constructor fills this label with the screen's logical dots per inch.
    Pixels = new QLabel(page);
    Pixels->setObjectName(QStringLiteral("Pixels"));
    grid->addWidget(Pixels, 4, 0, 1, 3);
    return Scrolled(page);
}

// The panel is a bordered white frame holding two rich-text tables; the style sheet selects it by
// object name, so the rule does not reach the QLabel children, which are QFrames too.
QFrame *TForm1::buildKanalLjudPanel() {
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
    // The table template has six placeholders, filled in order by the multi-argument arg: %1 is
    // the heading, %2 the Låg row's last cell, %3 and %4 the Normal row's last two cells, and %5
    // and %6 the Hög row's first two. The first table thus gets 3-5, 6, 6, 12 and 8 there; the
    // cells 10, 6 and 7 are fixed in the template and alike in both tables.
    auto *t1 = new QLabel(table.arg(QStringLiteral("Don med liten dämpning (galler, "
                                                   "tallriksventiler), max lufthastighet m/s"),
                                    QStringLiteral("3-5"), QStringLiteral("6"), QStringLiteral("6"),
                                    QStringLiteral("12"), QStringLiteral("8")));
    // The second table fills the same places with 3-6, 8, 7, 15 and 10.
    auto *t2 = new QLabel(table.arg(QStringLiteral("Don med hög dämpning (don med "
                                                   "plenumlåda), max lufthastighet m/s"),
                                    QStringLiteral("3-6"), QStringLiteral("8"), QStringLiteral("7"),
                                    QStringLiteral("15"), QStringLiteral("10")));
    // Rich text is set explicitly rather than left to Qt's guess from the markup.
    t1->setTextFormat(Qt::RichText);
    t2->setTextFormat(Qt::RichText);
    lay->addWidget(t1);
    lay->addWidget(t2);
    panel->setVisible(false);
    return panel;
}

// The page stacks the Anläggning, Signatur and date groups and the System and channel sound row in
// a left column, then the Fläktdata group below, with a final stretch taking any extra height.
QWidget *TForm1::buildAllmIndata() {
    auto *page = new QWidget;
    auto *root = Tight(new QVBoxLayout(page));

    auto *top = new QHBoxLayout;
    top->setSpacing(Spacing);
    auto *left = new QVBoxLayout;
    left->setSpacing(Spacing);

    AnlGroup = Group(QStringLiteral("Anläggning"));
    auto *anlLay = Tight(new QVBoxLayout(AnlGroup));
    // Both lines allow 60 characters; since that exceeds 30, MakeEdit puts no width cap on them
    // and they widen with the window. The constructor reads this limit into the group title.
    Anl1 = MakeEdit(AnlGroup, "Anl1", 60);
    Anl2 = MakeEdit(AnlGroup, "Anl2", 60);
    anlLay->addWidget(Anl1);
    anlLay->addWidget(Anl2);
    left->addWidget(AnlGroup);

    auto *row = new QHBoxLayout;
    row->setSpacing(Spacing);
    SignaturGroup = Group(QStringLiteral("Signatur"));
    auto *sigLay = Tight(new QVBoxLayout(SignaturGroup));
    // At 30 characters the width cap still applies; the constructor shows this limit in the group
    // title.
    Signatur = MakeEdit(SignaturGroup, "Signatur", 30);
    sigLay->addWidget(Signatur);
    // The Signatur group has twice the stretch of each date group, so spare width is shared 2:1:1.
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
    // Only the first two captions of SystemCaptions are read here.
    System = new RadioGroup(
        QStringLiteral("System"),
        {QString::fromUtf8(SystemCaptions[0]), QString::fromUtf8(SystemCaptions[1])}, 2);
    System->setObjectName(QStringLiteral("System"));
    row2->addWidget(System);
    auto *kanal = Group(QStringLiteral("Ljudalstring i kanalsystem"));
    auto *kanalLay = Tight(new QHBoxLayout(kanal));
    // Five characters in a fixed 50-pixel edit.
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
    // Parented to the page but put in no layout, the panel keeps no place in the page's flow and
    // takes no room while hidden.
    KanalLjudPanel->setParent(page);
    KanalLjudPanel->setVisible(false);

    auto *flakt = Group(QStringLiteral("Fläktdata"));
    auto *fLay = Tight(new QGridLayout(flakt));
    Fabrikat = MakeEdit(flakt, "Fabrikat", 15);
    Typ = MakeEdit(flakt, "Typ", 15);
    Storlek = MakeEdit(flakt, "Storlek", 15);
    // The four numeric fan fields allow five characters each, in fixed 60-pixel edits.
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
    // The fan radio group gets one button per caption in FanKindCaptions, whatever their count.
    for (const char *c : FanKindCaptions)
        fanItems << QString::fromUtf8(c);
    FanRadioGroup = new RadioGroup(QStringLiteral("Redovisning Lw"), fanItems, 1);
    FanRadioGroup->setObjectName(QStringLiteral("FanRadioGroup"));
    // Texts, numbers and the radio group sit in one row with stretch 2:1:1; the band grids below
    // span all three columns.
    fLay->addLayout(texts, 0, 0);
    fLay->addLayout(nums, 0, 1);
    fLay->addWidget(FanRadioGroup, 0, 2);
    fLay->setColumnStretch(0, 2);
    fLay->setColumnStretch(1, 1);
    fLay->setColumnStretch(2, 1);

    auto *bands = new QVBoxLayout;
    bands->setSpacing(2);
    bands->addWidget(Label(QStringLiteral("Lw per Oktavbandsnivå dB")));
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
    // The AMCA grid cannot take focus, so Tab moves past it, and unlike FlaktDataGrid it is never
    // made editable here. Its button starts disabled.
    AMCAGrid->setFocusPolicy(Qt::NoFocus);
    AddAMCAButton = MakeButton(amcaPanel, QStringLiteral("AMCA till ISO"), "AddAMCAButton",
                               QStringLiteral("Lägg till i fläktdata"));
    AddAMCAButton->setEnabled(false);
    amcaLay->addWidget(AMCAGrid, 1);
    amcaLay->addWidget(AddAMCAButton);
    bands->addWidget(amcaPanel);
    fLay->addLayout(bands, 1, 0, 1, 3);
    // A Maximum vertical policy keeps the Fläktdata group at its size hint, so the stretch below
    // takes the spare height.
    flakt->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    root->addWidget(flakt);
    root->addStretch();
    return Scrolled(page);
}

// The page holds four rows: room name and terminal kinds, room data with the room panel, the
// terminal grids with the placement picture, and the attenuation list, which alone stretches.
QWidget *TForm1::buildIndata() {
    auto *page = new QWidget;
    // Tighter insets and spacing than on other pages, so a whole room fits the smallest window.
    auto *root = Tight(new QVBoxLayout(page), 2);
    root->setSpacing(2);

    // Row 1: room name and the terminal kinds.
    auto *row1 = new QHBoxLayout;
    row1->setSpacing(Spacing);
    auto *namn = Group(QStringLiteral("Rumsnr och rumsnamn"));
    auto *namnLay = Tight(new QHBoxLayout(namn), 2);
    RumsNrNamn = MakeEdit(namn, "RumsNrNamn", 15);
    Utrymme = MakeEdit(namn, "Utrymme", 15);
    namnLay->addWidget(RumsNrNamn, 1);
    namnLay->addSpacing(6);
    namnLay->addWidget(Label(QStringLiteral("Typ av utrymme"), Utrymme));
    namnLay->addWidget(Utrymme, 1);
    namnLay->addStretch();
    row1->addWidget(namn, 1);
    auto *har = Group(QStringLiteral("Rummet har"));
    auto *harLay = Tight(new QHBoxLayout(har), 2);
    Tilluftdon = new QCheckBox(QStringLiteral("Tilluftsdon"), har);
    Tilluftdon->setObjectName(QStringLiteral("Tilluftdon"));
    Franluftdon = new QCheckBox(QStringLiteral("Frånluftsdon"), har);
    Franluftdon->setObjectName(QStringLiteral("Franluftdon"));
    harLay->addWidget(Tilluftdon);
    harLay->addWidget(Franluftdon);
    row1->addWidget(har, 0);
    auto *kop = Group(QStringLiteral("Kopiera"));
    auto *kopLay = Tight(new QHBoxLayout(kop), 2);
    KopieraSoekButton = MakeButton(kop, QStringLiteral("Sök"), "KopieraSoekButton",
                                   QStringLiteral("Kopiera rumsdata från annan fil"));
    kopLay->addWidget(KopieraSoekButton);
    row1->addWidget(kop, 0);
    root->addLayout(row1);

    // Row 2: the room's acoustic data, and the room panel at the right.
    auto *row2 = new QHBoxLayout;
    row2->setSpacing(Spacing);
    auto *rum = Group(QStringLiteral("Rumsdata"));
    auto *rumLay = Tight(new QHBoxLayout(rum), 2);
    auto *dims = new QFormLayout;
    dims->setHorizontalSpacing(4);
    dims->setVerticalSpacing(2);
    dims->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Fields keep their fixed 48-pixel widths instead of growing with the form.
    dims->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    Langd = MakeEdit(rum, "Langd", 5, 48);
    Bredd = MakeEdit(rum, "Bredd", 5, 48);
    Hojd = MakeEdit(rum, "Hojd", 5, 48);
    Absorption = MakeEdit(rum, "Absorption", 5, 48);
    Sabine = MakeEdit(rum, "Sabine", 5, 48);
    // Right alignment for the five number fields.
    for (QLineEdit *e : {Langd, Bredd, Hojd, Absorption, Sabine})
        e->setAlignment(Qt::AlignRight);
    dims->addRow(Label(QStringLiteral("Längd, m"), Langd), Langd);
    dims->addRow(Label(QStringLiteral("Bredd, m"), Bredd), Bredd);
    dims->addRow(Label(QStringLiteral("Höjd, m"), Hojd), Hojd);
    dims->addRow(Label(QStringLiteral("alfa medel"), Absorption), Absorption);
    dims->addRow(Label(QStringLiteral("m2 Sabine"), Sabine), Sabine);
    rumLay->addLayout(dims);

    QStringList types;
    for (const char *c : RumTypCaptions)
        types << QString::fromUtf8(c);
    RumTypRadioGroup = new RadioGroup(QStringLiteral("Rumstyp"), types, 2);
    RumTypRadioGroup->setObjectName(QStringLiteral("RumTypRadioGroup"));
    rumLay->addWidget(RumTypRadioGroup, 0, Qt::AlignTop);

    auto *col3 = new QVBoxLayout;
    col3->setSpacing(2);
    Filter = new RadioGroup(
        QStringLiteral("Filter"),
        {QStringLiteral("dB(A)"), QStringLiteral("dB(B)"), QStringLiteral("dB(C)")}, 1);
    Filter->setObjectName(QStringLiteral("Filter"));
    col3->addWidget(Filter);
    col3->addStretch();
    rumLay->addLayout(col3);

    auto *col4 = new QVBoxLayout;
    col4->setSpacing(2);
    auto *std = Group(QStringLiteral("Standardvärden rum"));
    auto *stdLay = Tight(new QHBoxLayout(std), 2);
    // Editable without inserting or completing typed text, with at most 18 characters; it starts
    // with no selection, empty text, and disabled.
    StandardRum = new QComboBox(std);
    StandardRum->setObjectName(QStringLiteral("StandardRum"));
    StandardRum->setEditable(true);
    StandardRum->setInsertPolicy(QComboBox::NoInsert);
    StandardRum->setCompleter(nullptr);
    StandardRum->lineEdit()->setMaxLength(18);
    for (const StandardRoom &s : StandardRooms)
        StandardRum->addItem(QString::fromUtf8(s.caption));
    StandardRum->setCurrentIndex(-1);
    StandardRum->setEditText(QString());
    StandardRum->setEnabled(false);
    // Sizes the combo to 14 characters of content rather than to its longest standard room
    // caption.
    StandardRum->setMinimumContentsLength(14);
    StandardRum->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    stdLay->addWidget(StandardRum);
    col4->addWidget(std);

    auto *max = Group(QStringLiteral("Max ljudtrycksnivå"));
    auto *maxLay = Tight(new QGridLayout(max), 2);
    maxLay->setVerticalSpacing(2);
    // Both steps are 5; the level starts at 35 and the distance at 15, inside the bounds
    // MaxLjudLevelMin to MaxLjudLevelMax and DistansMin to DistansMax.
    MaxLjudLevel = MakeSpinEdit(max, "MaxLjudLevel", MaxLjudLevelMin, MaxLjudLevelMax, 5, 35);
    Distans = MakeSpinEdit(max, "Distans", DistansMin, DistansMax, 5, 15);
    dBFilter = new QLabel(QStringLiteral("dB(A)"), max);
    dBFilter->setObjectName(QStringLiteral("dBFilter"));
    maxLay->addWidget(MaxLjudLevel, 0, 1);
    maxLay->addWidget(dBFilter, 0, 2);
    maxLay->addWidget(Label(QStringLiteral("På avstånd"), Distans), 1, 0);
    maxLay->addWidget(Distans, 1, 1);
    maxLay->addWidget(Label(QStringLiteral("dm")), 1, 2);
    col4->addWidget(max);
    col4->addStretch();
    rumLay->addLayout(col4);
    rumLay->addStretch();
    row2->addWidget(rum, 1);

    // Panel2 is a group box kept as a plain widget pointer. It starts disabled, and eventFilter
    // sends Page Up and Page Down to UpDown1 only while it is enabled.
    Panel2 = new QGroupBox(QStringLiteral("Löpnr rum"));
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *pLay = Tight(new QVBoxLayout(Panel2), 2);
    pLay->setSpacing(3);
    // Read-only and starting at "1", so the number changes only through the program.
    Nummer = MakeEdit(Panel2, "Nummer", 5, 44);
    Nummer->setReadOnly(true);
    Nummer->setText(QStringLiteral("1"));
    Nummer->setAlignment(Qt::AlignRight);
    UpDown1 = new UpDown(Panel2);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // The tooltip names the Page keys that eventFilter routes to this control.
    UpDown1->setToolTip(QStringLiteral("Page Up och Page Down tangent"));
    SoekButton = MakeButton(Panel2, QStringLiteral("Sök"), "SoekButton",
                            QStringLiteral("Sök rum på nummer eller namn"));
    RaderaRumButton = MakeButton(Panel2, QStringLiteral("Radera rum"), "RaderaRumButton");
    NyttRumButton = MakeButton(Panel2, QStringLiteral("NYTT RUM"), "NyttRumButton",
                               QStringLiteral("Nytt rum efter visat rum"));
    auto *num = new QHBoxLayout;
    num->setSpacing(2);
    num->addWidget(Nummer);
    num->addWidget(UpDown1);
    pLay->addLayout(num);
    pLay->addWidget(SoekButton);
    pLay->addWidget(RaderaRumButton);
    pLay->addWidget(NyttRumButton);
    pLay->addStretch();
    Panel2->setEnabled(false);
    row2->addWidget(Panel2, 0);
    root->addLayout(row2);

    // Row 3: the terminal.
    auto *don = Group(QStringLiteral("Dondata ljudalstring"));
    don->setObjectName(QStringLiteral("GroupBox7"));
    auto *donLay = Tight(new QHBoxLayout(don), 2);
    auto *donGrids = new QVBoxLayout;
    donGrids->setSpacing(2);
    DonDataGrid = new StringGrid(7, 3, 2, 0, don);
    DonDataGrid->setObjectName(QStringLiteral("DonDataGrid"));
    DonDataGrid->setEditable(true);
    DonDataGrid->fitHeightToRows(3);
    donGrids->addWidget(DonDataGrid);
    donGrids->addWidget(Label(QStringLiteral("Dämpning och Korrektionsfaktor dB(A) per "
                                             "frekvensband")));
    KorrektionGrid = new StringGrid(9, 3, 1, 1, don);
    KorrektionGrid->setObjectName(QStringLiteral("KorrektionGrid"));
    KorrektionGrid->setEditable(true);
    KorrektionGrid->fitHeightToRows(3);
    donGrids->addWidget(KorrektionGrid);
    donLay->addLayout(donGrids, 1);
    auto *place = new QGridLayout;
    place->setSpacing(2);
    Image1 = new PlacementPicture(don);
    Image1->setObjectName(QStringLiteral("Image1"));
    place->addWidget(Image1, 0, 0, 1, 2, Qt::AlignHCenter);
    // The placement combo offers 1, 2, 4 and 8 but is editable, so other text of up to five
    // characters can be typed; no value is selected at start.
    Q = new QComboBox(don);
    Q->setObjectName(QStringLiteral("Q"));
    Q->setEditable(true);
    Q->setInsertPolicy(QComboBox::NoInsert);
    Q->setCompleter(nullptr);
    Q->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")});
    Q->setCurrentIndex(-1);
    Q->setEditText(QString());
    Q->lineEdit()->setMaxLength(5);
    // The terminal count steps by 1 from a start of 1, within AntalDonMin to AntalDonMax.
    AntalDon = MakeSpinEdit(don, "AntalDon", AntalDonMin, AntalDonMax, 1, 1);
    place->addWidget(Label(QStringLiteral("Placering"), Q), 1, 0);
    place->addWidget(Q, 1, 1);
    place->addWidget(Label(QStringLiteral("Antal don"), AntalDon), 2, 0);
    place->addWidget(AntalDon, 2, 1);
    // The stretch in row 3 keeps the placement controls at the top.
    place->setRowStretch(3, 1);
    donLay->addLayout(place);
    root->addWidget(don);

    // Row 4: the attenuation list.
    auto *damp = Group(QStringLiteral("Ljuddämpning i ljuddämpare, böjar och invändig "
                                      "isolering (max 50 st)"));
    auto *dampLay = Tight(new QHBoxLayout(damp), 2);
    DampningsGrid = new StringGrid(10, 5, 2, 0, damp);
    DampningsGrid->setObjectName(QStringLiteral("DampningsGrid"));
    DampningsGrid->setEditable(true);
    // The grid is at least five rows high; the group lets it grow with the page.
    DampningsGrid->setMinimumHeight(DampningsGrid->heightForRows(5));
    // No horizontal scroll bar is ever shown, so the column widths have to fit the grid's width;
    // eventFilter calls KolumnBredd on each grid resize it sees.
    DampningsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dampLay->addWidget(DampningsGrid, 1);
    auto *dampButtons = new QVBoxLayout;
    dampButtons->setSpacing(2);
    InfogaRadSpeedButton = MakeButton(damp, QStringLiteral("Infoga rad"), "InfogaRadSpeedButton",
                                      QStringLiteral("Infogar rad under markerad rad"));
    RaderaRadSpeedButton = MakeButton(damp, QStringLiteral("Radera rad"), "RaderaRadSpeedButton",
                                      QStringLiteral("Raderar markerad rad"));
    kopierMtrlSpeedButton =
        MakeButton(damp, QStringLiteral("Sök-kopiera"), "kopierMtrlSpeedButton",
                   QStringLiteral("Sök tidigare inmatat rum och kopiera in ljuddämpning hit "));
    dampButtons->addWidget(InfogaRadSpeedButton);
    dampButtons->addWidget(RaderaRadSpeedButton);
    dampButtons->addWidget(kopierMtrlSpeedButton);
    dampButtons->addStretch();
    dampLay->addLayout(dampButtons);
    // Stretch 1 gives this group all the spare height on the page.
    root->addWidget(damp, 1);
    // Compact edits: the tab holds a whole room at the smallest window size.
    const int editHeight = fontMetrics().height() + 7;
    // findChildren is recursive, so every line edit, spin box, combo and push button anywhere on
    // the page is visited.
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
            qobject_cast<QComboBox *>(w) || qobject_cast<QPushButton *>(w)) {
            // Qt builds an inner line edit inside editable combos and spin boxes; those inner
            // parts are skipped so only the outer control gets the fixed height.
            if (!qobject_cast<QLineEdit *>(w->parentWidget()) &&
                !qobject_cast<QComboBox *>(w->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
                w->setFixedHeight(editHeight);
        }
    }
    return Scrolled(page);
}

// This page is returned without a scroll area, and the summary tabs below take the spare height.
QWidget *TForm1::buildSammanstallning() {
    auto *page = new QWidget;
    auto *root = Tight(new QVBoxLayout(page));
    auto *top = new QHBoxLayout;
    top->setSpacing(Spacing);

    auto *visa = Group(QStringLiteral("Visa rum"));
    auto *vLay = Tight(new QHBoxLayout(visa), 4);
    auto *spin = new QVBoxLayout;
    spin->setSpacing(0);
    // The up and down controls are arrow tool buttons; eventFilter treats SpinButton1Up's enabled
    // state as the condition for Page keys on this tab.
    SpinButton1Up = new QToolButton(visa);
    SpinButton1Up->setObjectName(QStringLiteral("SpinButton1Up"));
    SpinButton1Up->setArrowType(Qt::UpArrow);
    SpinButton1Up->setToolTip(QStringLiteral("Upp"));
    SpinButton1Down = new QToolButton(visa);
    SpinButton1Down->setObjectName(QStringLiteral("SpinButton1Down"));
    SpinButton1Down->setArrowType(Qt::DownArrow);
    SpinButton1Down->setToolTip(QStringLiteral("Ner"));
    spin->addWidget(SpinButton1Up);
    spin->addWidget(SpinButton1Down);
    vLay->addLayout(spin);
    auto *upNer = new QVBoxLayout;
    upNer->setSpacing(0);
    upNer->addWidget(Label(QStringLiteral("Upp")));
    upNer->addWidget(Label(QStringLiteral("Ner")));
    vLay->addLayout(upNer);
    // A read-only grey field for the shown room's running number.
    LopNr = MakeEdit(visa, "LopNr", 5, 44);
    LopNr->setReadOnly(true);
    LopNr->setAlignment(Qt::AlignRight);
    SetEditColor(LopNr, EditColor::Grey);
    auto *lopBox = new QVBoxLayout;
    lopBox->setSpacing(0);
    lopBox->addWidget(Label(QStringLiteral("Löp Nr"), LopNr));
    lopBox->addWidget(LopNr);
    vLay->addLayout(lopBox);
    SoekSammanButton = MakeButton(visa, QStringLiteral("&Sök"), "SoekSammanButton");
    vLay->addWidget(SoekSammanButton, 0, Qt::AlignBottom);
    // A limit of 0 leaves both the character count and the width free, so this name field takes
    // the group's stretch.
    RumsNamnSammanst = MakeEdit(visa, "RumsNamnSammanst", 0);
    RumsNamnSammanst->setReadOnly(true);
    SetEditColor(RumsNamnSammanst, EditColor::Grey);
    auto *namnBox = new QVBoxLayout;
    namnBox->setSpacing(0);
    namnBox->addWidget(Label(QStringLiteral("Rumsnr och rumsnamn"), RumsNamnSammanst));
    namnBox->addWidget(RumsNamnSammanst);
    vLay->addLayout(namnBox, 1);
    PrintButton = MakeButton(visa, QStringLiteral("&Print"), "PrintButton");
    PrintAllButton = MakeButton(visa, QStringLiteral("Skriv ut alla rum"), "PrintAllButton");
    vLay->addWidget(PrintButton, 0, Qt::AlignBottom);
    vLay->addWidget(PrintAllButton, 0, Qt::AlignBottom);
    top->addWidget(visa, 1);

    auto *lw = Group(QStringLiteral("Ljudeffekt don"));
    auto *lwLay = Tight(new QHBoxLayout(lw), 4);
    // Fixed at 50 pixels with no character limit; read-only and grey like the other result fields.
    LwDon = MakeEdit(lw, "LwDon", 0, 50);
    LwDon->setReadOnly(true);
    LwDon->setAlignment(Qt::AlignRight);
    SetEditColor(LwDon, EditColor::Grey);
    ResultDbDon = new QLabel(QStringLiteral("dB(A)"), lw);
    ResultDbDon->setObjectName(QStringLiteral("ResultDbDon"));
    lwLay->addWidget(LwDon);
    lwLay->addWidget(ResultDbDon);
    top->addWidget(lw);
    root->addLayout(top);

    SammanPages = new QTabWidget(page);
    SammanPages->setObjectName(QStringLiteral("SammanPages"));
    // Both grids are created without a parent; addTab below makes the tab widget their parent.
    SammanIndatGrid = new StringGrid(10, 8, 1, 0);
    SammanIndatGrid->setObjectName(QStringLiteral("SammanIndatGrid"));
    SammanResultatGrid = new StringGrid(10, 8, 1, 0);
    SammanResultatGrid->setObjectName(QStringLiteral("SammanResultatGrid"));
    // Horizontal scroll bars are off for both, as on the other grids.
    for (StringGrid *g : {SammanIndatGrid, SammanResultatGrid})
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SammanPages->addTab(SammanIndatGrid, QStringLiteral("Indata"));
    SammanPages->addTab(SammanResultatGrid, QStringLiteral("Resultat"));
    root->addWidget(SammanPages, 1);
    return page;
}

// The page is a grid: the Rw group spans both columns of row 0, the multiple-source group sits at
// row 1 column 0, and the two calculator groups are stacked in column 1. Column 0 takes the spare
// width, and the two rows share spare height equally.
QWidget *TForm1::buildOvrigt() {
    auto *page = new QWidget;
    auto *root = Tight(new QGridLayout(page));

    auto *rw = Group(QStringLiteral("Väggens resulterande Rw på grund av fönster, dörrar, "
                                    "överluftsdon mm"));
    auto *rwLay = Tight(new QVBoxLayout(rw), 4);
    RwGrid = new StringGrid(10, 6, 1, 0, rw);
    RwGrid->setObjectName(QStringLiteral("RwGrid"));
    RwGrid->setEditable(true);
    RwGrid->setMinimumHeight(RwGrid->heightForRows(6));
    RwGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rwLay->addWidget(RwGrid, 1);
    auto *rwButtons = new QHBoxLayout;
    rwButtons->setSpacing(Spacing);
    RwCalcButton = MakeButton(rw, QStringLiteral("Beräkna"), "RwCalcButton");
    RwInfogaSpeedButton = MakeButton(rw, QStringLiteral("Infoga rad"), "RwInfogaSpeedButton",
                                     QStringLiteral("Infogar rad under markerad rad"));
    RwRaderaSpeedButton = MakeButton(rw, QStringLiteral("Radera rad"), "RwRaderaSpeedButton",
                                     QStringLiteral("Raderar markerad rad"));
    RumsnamnRW = MakeEdit(rw, "RumsnamnRW", 0);
    // The text "Rumsnamn" is real starting content, not a placeholder.
    RumsnamnRW->setText(QStringLiteral("Rumsnamn"));
    Ljudkurva = new QCheckBox(QStringLiteral("Ljudkurva"), rw);
    Ljudkurva->setObjectName(QStringLiteral("Ljudkurva"));
    UtskriftRW = MakeButton(rw, QStringLiteral("&Print"), "UtskriftRW");
    rwButtons->addWidget(RwCalcButton);
    rwButtons->addWidget(RwInfogaSpeedButton);
    rwButtons->addWidget(RwRaderaSpeedButton);
    rwButtons->addSpacing(12);
    rwButtons->addWidget(RumsnamnRW, 1);
    rwButtons->addWidget(Ljudkurva);
    rwButtons->addWidget(UtskriftRW);
    rwLay->addLayout(rwButtons);
    // Created hidden and empty; nothing here shows it or gives it a layout.
    DiffRwGroupBox = Group(QStringLiteral("Diff till jämförelsekurva"), rw);
    DiffRwGroupBox->setObjectName(QStringLiteral("DiffRwGroupBox"));
    DiffRwGroupBox->setVisible(false);
    rwLay->addWidget(DiffRwGroupBox);
    root->addWidget(rw, 0, 0, 1, 2);

    auto *side = new QVBoxLayout;
    side->setSpacing(Spacing);
    auto *ny = Group(QStringLiteral("Räkna om Rw för ny area"));
    auto *nyLay = Tight(new QGridLayout(ny), 4);
    nyLay->setVerticalSpacing(2);
    // In each row the diameter field comes first and the area beside it, with Rw in column 3; row
    // 1 is Bef. and row 2 is Ny.
    DiamBef = MakeEdit(ny, "DiamBef", 0, 46);
    DiamNy = MakeEdit(ny, "DiamNy", 0, 46);
    AreaBef = MakeEdit(ny, "AreaBef", 0, 46);
    AreaNy = MakeEdit(ny, "AreaNy", 0, 46);
    RwBef = MakeEdit(ny, "RwBef", 0, 46);
    // RwNy is wider, at 64 pixels, and read-only, starting with the text "Beräkna" and a tooltip
    // asking to press it.
    RwNy = MakeEdit(ny, "RwNy", 0, 64);
    for (QLineEdit *e : {DiamBef, DiamNy})
        e->setToolTip(QStringLiteral("Alternativt ange diameter i millimeter"));
    for (QLineEdit *e : {AreaBef, AreaNy})
        e->setToolTip(QStringLiteral("Area i m2"));
    RwNy->setReadOnly(true);
    RwNy->setText(QStringLiteral("Beräkna"));
    RwNy->setToolTip(QStringLiteral("Tryck för beräkning"));
    SetEditColor(RwNy, EditColor::Grey);
    nyLay->addWidget(Label(QStringLiteral("Area m2")), 0, 1, 1, 2, Qt::AlignHCenter);
    nyLay->addWidget(Label(QStringLiteral("Rw")), 0, 3, 1, 1, Qt::AlignHCenter);
    nyLay->addWidget(Label(QStringLiteral("Bef.")), 1, 0);
    nyLay->addWidget(DiamBef, 1, 1);
    nyLay->addWidget(AreaBef, 1, 2);
    nyLay->addWidget(RwBef, 1, 3);
    nyLay->addWidget(Label(QStringLiteral("Ny")), 2, 0);
    nyLay->addWidget(DiamNy, 2, 1);
    nyLay->addWidget(AreaNy, 2, 2);
    nyLay->addWidget(RwNy, 2, 3);
    nyLay->addWidget(Label(QStringLiteral("mm")), 3, 1, Qt::AlignHCenter);
    nyLay->addWidget(Label(QStringLiteral("m2")), 3, 2, Qt::AlignHCenter);
    side->addWidget(ny);

    auto *ref = Group(QStringLiteral("Beräkna erhållen ljudtrycksnivå"));
    auto *refLay = Tight(new QGridLayout(ref), 4);
    refLay->addWidget(Label(QStringLiteral("vid olika referensnivåer")), 0, 0, 1, 3);
    refLay->setVerticalSpacing(2);
    RefGiven = MakeEdit(ref, "RefGiven", 0, 46);
    RefWanted = MakeEdit(ref, "RefWanted", 0, 46);
    DistGiven = MakeEdit(ref, "DistGiven", 0, 46);
    DistWanted = MakeEdit(ref, "DistWanted", 0, 46);
    dBWanted = MakeEdit(ref, "dBWanted", 0, 46);
    // The result field is read-only, bold and grey; dBWanted has no field in the Verklig column.
    RefResult = MakeEdit(ref, "RefResult", 0, 46);
    RefResult->setReadOnly(true);
    QFont bold = RefResult->font();
    bold.setBold(true);
    RefResult->setFont(bold);
    SetEditColor(RefResult, EditColor::Grey);
    RefCalcButton = MakeButton(ref, QStringLiteral("Beräkna"), "RefCalcButton");
    refLay->addWidget(Label(QStringLiteral("Verklig")), 1, 1, Qt::AlignHCenter);
    refLay->addWidget(Label(QStringLiteral("Katalog")), 1, 2, Qt::AlignHCenter);
    refLay->addWidget(Label(QStringLiteral("Ref.nivå m2 Sabine")), 2, 0);
    refLay->addWidget(RefGiven, 2, 1);
    refLay->addWidget(RefWanted, 2, 2);
    refLay->addWidget(Label(QStringLiteral("Avstånd m")), 3, 0);
    refLay->addWidget(DistGiven, 3, 1);
    refLay->addWidget(DistWanted, 3, 2);
    refLay->addWidget(Label(QStringLiteral("Ljudtrycksnivå dB")), 4, 0);
    refLay->addWidget(dBWanted, 4, 2);
    refLay->addWidget(Label(QStringLiteral("Korrigerat\nLjudtryck dB")), 5, 0);
    refLay->addWidget(RefResult, 5, 1);
    refLay->addWidget(RefCalcButton, 5, 2);
    side->addWidget(ref);
    side->addStretch();
    root->addLayout(side, 1, 1);

    auto *avst = Group(QStringLiteral("Resulterande ljudtrycksnivå från flera ljudkällor, "
                                      "utomhus fritt fält"));
    auto *aLay = Tight(new QVBoxLayout(avst), 4);
    AvstGrid = new StringGrid(12, 6, 2, 0, avst);
    AvstGrid->setObjectName(QStringLiteral("AvstGrid"));
    AvstGrid->setEditable(true);
    AvstGrid->setMinimumHeight(AvstGrid->heightForRows(6));
    AvstGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    aLay->addWidget(AvstGrid, 1);
    auto *aButtons = new QHBoxLayout;
    aButtons->setSpacing(Spacing);
    // The calculate action is a tool button with the standard apply icon and only a tooltip for
    // its text.
    AvstCalcButton = new QToolButton(avst);
    AvstCalcButton->setObjectName(QStringLiteral("AvstCalcButton"));
    AvstCalcButton->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    AvstCalcButton->setToolTip(QStringLiteral("Beräkna"));
    AvstInfogaButton = MakeButton(avst, QStringLiteral("Infoga rad"), "AvstInfogaButton",
                                  QStringLiteral("Infogar rad under markerad rad"));
    AvstRaderaButton = MakeButton(avst, QStringLiteral("Radera rad"), "AvstRaderaButton",
                                  QStringLiteral("Raderar markerad rad"));
    UtskriftAvst = MakeButton(avst, QStringLiteral("&Print"), "UtskriftAvst");
    dBAEdit = MakeEdit(avst, "dBAEdit", 0, 40);
    dBBEdit = MakeEdit(avst, "dBBEdit", 0, 40);
    dBCEdit = MakeEdit(avst, "dBCEdit", 0, 40);
    aButtons->addWidget(AvstCalcButton);
    aButtons->addWidget(AvstInfogaButton);
    aButtons->addWidget(AvstRaderaButton);
    aButtons->addStretch();
    aLay->addLayout(aButtons);
    // The same pointer is reused for the second button row once the first has been added.
    aButtons = new QHBoxLayout;
    aButtons->setSpacing(Spacing);
    const QString green = QStringLiteral("color: green; font-weight: bold;");
    auto *dbLabel = Label(QStringLiteral("dB"));
    dbLabel->setStyleSheet(green);
    aButtons->addWidget(dbLabel);
    // The two arrays are indexed together: 0 pairs "(A)" with dBAEdit, 1 pairs "(B)" with dBBEdit,
    // and 2 pairs "(C)" with dBCEdit. Each label becomes a green bold buddy, and each edit is made
    // read-only, right-aligned and grey.
    const char *weightNames[] = {"(A)", "(B)", "(C)"};
    QLineEdit *weighted[] = {dBAEdit, dBBEdit, dBCEdit};
    for (int i = 0; i < 3; ++i) {
        auto *l = Label(QString::fromLatin1(weightNames[i]), weighted[i]);
        l->setStyleSheet(green);
        weighted[i]->setReadOnly(true);
        weighted[i]->setAlignment(Qt::AlignRight);
        SetEditColor(weighted[i], EditColor::Grey);
        aButtons->addWidget(l);
        aButtons->addWidget(weighted[i]);
    }
    aButtons->addStretch();
    aButtons->addWidget(UtskriftAvst);
    aLay->addLayout(aButtons);
    root->addWidget(avst, 1, 0);
    root->setColumnStretch(0, 1);
    root->setRowStretch(0, 1);
    root->setRowStretch(1, 1);
    return Scrolled(page);
}

// This page is not put in a scroll area; its single group takes all the spare height.
QWidget *TForm1::buildAbsorption() {
    auto *page = new QWidget;
    auto *root = Tight(new QVBoxLayout(page));
    auto *group = Group(QStringLiteral("Beräkning av rumsabsoption m2 Sabine"));
    auto *gLay = Tight(new QVBoxLayout(group), 4);

    auto *top = new QHBoxLayout;
    top->setSpacing(Spacing);
    auto *fil = Group(QStringLiteral("Absoptionsdatafil"));
    auto *filLay = Tight(new QHBoxLayout(fil), 3);
    AbsorpDataComboBox = new QComboBox(fil);
    AbsorpDataComboBox->setObjectName(QStringLiteral("AbsorpDataComboBox"));
    AbsorpDataComboBox->setMinimumContentsLength(16);
    filLay->addWidget(AbsorpDataComboBox);
    top->addWidget(fil);
    // A fixed 160-pixel field starting with the text "Rumsnamn", aligned to the bottom of the top
    // row like the buttons beside it.
    Rumsnamn = MakeEdit(group, "Rumsnamn", 0, 160);
    Rumsnamn->setText(QStringLiteral("Rumsnamn"));
    top->addWidget(Rumsnamn, 0, Qt::AlignBottom);
    top->addStretch();
    CalcSabine = MakeButton(group, QStringLiteral("Beräkna"), "CalcSabine");
    // A read-only grey result field, 56 pixels wide.
    M2Sabine = MakeEdit(group, "M2Sabine", 0, 56);
    M2Sabine->setReadOnly(true);
    M2Sabine->setAlignment(Qt::AlignRight);
    SetEditColor(M2Sabine, EditColor::Grey);
    UtskriftAbs = MakeButton(group, QStringLiteral("&Print"), "UtskriftAbs");
    top->addWidget(CalcSabine, 0, Qt::AlignBottom);
    top->addWidget(M2Sabine, 0, Qt::AlignBottom);
    top->addWidget(Label(QStringLiteral("m2 Sabine"), M2Sabine), 0, Qt::AlignBottom);
    top->addWidget(UtskriftAbs, 0, Qt::AlignBottom);
    gLay->addLayout(top);

    InfogaAbsYta = MakeButton(group, QStringLiteral("Infoga"), "InfogaAbsYta",
                              QStringLiteral("Infogar rad under markerad rad"));
    RaderaAbsYta = MakeButton(group, QStringLiteral("Radera"), "RaderaAbsYta",
                              QStringLiteral("Raderar markerad rad"));
    YtGrid = new StringGrid(8, 2, 1, 0, group);
    YtGrid->setObjectName(QStringLiteral("YtGrid"));
    YtGrid->setEditable(true);
    YtGrid->setMinimumHeight(YtGrid->heightForRows(5));
    YtGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Stretch 2 for this grid against 3 for AbsorpGrid shares spare height in that ratio, about 40
    // and 60 of 100 spare pixels.
    gLay->addWidget(YtGrid, 2);
    auto *rows = new QHBoxLayout;
    rows->setSpacing(Spacing);
    rows->addWidget(InfogaAbsYta);
    rows->addWidget(RaderaAbsYta);
    rows->addStretch();
    gLay->addLayout(rows);
    // Unlike YtGrid, AbsorpGrid is not set editable here; both grids start at least five rows
    // high.
    AbsorpGrid = new StringGrid(8, 30, 1, 0, group);
    AbsorpGrid->setObjectName(QStringLiteral("AbsorpGrid"));
    AbsorpGrid->setMinimumHeight(AbsorpGrid->heightForRows(5));
    AbsorpGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gLay->addWidget(AbsorpGrid, 3);
    root->addWidget(group, 1);
    return page;
}

} // namespace aurelix::ui
