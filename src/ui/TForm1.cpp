// The main window: creation, start-up, closing, keyboard, the manual, the about box and the
// companion programs.

#include "ui/TForm1.h"

#include "ui/AboutBox.h"
#include "ui/TabWidget.h"

#include "data/AbsorptionData.h"
#include "data/ProjectFile.h"
#include "data/UserList.h"
#include "project/ProgramFolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace aurelix::ui {

// Builds the environment for a real run from the system locale and Qt services; the dialogs
// pointer is stored as given, and every later prompt goes through it.
WindowEnv WindowEnv::System(Dialogs *dialogs, const QString &programFolder,
                            const QStringList &arguments) {
    WindowEnv env;
    env.dialogs = dialogs;
    env.programFolder = programFolder;
    env.arguments = arguments;
    // Only a comma decimal point in the system locale selects ','; any other separator falls back
    // to '.'. A Swedish locale thus gives ',' and an English one '.'.
    env.fmt = NumberFormat{QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.'};
    // The date is read on each call rather than once, so a session that runs past midnight gets
    // the new date; the text follows the locale's short date format.
    env.today = [] {
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    };
    env.startProgram = [](const QString &path) {
        // A fixed path and no shell: nothing in the name is interpreted.
        return QProcess::startDetached(path, QStringList());
    };
    // openUrl returns false when the desktop has no handler for the file; Manual1Click turns that
    // result into its message.
    env.openDocument = [](const QString &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return env;
}

// The session gets this window twice, once as its view and once as its prompts, plus a date source
// that yields an empty string when no today function is set. env_ is declared before session_, so
// it is already moved in when the session is built.
TForm1::TForm1(WindowEnv env, QWidget *parent)
    : QMainWindow(parent), env_(std::move(env)),
      session_(*this, *this, [this] { return env_.today ? env_.today().toStdString() : ""; }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(BaseCaption());
    setWindowIcon(ProgramIcon());
    buildMenus();

    auto *central = new QWidget(this);
    auto *lay = new QVBoxLayout(central);
    lay->setContentsMargins(2, 0, 2, 2);
    lay->setSpacing(0);
    auto *top = new QFrame(central);
    top->setObjectName(QStringLiteral("Panel1"));
    top->setFrameShape(QFrame::StyledPanel);
    buildTopPanel(top);
    lay->addWidget(top);
    tabs_ = new TabWidget(central);
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    PageControl1 = tabs_;
    // The tabs are added in the same order as the Tab enum, because selectTab, currentTab and the
    // session's ProjectTab all use the enum value as the tab index; reordering these lines would
    // shift every tab rule.
    tabs_->addTab(buildFilhantering(), QStringLiteral("Filhantering"));
    tabs_->addTab(buildAllmIndata(), QStringLiteral("Allmänna Indata"));
    tabs_->addTab(buildIndata(), QStringLiteral("Indata"));
    tabs_->addTab(buildSammanstallning(), QStringLiteral("Sammanställning"));
    tabs_->addTab(buildOvrigt(), QStringLiteral("Övriga beräkningar"));
    tabs_->addTab(buildAbsorption(), QStringLiteral("Absoption"));
    lay->addWidget(tabs_, 1);
    setCentralWidget(central);
    setMinimumSize(765, 540);
    resize(765, 540);

    // Grid styles and signal wiring come after every control exists, since both reach into the
    // pointers the build functions just filled.
    setupGridStyles();
    connectHandlers();

    // FormCreate
    DecimalPoint = env_.fmt.decimalPoint();
    setWindowTitle(windowTitle() + QStringLiteral(" Version ") +
                   QString::fromLatin1(ProgramVersion));
    ProgramFolder = env_.programFolder;
    Pixels->setText(QStringLiteral("Din skärmupplösning är %1 Pixels / tum").arg(logicalDpiX()));
    {
        UserListResult result;
        // The names come from userListFolder(), which is the program folder when no separate user
        // folder is set.
        const auto names = UserList(env_.userListFolder().toStdString()).StartUpLoad(&result);
        for (const std::string &n : names)
            UserComboBox->addItem(QString::fromStdString(n));
        // Sorting the model puts the names in alphabetical order; the index is then cleared and
        // the edit text emptied, so no user is preselected.
        UserComboBox->model()->sort(0);
        UserComboBox->setCurrentIndex(-1);
        UserComboBox->setEditText(QString());
        // A non-empty message from the load is shown once, with a beep first when the loader asks
        // for one.
        if (!result.message.empty()) {
            if (result.beep)
                env_.dialogs->beep();
            env_.dialogs->information(QString::fromStdString(result.message));
        }
    }
    // Any command-line argument marks a start project; only the first one is ever opened.
    OpenAtStart = !env_.arguments.isEmpty();
    Gridar();
    // Appends the edit limits set in buildAllmIndata, so the titles end in "Max antal tecken 60
    // per rad" and "Max antal tecken 30".
    AnlGroup->setTitle(AnlGroup->title() +
                       QStringLiteral(" - Max antal tecken %1 per rad").arg(Anl1->maxLength()));
    SignaturGroup->setTitle(SignaturGroup->title() +
                            QStringLiteral(" - Max antal tecken %1").arg(Signatur->maxLength()));
    // Lists absorption data from the configured folders or, with none configured, from the program
    // folder; the first entry is selected when any was found, otherwise the combo stays empty.
    for (const std::string &n : ListAbsorptionData(env_.absorptionDataFolders()))
        AbsorpDataComboBox->addItem(QString::fromStdString(n));
    if (AbsorpDataComboBox->count() > 0)
        AbsorpDataComboBox->setCurrentIndex(0);
    move(0, 0);

    aboutBox_ = new AboutBox(this);
    connectNavigation();
    NollStaellIndata();
    // Cleared after every build and reset step, so whatever those steps flagged, the window starts
    // with no unsaved change.
    session_.setDataChanged(false);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    FormConstrainedResize();
    // A zero timer defers the open until the event loop has finished showing the window.
    if (OpenAtStart)
        QTimer::singleShot(0, this, [this] { OpenStartProject(); });
}

// Activation is a second trigger for the start project; whichever of this and the show timer comes
// first opens it, and the other finds OpenAtStart false.
void TForm1::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && OpenAtStart)
        OpenStartProject();
}

