// The tab "Filhantering": its controls, the project file commands, the user's last library
// and the companion programs.

#include "ui/FilhanteringPage.h"

#include "ui/CatalogueWindow.h"
#include "ui/LibraryFolderDialog.h"
#include "ui/PageLayout.h"
#include "ui/QtText.h"

#include "components/TerminalRow.h"
#include "project/ProjectFiles.h"
#include "project/Users.h"
#include "reports/PageFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>

#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>

namespace aurelix::ui {

using namespace layout;

// Builds the six groups in a three-column grid, with the resolution label below a stretching row,
// then connects the buttons. connectUsersAndLibraries comes last and reads the session through
// startFolder.
FilhanteringPage::FilhanteringPage(PageContext context, const WindowEnv &env, QWidget *parent)
    : QWidget(parent), ctx_(context), env_(env) {
    auto *grid = Tight(new QGridLayout(this));
    grid->setSpacing(8);

    auto *fil = Group(QStringLiteral("Filhantering"));
    auto *filLay = Tight(new QVBoxLayout(fil));
    OpenButton = MakeButton(fil, QStringLiteral("Ny / Öppna"), "OpenButton",
                            QStringLiteral("Öppna ett projekt eller skapa ett nytt"));
    SaveAsButton = MakeButton(fil, QStringLiteral("Spara som"), "SaveAsButton",
                              QStringLiteral("Kopiera projektet till ett nytt namn"));
    // Stays disabled until setProjectControlsEnabled(true).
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
    // With no completer, a typed name is not filled out to an existing user's name.
    UserComboBox->setCompleter(nullptr);
    // A user name is at most 20 characters long.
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
    AnvMtrlDon = new QCheckBox(QStringLiteral("Don"), kop);
    AnvMtrlDon->setObjectName(QStringLiteral("AnvMtrlDon"));
    AnvMtrlSilencer = new QCheckBox(QStringLiteral("Ljuddämpare"), kop);
    AnvMtrlSilencer->setObjectName(QStringLiteral("AnvMtrlSilencer"));
    checks->addWidget(AnvMtrlDon);
    checks->addWidget(AnvMtrlSilencer);
    checks->addStretch();
    kopLay->addLayout(checks);
    UsedMtrlButton = MakeButton(kop, QStringLiteral("Använt material"), "UsedMtrlButton",
                                QStringLiteral("Importera don och ljuddämpare från en annan fil"));
    // Only UsedMtrlRutin enables it, after a click on one of the two material boxes.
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
    // Row 3 takes the spare height, which keeps the groups at the top and the resolution label at
    // the bottom.
    grid->setRowStretch(3, 1);
    Pixels = new QLabel(this);
    Pixels->setObjectName(QStringLiteral("Pixels"));
    grid->addWidget(Pixels, 4, 0, 1, 3);

    connect(OpenButton, &QPushButton::clicked, this, &FilhanteringPage::OpenButtonClick);
    connect(SaveAsButton, &QPushButton::clicked, this, &FilhanteringPage::SaveAsButtonClick);
    connect(RaderaFilButton, &QPushButton::clicked, this, &FilhanteringPage::RaderaFilButtonClick);
    connect(MaterialButton, &QPushButton::clicked, this, &FilhanteringPage::MaterialButtonClick);
    connect(KonverteringButton, &QPushButton::clicked, this,
            &FilhanteringPage::KonverteringButtonClick);
    connect(RedigeraUserButton, &QPushButton::clicked, this,
            &FilhanteringPage::RedigeraUserButtonClick);
    // Unlike toggled, clicked is not emitted by setChecked, so only the user's clicks re-evaluate
    // the import button.
    connect(AnvMtrlDon, &QCheckBox::clicked, this, &FilhanteringPage::UsedMtrlRutin);
    connect(AnvMtrlSilencer, &QCheckBox::clicked, this, &FilhanteringPage::UsedMtrlRutin);
    connect(UsedMtrlButton, &QPushButton::clicked, this, &FilhanteringPage::UsedMtrlButtonClick);
    connectUsersAndLibraries();
}

QString FilhanteringPage::userName() const {
    return UserComboBox->currentText();
}

void FilhanteringPage::setUsers(const std::vector<std::string> &names) {
    UserComboBox->clear();
    for (const std::string &n : names)
        UserComboBox->addItem(QString::fromStdString(n));
    // The list is sorted with no item chosen and an empty edit, so userName() stays empty until
    // the user picks or types a name.
    UserComboBox->model()->sort(0);
    UserComboBox->setCurrentIndex(-1);
    UserComboBox->setEditText(QString());
}

// Enabling restores only "Spara som". The import button waits for the next click on a material
// box, while disabling turns both off.
void FilhanteringPage::setProjectControlsEnabled(bool enabled) {
    SaveAsButton->setEnabled(enabled);
    if (!enabled)
        UsedMtrlButton->setEnabled(false);
}

void FilhanteringPage::showScreenResolution(int dpi) {
    Pixels->setText(QStringLiteral("Din skärmupplösning är %1 Pixels / tum").arg(dpi));
}

reports::PrintSettings FilhanteringPage::printSettings() const {
    return reports::PrintSettings{TextStorlek->value(), Radavst->value()};
}

// ---- commands ----

QString FilhanteringPage::startFolder() const {
    if (!ctx_.session.state().ProjectPath.empty())
        return Q_(ProjectFolderOf(ctx_.session.state().ProjectPath));
    // With no project open, the configured dialog folder is used, or the program's folder when
    // that is empty.
    return env_.dialogStartFolder.isEmpty() ? env_.programFolder : env_.dialogStartFolder;
}

FileDialogRequest FilhanteringPage::openRequest() const {
    FileDialogRequest r;
    r.title = QStringLiteral("Öppna");
    r.filter = QStringLiteral("Indata filer (*.adi)|*.adi|Alla filer (*.*)|*.*");
    r.confirmCreate = true;
    // A chosen user's last library stands; otherwise the open project's folder.
    r.startFolder =
        userName().isEmpty() || OpenDialogFolder.isEmpty() ? startFolder() : OpenDialogFolder;
    r.fileName = OpenDialogFileName;
    return r;
}

void FilhanteringPage::OpenButtonClick() {
    ctx_.session.SkallSparaTest();
    const QString name = ctx_.dialogs.openFileName(openRequest());
    std::optional<std::filesystem::path> chosen;
    // A cancelled dialog passes an empty optional to OpenChosen, which is still called.
    if (!name.isEmpty())
        chosen = std::filesystem::path(S_(name));
    ctx_.session.OpenChosen(chosen);
}

void FilhanteringPage::SaveAsButtonClick() {
    // Without a valid project file nothing is done.
    if (!ctx_.session.state().FileValid)
        return;
    // From the menu the active tab may hold edits, or a new room whose place in the file
    // still holds the room after it: the copy is taken from the file, so store them first.
    ctx_.session.SkallSparaTest();
    FileDialogRequest r;
    r.title = QStringLiteral("Spara som");
    r.filter = QStringLiteral("Indata filer(*.adi)|*.adi|Alla filer(*.*)|*.*");
    r.startFolder = startFolder();
    // The replace question is asked for the project file the copy would replace, which the
    // dialog cannot know when the name is typed without ".adi".
    r.confirmOverwrite = false;
    const QString name = ctx_.dialogs.saveFileName(r);
    if (name.isEmpty())
        return;
    ctx_.session.SaveAs(std::filesystem::path(S_(name)), false);
}

void FilhanteringPage::RaderaFilButtonClick() {
    FileDialogRequest r;
    r.title = QStringLiteral("Radera");
    r.filter = QStringLiteral("Transmissionsfiler (*.adi)|*.adi|Alla filer (*.*)|*.*");
    r.startFolder = startFolder();
    // Only an existing file can be chosen, and the dialog offers no new name.
    r.mustExist = true;
    const QString name = ctx_.dialogs.openFileName(r);
    if (name.isEmpty())
        return;
    ctx_.session.RaderaFil(std::filesystem::path(S_(name)));
}

void FilhanteringPage::UsedMtrlRutin() {
    // The button's new state comes from aurelix::UsedMtrlRutin. It is given whether a valid file
    // is open, both boxes and the button's current state.
    UsedMtrlButton->setEnabled(
        aurelix::UsedMtrlRutin(ctx_.session.state().FileValid, AnvMtrlDon->isChecked(),
                               AnvMtrlSilencer->isChecked(), UsedMtrlButton->isEnabled()));
}

void FilhanteringPage::UsedMtrlButtonClick() {
    // Needs a valid project and a catalogue window whose lists receive the import.
    if (!ctx_.session.state().FileValid || !catalogue_)
        return;
    // The open dialog with its title extended; the request is a copy, so the dialog of
    // "Ny / Öppna" keeps its own title and file name.
    FileDialogRequest r = openRequest();
    // UsedMtrlTitleSuffix is decoded as UTF-8 and appended to the title.
    r.title += QString::fromUtf8(UsedMtrlTitleSuffix);
    // Importing needs a project that is there: no offer to create one.
    r.confirmCreate = false;
    r.mustExist = true;
    const QString chosen = ctx_.dialogs.openFileName(r);
    UsedMtrlImport(catalogue_->lists(), S_(chosen), AnvMtrlDon->isChecked(),
                   AnvMtrlSilencer->isChecked());
}

void FilhanteringPage::SurnavelUpDate() {
    // The prompts live on the stack for this call only and send their texts to ctx_.dialogs.
    DialogPrompts prompts(&ctx_.dialogs);
    aurelix::SurnavelUpDate(S_(env_.userListFolder()), S_(userName()),
                            ctx_.session.state().ProjectPath, prompts);
}

// Points the open dialog at the copied project's folder and passes the new path to SurnavelUpDate.
// It then proposes the project's file name.
void FilhanteringPage::projectCopied() {
    const std::filesystem::path &project = ctx_.session.state().ProjectPath;
    OpenDialogFolder = Q_(ProjectFolderOf(project));
    // Once the library dialog exists it gets the folder directly. Before that, libraryFolder_
    // holds the folder until libraryFolderDialog creates the dialog.
    if (libraryDialog_)
        libraryDialog_->setDirectory(OpenDialogFolder);
    else
        libraryFolder_ = OpenDialogFolder;
    SurnavelUpDate();
    OpenDialogFileName = Q_(ProjectFileOf(project).string());
}

// ---- users and libraries ----

namespace {

// Runs a handler on a double-click into the user box's field.
class DoubleClickFilter : public QObject {
  public:
    DoubleClickFilter(QObject *parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}
    // The base filter returns false, so the double-click still reaches the line edit after the
    // handler has run.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonDblClick)
            handler_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> handler_;
};

} // namespace

void FilhanteringPage::connectUsersAndLibraries() {
    // This is only the starting folder of a library dialog not yet created; later changes go
    // through projectCopied.
    libraryFolder_ = startFolder();
    connect(UserComboBox, &QComboBox::activated, this, &FilhanteringPage::UserComboBoxClick);
    // The filter is a child of the page and is deleted with it.
    UserComboBox->lineEdit()->installEventFilter(
        new DoubleClickFilter(this, [this] { UserComboBoxDblClick(); }));
    connect(NyAnvButton, &QPushButton::clicked, this, &FilhanteringPage::NyAnvButtonClick);
    connect(RaderaBiblButton, &QPushButton::clicked, this,
            &FilhanteringPage::RaderaBiblButtonClick);
}

void FilhanteringPage::UserComboBoxClick() {
    // Without a library the dialog starts where it starts with nothing open.
    OpenDialogFolder =
        env_.dialogStartFolder.isEmpty() ? env_.programFolder : env_.dialogStartFolder;
    // An empty name ends here without opening the dialog.
    if (userName().isEmpty())
        return;
    if (const auto library = UserLibrary(S_(env_.userListFolder()), S_(userName()))) {
        OpenDialogFolder = Q_(*library);
        // A found library also drops the proposed file name, so the dialog starts without one.
        OpenDialogFileName.clear();
    }
    // Then runs the same open command as the "Ny / Öppna" button, using the folder just set.
    OpenButtonClick();
}

void FilhanteringPage::UserComboBoxDblClick() {
    if (userName().isEmpty())
        return;
    DialogPrompts prompts(&ctx_.dialogs);
    ShowLastLibrary(S_(env_.userListFolder()), S_(userName()), prompts);
}

void FilhanteringPage::NyAnvButtonClick() {
    DialogPrompts prompts(&ctx_.dialogs);
    // AddUser gets the typed name and the open project's path. An empty result means nothing was
    // added.
    const auto added = AddUser(S_(env_.userListFolder()), S_(userName()),
                               ctx_.session.state().ProjectPath, prompts);
    if (!added)
        return;
    const QString name = Q_(*added);
    UserComboBox->addItem(name);
    UserComboBox->model()->sort(0);
    // The new name is found again by an exact, case-sensitive match, because sorting moves it from
    // where it was added.
    UserComboBox->setCurrentIndex(
        UserComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

LibraryFolderDialog *FilhanteringPage::libraryFolderDialog() {
    // Created on first use, starting in libraryFolder_. The same dialog is kept for later calls.
    if (!libraryDialog_) {
        libraryDialog_ = new LibraryFolderDialog(&ctx_.dialogs, this);
        libraryDialog_->setDirectory(libraryFolder_);
    }
    return libraryDialog_;
}

void FilhanteringPage::RaderaBiblButtonClick() {
    LibraryFolderDialog *chooser = libraryFolderDialog();
    // prepareDelete is called before each run.
    chooser->prepareDelete();
    chooser->run();
}

// ---- the companion programs ----

namespace {

// On Windows the executable name gets ".exe"; elsewhere the bare base name is looked for in the
// folder.
QString CompanionExecutable(const QString &folder, const QString &baseName) {
#ifdef Q_OS_WIN
    return QDir(folder).filePath(baseName + QStringLiteral(".exe"));
#else
    return QDir(folder).filePath(baseName);
#endif
}

QString CompanionFailure(const QString &name) {
    return QStringLiteral("Misslyckades med att starta %1. \nFinns programmet i samma "
                          "bibliotek som AURELIX?")
        .arg(name);
}

} // namespace

void FilhanteringPage::startCompanion(const QString &baseName, const QString &failure) {
    const QString path = CompanionExecutable(env_.programFolder, baseName);
    // The && chain stops early: startProgram is called only for an executable file and only when
    // it is set. A false result counts as a failure.
    const bool started =
        QFileInfo(path).isExecutable() && env_.startProgram && env_.startProgram(path);
    // Each failure gives a beep, then the error box.
    if (!started) {
        ctx_.dialogs.beep();
        ctx_.dialogs.error(failure);
    }
}

void FilhanteringPage::MaterialButtonClick() {
    // The file looked for is the base name, while the message names the program as written in it.
    startCompanion(QStringLiteral("Tembrix"), CompanionFailure(QStringLiteral("TEMBRIX.EXE")));
}

void FilhanteringPage::KonverteringButtonClick() {
    startCompanion(QStringLiteral("Rendovax"), CompanionFailure(QStringLiteral("Rendovax.exe")));
}

void FilhanteringPage::RedigeraUserButtonClick() {
    startCompanion(QStringLiteral("Surnavel"), CompanionFailure(QStringLiteral("Surnavel.exe")));
}

} // namespace aurelix::ui
