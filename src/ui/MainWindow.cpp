// The main window: creation, start-up, menus and top panel, the tab control with its change
// rules, keyboard, closing, the manual, the about box and the companion programs.

#include "ui/MainWindow.h"

#include "ui/AboutBox.h"
#include "ui/AbsorptionPage.h"
#include "ui/AllmannaIndataPage.h"
#include "ui/AuxReportJobs.h"
#include "ui/CatalogueWindow.h"
#include "ui/CopyRoomWindow.h"
#include "ui/FilhanteringPage.h"
#include "ui/Icons.h"
#include "ui/IndataPage.h"
#include "ui/OvrigaBerakningarPage.h"
#include "ui/PageLayout.h"
#include "ui/ResultCommands.h"
#include "ui/RoomSearchDialog.h"
#include "ui/SammanstallningPage.h"
#include "ui/StringGrid.h"
#include "ui/TabWidget.h"

#include "data/AbsorptionData.h"
#include "data/ProjectFile.h"
#include "project/ProgramFolders.h"
#include "project/Users.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace aurelix::ui {

// Built in a set order: menus, top panel and the three pages made at once, empty holders for the
// three later tabs, the signal wiring, the start-up state (users, absorption files) and last the
// catalogue. The session's date source gives an empty string when env has no today function.
MainWindow::MainWindow(WindowEnv env, QWidget *parent)
    : QMainWindow(parent), env_(std::move(env)), prompts_(env_.dialogs),
      session_(*this, prompts_, [this] { return env_.today ? env_.today().toStdString() : ""; }) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(BaseCaption());
    setWindowIcon(ProgramIcon());
    buildMenus();

    // The session, dialogs and number format that every page shares.
    const PageContext context{session_, *env_.dialogs, env_.fmt};
    auto *central = new QWidget(this);
    auto *lay = new QVBoxLayout(central);
    lay->setContentsMargins(2, 0, 2, 2);
    lay->setSpacing(0);
    lay->addWidget(buildTopPanel());
    Tabs = new TabWidget(central);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    filhantering_ = new FilhanteringPage(context, env_);
    allmannaIndata_ = new AllmannaIndataPage(context);
    indata_ = new IndataPage(context);
    // The order of addTab fixes the indices that Tab values, setCurrentIndex and buildPage use.
    Tabs->addTab(layout::Scrolled(filhantering_), QStringLiteral("Filhantering"));
    Tabs->addTab(layout::Scrolled(allmannaIndata_), QStringLiteral("Allmänna Indata"));
    Tabs->addTab(layout::Scrolled(indata_), QStringLiteral("Indata"));
    // The summary and the side calculators hold nothing the project load fills: an empty
    // holder keeps their tab until it is first shown.
    for (const QString &caption :
         {QStringLiteral("Sammanställning"), QStringLiteral("Övriga beräkningar"),
          QStringLiteral("Absoption")}) {
        // Each holder gets a zero-margin vertical layout that buildPage later fills with its page.
        auto *holder = new QWidget;
        layout::Tight(new QVBoxLayout(holder), 0);
        Tabs->addTab(holder, caption);
    }
    lay->addWidget(Tabs, 1);
    setCentralWidget(central);
    setMinimumSize(765, 540);
    resize(765, 540);

    connectPages();

    // FormCreate
    DecimalPoint = env_.fmt.decimalPoint();
    setWindowTitle(windowTitle() + QStringLiteral(" Version ") +
                   QString::fromLatin1(ProgramVersion));
    ProgramFolder = env_.programFolder;
    filhantering_->showScreenResolution(logicalDpiX());
    filhantering_->setUsers(LoadUsers(env_.userListFolder().toStdString(), prompts_));
    // A command-line argument is a project to open once the window is shown or activated.
    OpenAtStart = !env_.arguments.isEmpty();
    absorptionFiles_ = ListAbsorptionData(env_.absorptionDataFolders());
    move(0, 0);

    // The overview actions are connected only now, because ResultCommands did not exist when
    // connectPages ran.
    resultCommands_ = new ResultCommands(*this);
    connect(OeversiktMenu, &QAction::triggered, resultCommands_, &ResultCommands::OeversiktClick);
    connect(OeversiktButton, &QPushButton::clicked, resultCommands_,
            &ResultCommands::OeversiktClick);
    CreateCopyRoomWindow(this);
    catalogue_ = new CatalogueHolder(env_.dialogs, ProgramFolder, env_.fmt, this);
    // The room-search dialog is passed as a function, so it is built on first use.
    indata_->attachCatalogue(catalogue_, [this] { return roomSearchDialog(); });
    filhantering_->attachCatalogue(catalogue_);
    indata_->NollStaellIndata();
    // Reset after the input is cleared, so the empty start state counts as unchanged.
    session_.setDataChanged(false);
}