void TForm1::OpenStartProject() {
    if (!OpenAtStart || env_.arguments.isEmpty())
        return;
    // The flag is cleared before the open, so an activation change that arrives while OpenChosen
    // runs cannot start a second open of the same file.
    OpenAtStart = false;
    session_.OpenChosen(std::filesystem::path(env_.arguments.first().toStdString()));
}

bool TForm1::ConfirmClose() {
    return session_.FormClose();
}

// The window closes only when the session agrees; otherwise the event is ignored and the window
// stays open.
void TForm1::closeEvent(QCloseEvent *event) {
    if (ConfirmClose())
        event->accept();
    else
        event->ignore();
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    FormConstrainedResize();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize && qobject_cast<StringGrid *>(watched)) {
        // A grid's width is settled only once its layout ran: widths follow every resize.
        KolumnBredd();
        // Returning false lets the grid still handle its own resize after the widths are set.
        return false;
    }
    // Only key presses aimed at the widget holding focus inside this window are considered; keys
    // in other windows, such as dialogs, pass through.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this) {
            // The window sees the key first and leaves it to the control as well.
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
                // Page Up steps forward by one and Page Down back by one.
                const int delta = key == Qt::Key_PageUp ? 1 : -1;
                // The step shows another room: the focused control must not take the key as
                // well (a spin edit would change that room's value).
                if (currentTab() == TabIndata && Panel2->isEnabled()) {
                    emit UpDown1->stepRequested(delta);
                    return true;
                }
                // On the summary tab the step goes straight to the session; the up button's
                // enabled state decides whether stepping is allowed.
                if (currentTab() == TabSammanstallning && SpinButton1Up->isEnabled()) {
                    delta > 0 ? session_.StepUp() : session_.StepDown();
                    return true;
                }
            }
        }
    }
    // Any other event, and Page keys on other tabs or with the stepping controls disabled, go on
    // to the base filter.
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::Om1Click() {
    // The version text is set again before each showing, then the box runs modally.
    aboutBox_->Version->setText(QStringLiteral("Version ") + QString::fromLatin1(ProgramVersion));
    aboutBox_->exec();
}

void TForm1::Manual1Click() {
    // With major version 1 the manual's file name has no number; any other major, such as 3, is
    // added before ".pdf". The file is looked for in the Manualer subfolder of the program folder,
    // and ManualFil keeps the full path.
    const int major = ProgramMajorVersion();
    const QString name =
        major == 1 ? QStringLiteral("Aurelix.pdf") : QStringLiteral("Aurelix%1.pdf").arg(major);
    ManualFil = QDir(ProgramFolder).filePath(QStringLiteral("Manualer/") + name);
    if (!QFileInfo::exists(ManualFil)) {
        env_.dialogs->beep();
        env_.dialogs->information(QStringLiteral("Hittar ej manual"));
        return;
    }
    // A missing opener is treated the same as one that failed.
    if (!env_.openDocument || !env_.openDocument(ManualFil))
        env_.dialogs->information(QStringLiteral("Finns Acrobat Reader i datorn?"));
}

// On Windows the companion's file name gets ".exe"; elsewhere the base name is used as it is.
QString CompanionExecutable(const QString &folder, const QString &baseName) {
#ifdef Q_OS_WIN
    return QDir(folder).filePath(baseName + QStringLiteral(".exe"));
#else
    return QDir(folder).filePath(baseName);
#endif
}

void TForm1::startCompanion(const QString &baseName, const QString &failure) {
    const QString path = CompanionExecutable(ProgramFolder, baseName);
    // The executable check runs first and short-circuits, so a missing or non-executable file
    // never reaches startProgram; a missing startProgram also counts as failure.
    const bool started =
        QFileInfo(path).isExecutable() && env_.startProgram && env_.startProgram(path);
    if (!started) {
        env_.dialogs->beep();
        env_.dialogs->error(failure);
    }
}

// Each of these three buttons starts one companion program from the program folder and passes the
// message shown on failure.
void TForm1::MaterialButtonClick() {
    startCompanion(QStringLiteral("Tembrix"),
                   QStringLiteral("Misslyckades med att starta TEMBRIX.EXE. \nFinns programmet "
                                  "i samma bibliotek som AURELIX?"));
}

void TForm1::KonverteringButtonClick() {
    startCompanion(QStringLiteral("Rendovax"),
                   QStringLiteral("Misslyckades med att starta Rendovax.exe. \nFinns programmet "
                                  "i samma bibliotek som AURELIX?"));
}

void TForm1::RedigeraUserButtonClick() {
    startCompanion(QStringLiteral("Surnavel"),
                   QStringLiteral("Misslyckades med att starta Surnavel.exe. \nFinns programmet "
                                  "i samma bibliotek som AURELIX?"));
}

// setCurrentIndex emits no change when the requested tab is already current.
void TForm1::selectTab(Tab tab) {
    tabs_->setCurrentIndex(int(tab));
}

} // namespace aurelix::ui
