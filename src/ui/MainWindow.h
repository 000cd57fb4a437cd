#pragma once
// The main window: the menus, the top panel (project path, "Sök fel", "E&xit") and the tab
// control (Tabs) with one page class per tab. It holds the open project's session, runs the
// tab change rules, and is the session's view: it asks the pages what they show and tells
// them what to show. Widgets belong to the pages; tests reach them by object name.

#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/RoomCalc.h"
#include "project/ProjectSession.h"
#include "ui/Dialogs.h"
#include "ui/WindowEnv.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;

namespace aurelix::ui {

class AboutBox;
class AbsorptionPage;
class AllmannaIndataPage;
class CatalogueHolder;
class FilhanteringPage;
class IndataPage;
class OvrigaBerakningarPage;
class ResultCommands;
class RoomSearchDialog;
class SammanstallningPage;
class StringGrid;
class TabWidget;

class MainWindow : public QMainWindow, private ProjectView {
    Q_OBJECT
  public:
    explicit MainWindow(WindowEnv env, QWidget *parent = nullptr);
    ~MainWindow() override;

    static QString BaseCaption() { return QStringLiteral("AURELIX Ljudberäkningsprogram."); }

    // The open project: ProjectPath, FileValid, DataChanged, NewProject, DataSaved and the
    // store rules live in the session; the window routes its handlers there.
    ProjectSession &session() { return session_; }
    const ProjectState &state() const { return session_.state(); }
    const WindowEnv &env() const { return env_; }

    bool OpenAtStart = false;
    QString ProgramFolder;
    bool DecimalPoint = false;
    QString ManualFil;

    // A control of the window by its object name, e.g. widget<QLineEdit>("RumsNrNamn"). A
    // control of a page not built yet is looked for after building the pages.
    template <typename T> T *widget(const QString &name) {
        T *found = findChild<T *>(name);
        if (!found && buildPendingPages())
            found = findChild<T *>(name);
        return found;
    }

    FilhanteringPage *filhanteringPage() const { return filhantering_; }
    AllmannaIndataPage *allmannaIndataPage() const { return allmannaIndata_; }
    IndataPage *indataPage() const { return indata_; }
    // Built when their tab is first shown or when asked for here: start-up builds only what
    // the project load fills. What the window told a page before it existed is applied then.
    SammanstallningPage *sammanstallningPage();
    OvrigaBerakningarPage *ovrigaBerakningarPage();
    AbsorptionPage *absorptionPage();
    // Builds the pages not built yet; true when there was one.
    bool buildPendingPages();
    // Built on first use: most sessions never open them.
    RoomSearchDialog *roomSearchDialog();
    AboutBox *aboutBox();
    // The catalogue lists, and their window built the first time it is asked for.
    CatalogueHolder &catalogue() { return *catalogue_; }
    ResultCommands *resultCommands() const { return resultCommands_; }

    // Opens the project named on the command line (also run by the first activation).
    void OpenStartProject();
    // Asks "Avsluta programmet?" and stores what is shown; true when the window may close.
    bool ConfirmClose();

    void ManualActionClick();
    void AboutActionClick();

    // The tab pages in their fixed order.
    enum Tab {
        TabFilhantering,
        TabAllmIndata,
        TabIndata,
        TabSammanstallning,
        TabOvrigt,
        TabAbsorption
    };
    Tab currentTab() const { return Tab(activeTab_); }
    // Changes the tab as the user does: the changing rule runs before, the change rule after.
    void selectTab(Tab tab);
    // The tab change procedure for the active tab.
    void TabsChange();

    // The shown room and the general data as the pages hold them.
    TRoomData roomFromWindow() const;
    TGeneralData generalFromWindow() const;
    // The input checks with their red marking: true when something is missing.
    bool KontrolleraAllmIndata() override;
    bool KontrolleraIndata() override;