MainWindow::~MainWindow() = default;

SammanstallningPage *MainWindow::sammanstallningPage() {
    // Each of these accessors builds its page on the first call, so it never returns null.
    buildPage(TabSammanstallning);
    return sammanstallning_;
}

OvrigaBerakningarPage *MainWindow::ovrigaBerakningarPage() {
    buildPage(TabOvrigt);
    return ovriga_;
}

AbsorptionPage *MainWindow::absorptionPage() {
    buildPage(TabAbsorption);
    return absorption_;
}

// Returns whether any later page was still missing before this call, then builds all three.
bool MainWindow::buildPendingPages() {
    const bool pending = !sammanstallning_ || !ovriga_ || !absorption_;
    for (int tab : {TabSammanstallning, TabOvrigt, TabAbsorption})
        buildPage(tab);
    return pending;
}

// Builds the page of a later tab once; for any other tab, or a page already built, it does
// nothing. The summary page is seeded from summaryHeader_, which keeps what indata_ sent before
// that page existed.
void MainWindow::buildPage(int tab) {
    const PageContext context{session_, *env_.dialogs, env_.fmt};
    // The report job is made at each request, from the current state and today's date (empty
    // without a date source).
    const auto auxJob = [this] {
        return AuxReportJobOf(*this, session_.state(), env_.today ? env_.today() : QString());
    };
    QWidget *shown = nullptr;
    if (tab == TabSammanstallning && !sammanstallning_) {
        sammanstallning_ = new SammanstallningPage(context);
        shown = sammanstallning_;
        connect(sammanstallning_, &SammanstallningPage::searchClicked, this,
                &MainWindow::SoekButtonClick);
        connect(sammanstallning_, &SammanstallningPage::printClicked, resultCommands_,
                &ResultCommands::UtskriftsButtonClick);
        const SummaryHeader &h = summaryHeader_;
        if (h.number)
            sammanstallning_->setNumber(*h.number);
        if (h.roomName)
            sammanstallning_->setRoomName(*h.roomName);
        if (h.filterCaption)
            sammanstallning_->setFilterCaption(*h.filterCaption);
        if (h.stepping)
            sammanstallning_->setSteppingEnabled(*h.stepping);
    } else if (tab == TabOvrigt && !ovriga_) {
        ovriga_ = new OvrigaBerakningarPage(context);
        ovriga_->setReportJobSource(auxJob);
        // Only the side calculators get a scroll area; the summary and absorption pages go into
        // their holders directly.
        shown = layout::Scrolled(ovriga_);
    } else if (tab == TabAbsorption && !absorption_) {
        absorption_ = new AbsorptionPage(context, env_.absorptionDataFolders());
        absorption_->setReportJobSource(auxJob);
        absorption_->setDataFiles(absorptionFiles_);
        shown = absorption_;
    }
    if (!shown)
        return;
    // Shown and laid out at once, as a page built with the window is.
    QLayout *holder = Tabs->widget(tab)->layout();
    holder->addWidget(shown);
    shown->show();
    holder->activate();
    // New grids get the same resize and reset hooks the first pages got in connectPages; then all
    // columns are fitted.
    watchGrids(shown);
    fitColumns();
}

RoomSearchDialog *MainWindow::roomSearchDialog() {
    if (!roomSearch_)
        roomSearch_ = new RoomSearchDialog(env_.dialogs, this);
    return roomSearch_;
}

AboutBox *MainWindow::aboutBox() {
    if (!aboutBox_)
        aboutBox_ = new AboutBox(this);
    return aboutBox_;
}