    // "Sök" and "&Sök": search a room and show it.
    void SoekButtonClick();
    // The input summary and the room calculation on "Sammanställning". Returns where the text
    // it stopped on came from (empty when it did not stop or the place is unknown).
    TextSource VisaSammanstallning();
    // After the message of a text that stopped a calculation: its field or grid cell is marked
    // red, the tab holding it is shown, and it gets the focus (MainWindowInputErrors.cpp).
    void showInputError(const TextSource &source);
    const CalcState &calcState() const { return calcState_; }

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void buildMenus();
    QWidget *buildTopPanel();
    void connectPages();
    // The page of `tab` when it is one built on first show and not built yet.
    void buildPage(int tab);
    // Grid column widths follow the grids' sizes and row counts.
    void watchGrids(QWidget *page);
    // Grid column widths follow the window's size; tab widths share the tab bar.
    void fitColumns();
    void fitColumnsOf(const StringGrid *grid); // the page holding the grid
    void FormConstrainedResize();

    // ProjectView: the session's view of the window (MainWindowProject.cpp)
    TGeneralData generalFields() override;
    TRoomData roomFields() override;
    void showGeneral(const TGeneralData &stored) override;
    void showRoom(const TRoomData &stored) override;
    void resetRoomFields() override;
    void resetFanFields() override;
    void setDatum(const std::string &text) override;
    void setRevDatum(const std::string &text) override;
    void showNumber(int nummer, int roomCount) override;
    void showProjectPath(const std::string &label) override;
    void enableProjectControls(bool enabled) override;
    ProjectTab activeTab() const override { return ProjectTab(activeTab_); }
    void setActiveTab(ProjectTab tab) override;
    void runTabChange() override { TabsChange(); }
    void projectOpened() override;
    void projectCopied() override;

    void onTabChanged(int index);

    WindowEnv env_;
    DialogPrompts prompts_;
    ProjectSession session_;
    int activeTab_ = 0;       // the tab the store rules see as active
    bool settingTab_ = false; // the program sets the tab: no store, no change procedure
    CalcState calcState_;     // AcceptFanLevelPerDon and AcceptLevelOk between calculations

    // top panel and menus
    QLabel *VisaFilNamn = nullptr;
    QPushButton *SoekFelButton = nullptr, *ExitSpeedButton = nullptr;
    QAction *NyMenu = nullptr, *OeppnaMenu = nullptr, *SparaSomMenu = nullptr,
            *AnvantMtrlMenu = nullptr, *MaterialMenu = nullptr, *KonverteringMenu = nullptr,
            *RaderaBiblMenu = nullptr, *RaderaFilMenu = nullptr, *ExitAction = nullptr,
            *FelSoekMenu = nullptr, *FelVisaMenu = nullptr, *ManualAction = nullptr,
            *AboutAction = nullptr;
    TabWidget *Tabs = nullptr;
    FilhanteringPage *filhantering_ = nullptr;
    AllmannaIndataPage *allmannaIndata_ = nullptr;
    IndataPage *indata_ = nullptr;
    SammanstallningPage *sammanstallning_ = nullptr;
    OvrigaBerakningarPage *ovriga_ = nullptr;
    AbsorptionPage *absorption_ = nullptr;
    // What "Sammanställning" shows of the room before the page is built.
    struct SummaryHeader {
        std::optional<int> number;
        std::optional<QString> roomName, filterCaption;
        std::optional<bool> stepping;
    } summaryHeader_;
    std::vector<std::string> absorptionFiles_; // listed at start, shown on "Absoption"
    RoomSearchDialog *roomSearch_ = nullptr;
    AboutBox *aboutBox_ = nullptr;
    CatalogueHolder *catalogue_ = nullptr;
    QAction *OeversiktMenu = nullptr; // "Översikt alla rum", also a button beside "Sök fel"
    QPushButton *OeversiktButton = nullptr;
    ResultCommands *resultCommands_ = nullptr;
};

} // namespace aurelix::ui