void MainWindow::buildMenus() {
    // Adds an action and names it after the member that keeps it.
    auto action = [](QMenu *menu, const QString &text, const char *name) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu *filer = menuBar()->addMenu(QStringLiteral("&Filer"));
    NyMenu = action(filer, QStringLiteral("&Ny"), "NyMenu");
    OeppnaMenu = action(filer, QStringLiteral("&Öppna..."), "OeppnaMenu");
    SparaSomMenu = action(filer, QStringLiteral("Spara &Som..."), "SparaSomMenu");
    AnvantMtrlMenu = action(filer, QStringLiteral("Använt material"), "AnvantMtrlMenu");
    filer->addSeparator();
    MaterialMenu = action(filer, QStringLiteral("&Materialdata"), "MaterialMenu");
    KonverteringMenu = action(filer, QStringLiteral("&Konvertering"), "KonverteringMenu");
    filer->addSeparator();
    RaderaBiblMenu = action(filer, QStringLiteral("Radera &Bibl"), "RaderaBiblMenu");
    RaderaFilMenu = action(filer, QStringLiteral("&Radera Fil"), "RaderaFilMenu");
    filer->addSeparator();
    ExitAction = action(filer, QStringLiteral("&Avsluta"), "ExitAction");

    QMenu *fel = menuBar()->addMenu(QStringLiteral("F&el"));
    FelSoekMenu = action(fel, QStringLiteral("&Sök"), "FelSoekMenu");
    FelVisaMenu = action(fel, QStringLiteral("&Visa"), "FelVisaMenu");
    // Error search and show start disabled, like Save As and used material below.
    FelSoekMenu->setEnabled(false);
    FelVisaMenu->setEnabled(false);
    OeversiktMenu = action(fel, QStringLiteral("Översikt alla rum"), "OeversiktMenu");

    QMenu *hjalp = menuBar()->addMenu(QStringLiteral("&Hjälp"));
    ManualAction = action(hjalp, QStringLiteral("&Manual"), "ManualAction");
    // F1 opens the manual from any window of the application, not only from this one.
    ManualAction->setShortcut(QKeySequence(Qt::Key_F1));
    ManualAction->setShortcutContext(Qt::ApplicationShortcut);
    hjalp->addSeparator();
    AboutAction = action(hjalp, QStringLiteral("&Om.."), "AboutAction");

    SparaSomMenu->setEnabled(false);
    AnvantMtrlMenu->setEnabled(false);
}

QWidget *MainWindow::buildTopPanel() {
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("TopPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *lay = layout::Tight(new QHBoxLayout(panel), 2);
    lay->addWidget(layout::Label(QStringLiteral("Sökväg:")));
    VisaFilNamn = new QLabel(QStringLiteral("....."), panel);
    VisaFilNamn->setObjectName(QStringLiteral("VisaFilNamn"));
    // Selectable from the mouse's first visit: the text control behind it is costly to build
    // at start-up.
    VisaFilNamn->installEventFilter(this);
    VisaFilNamn->setMinimumWidth(100);
    // The Ignored horizontal policy lets a long path shrink instead of widening the window.
    VisaFilNamn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lay->addWidget(VisaFilNamn, 1);
    SoekFelButton = layout::MakeButton(panel, QStringLiteral("Sök fel"), "SoekFelButton",
                                       QStringLiteral("Sök första rum med fel i indata"));
    ExitSpeedButton = layout::MakeButton(panel, QStringLiteral("E&xit"), "ExitSpeedButton");
    ExitSpeedButton->setIcon(Icon(BundledIcon::Close));
    lay->addWidget(SoekFelButton);
    OeversiktButton = layout::MakeButton(panel, QStringLiteral("Översikt"), "OeversiktButton",
                                         QStringLiteral("Översikt alla rum"));
    lay->addWidget(OeversiktButton);
    lay->addWidget(ExitSpeedButton);
    return panel;
}

// Runs after the menus, panel and first pages exist, since it connects their members.
void MainWindow::connectPages() {
    connect(ExitSpeedButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ExitAction, &QAction::triggered, this, &QWidget::close);
    FilhanteringPage *fil = filhantering_;
    connect(NyMenu, &QAction::triggered, fil, &FilhanteringPage::OpenButtonClick);
    connect(OeppnaMenu, &QAction::triggered, fil, &FilhanteringPage::OpenButtonClick);
    connect(SparaSomMenu, &QAction::triggered, fil, &FilhanteringPage::SaveAsButtonClick);
    connect(AnvantMtrlMenu, &QAction::triggered, fil, &FilhanteringPage::UsedMtrlButtonClick);
    connect(MaterialMenu, &QAction::triggered, fil, &FilhanteringPage::MaterialButtonClick);
    connect(KonverteringMenu, &QAction::triggered, fil, &FilhanteringPage::KonverteringButtonClick);
    connect(RaderaFilMenu, &QAction::triggered, fil, &FilhanteringPage::RaderaFilButtonClick);
    connect(RaderaBiblMenu, &QAction::triggered, fil, &FilhanteringPage::RaderaBiblButtonClick);
    connect(ManualAction, &QAction::triggered, this, &MainWindow::ManualActionClick);
    connect(AboutAction, &QAction::triggered, this, &MainWindow::AboutActionClick);
    connect(SoekFelButton, &QPushButton::clicked, this, [this] { session_.SoekFel(); });
    connect(Tabs, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);

    // The pages that show one thing between them.
    connect(allmannaIndata_, &AllmannaIndataPage::systemClicked, indata_,
            &IndataPage::followSystem);
    // Indata asks the general page for the system index when it needs it instead of keeping a
    // copy.
    indata_->setSystemSource([this] { return allmannaIndata_->systemIndex(); });
    connect(indata_, &IndataPage::filterCaptionChanged, this, [this](const QString &caption) {
        // Kept even before the summary page exists, so buildPage can apply it later; the room name
        // below works the same way.
        summaryHeader_.filterCaption = caption;
        if (sammanstallning_)
            sammanstallning_->setFilterCaption(caption);
    });
    connect(indata_, &IndataPage::roomNameChanged, this, [this](const QString &name) {
        summaryHeader_.roomName = name;
        if (sammanstallning_)
            sammanstallning_->setRoomName(name);
    });
    connect(indata_, &IndataPage::searchClicked, this, &MainWindow::SoekButtonClick);

    // Hooks the grids of the first pages; later pages are hooked in buildPage.
    watchGrids(this);
    // Filtering every event of the application lets eventFilter see key presses before the focused
    // control does.
    qApp->installEventFilter(this);
}

// Filters resize events of each grid under page and fits its page again whenever the grid's model
// resets.
void MainWindow::watchGrids(QWidget *page) {
    // Only the page holding the grid is fitted again.
    for (StringGrid *g : page->findChildren<StringGrid *>()) {
        g->installEventFilter(this);
        connect(g->gridModel(), &QAbstractItemModel::modelReset, this,
                [this, g] { fitColumnsOf(g); });
    }
}

// ---- events ----

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Tab widths and columns follow the first real size.
    FormConstrainedResize();
    if (OpenAtStart)
        QTimer::singleShot(0, this, [this] { OpenStartProject(); });
}

void MainWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && OpenAtStart)
        OpenStartProject();
}

void MainWindow::OpenStartProject() {
    if (!OpenAtStart || env_.arguments.isEmpty())
        return;
    // Cleared before opening, so activation changes during the open cannot start it again.
    OpenAtStart = false;
    session_.OpenChosen(std::filesystem::path(env_.arguments.first().toStdString()));
}

bool MainWindow::ConfirmClose() {
    return session_.FormClose();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // The window closes only when the session's FormClose agrees.
    if (ConfirmClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    FormConstrainedResize();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    // On the first mouse entry the filter removes itself and turns on selection, so this runs
    // once.
    if (watched == VisaFilNamn && event->type() == QEvent::Enter) {
        VisaFilNamn->removeEventFilter(this);
        VisaFilNamn->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return false;
    }
    if (event->type() == QEvent::Resize) {
        if (auto *grid = qobject_cast<StringGrid *>(watched)) {
            // A grid's width is settled only once its layout ran: widths follow every resize.
            fitColumnsOf(grid);
            return false;
        }
    }
    // Only the focused widget's key press is examined, so each key is handled once even though the
    // filter sees the whole application.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this) {
            // The window sees the key first and leaves it to the control as well.
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter on the side-calculator tab is consumed when that page handles it for the
            // focused control.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentTab() == TabOvrigt &&
                ovrigaBerakningarPage()->enterPressed(w))
                return true;
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
                // PageUp steps forward (+1), PageDown back (-1).
                const int delta = key == Qt::Key_PageUp ? 1 : -1;
                // The step shows another room: the focused control must not take the key as
                // well (a spin edit would change that room's value).
                if (currentTab() == TabIndata && indata_->roomPanelEnabled()) {
                    indata_->stepRoom(delta);
                    return true;
                }
                if (currentTab() == TabSammanstallning &&
                    sammanstallningPage()->steppingEnabled()) {
                    delta > 0 ? session_.StepUp() : session_.StepDown();
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::fitColumns() {
    allmannaIndata_->fitColumns();
    indata_->fitColumns();
    if (sammanstallning_)
        sammanstallning_->fitColumns();
    if (ovriga_)
        ovriga_->fitColumns();
    if (absorption_)
        absorption_->fitColumns();
}

// Fits only the page that holds grid; later pages are checked only once built.
void MainWindow::fitColumnsOf(const StringGrid *grid) {
    if (allmannaIndata_->isAncestorOf(grid))
        allmannaIndata_->fitColumns();
    else if (indata_->isAncestorOf(grid))
        indata_->fitColumns();
    else if (sammanstallning_ && sammanstallning_->isAncestorOf(grid))
        sammanstallning_->fitColumns();
    else if (ovriga_ && ovriga_->isAncestorOf(grid))
        ovriga_->fitColumns();
    else if (absorption_ && absorption_->isAncestorOf(grid))
        absorption_->fitColumns();
}

void MainWindow::FormConstrainedResize() {
    TabBar *bar = Tabs->bar();
    const int n = Tabs->count();
    // Tabs share the width evenly less one pixel, e.g. 760 px over 6 tabs gives 760/6 - 1 = 125;
    // no tabs gives 0, which avoids dividing by zero.
    int width = n > 0 ? Tabs->width() / n - 1 : 0;
    // A caption wider than its share gives every tab its natural width.
    for (int i = 0; i < n; ++i) {
        if (bar->naturalWidth(i) > width) {
            width = 0;
            break;
        }
    }
    bar->setTabWidth(width);
    fitColumns();
}

// ---- the tab control ----

void MainWindow::selectTab(Tab tab) {
    // Tab values are tab indices, so this fires currentChanged and with it onTabChanged.
    Tabs->setCurrentIndex(int(tab));
}

void MainWindow::onTabChanged(int index) {
    // The new page is built first, so TabsChange finds it. While setActiveTab switches tabs,
    // nothing else happens; otherwise the session stores the left tab's data and the new tab's
    // rules run.
    buildPage(index);
    if (settingTab_)
        return;
    // Before the change: store what the tab being left shows. It never blocks the change.
    session_.SkallSparaTest();
    activeTab_ = index;
    TabsChange();
}

void MainWindow::setActiveTab(ProjectTab tab) {
    // Switches tabs without onTabChanged's handling, then records the tab; TabsChange uses it to
    // move to the tab with missing input.
    settingTab_ = true;
    Tabs->setCurrentIndex(int(tab));
    settingTab_ = false;
    activeTab_ = int(tab);
}

void MainWindow::TabsChange() {
    // Runs the entry rules of the current tab; on the summary tab it may move to an input tab and
    // run that tab's rules first.
    const Tab tab = currentTab();
    TextSource stop; // where the summary stopped, shown once this tab's rules have run
    if (tab == TabIndata)
        indata_->enter();
    else
        indata_->leave();
    if (tab == TabSammanstallning) {
        // Applies the filter, then clears the changed flag before the input checks.
        indata_->FilterClick();
        session_.setDataChanged(false);
        // The summary needs a complete room and complete general data; the tab with the
        // missing input is shown instead, its fields marked red.
        const bool roomError = KontrolleraIndata();
        if (roomError) {
            setActiveTab(ProjectTab::Indata);
            // The nested call runs the Indata tab's rules; the general check below still runs, so
            // when both checks fail the general tab is the one left showing.
            TabsChange();
        }
        const bool generalError = KontrolleraAllmIndata();
        if (generalError) {
            setActiveTab(ProjectTab::AllmIndata);
            TabsChange();
        }
        session_.setInputErrors(roomError, generalError);
        if (!roomError && !generalError)
            stop = VisaSammanstallning();
    }
    // Uses currentTab() rather than tab, so a move to the general tab above also runs its enter.
    if (currentTab() == TabAllmIndata)
        allmannaIndata_->enter();
    if (tab == TabOvrigt)
        ovrigaBerakningarPage()->enter();
    if (tab == TabAbsorption)
        absorptionPage()->enter();
    // Runs for every tab; stop holds a value only when the summary was shown.
    showInputError(stop);
}

// ---- menus: the manual, the about box, the companion programs ----

void MainWindow::AboutActionClick() {
    // The about box is built on first use and gets its version text on each opening.
    AboutBox *box = aboutBox();
    box->Version->setText(QStringLiteral("Version ") + QString::fromLatin1(ProgramVersion));
    box->exec();
}

void MainWindow::ManualActionClick() {
    // Version 1 uses Aurelix.pdf and version n uses Aurelix<n>.pdf, e.g. Aurelix3.pdf, under
    // Manualer in the program folder.
    const int major = ProgramMajorVersion();
    const QString name =
        major == 1 ? QStringLiteral("Aurelix.pdf") : QStringLiteral("Aurelix%1.pdf").arg(major);
    ManualFil = QDir(ProgramFolder).filePath(QStringLiteral("Manualer/") + name);
    // A missing file beeps and is reported; when env has no opener, or opening fails, the message
    // asks about a PDF reader instead.
    if (!QFileInfo::exists(ManualFil)) {
        env_.dialogs->beep();
        env_.dialogs->information(QStringLiteral("Hittar ej manual"));
        return;
    }
    if (!env_.openDocument || !env_.openDocument(ManualFil))
        env_.dialogs->information(QStringLiteral("Finns Acrobat Reader i datorn?"));
}

} // namespace aurelix::ui
