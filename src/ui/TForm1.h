#pragma once
// The main window: top panel, menus and six tabs. It holds the open project's state and
// binds the controls to the rules in core/, data/ and project/; the handlers carry the
// names of the controls and events they serve.

#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/RoomCalc.h"
#include "project/ProjectSession.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/StringGrid.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace aurelix::ui {

class PlacementPicture;
class TabWidget;
class AboutBox;
class TStrakDlg;

// What the window takes from its surroundings, so tests can run it in a temporary folder
// on a fixed date with scripted answers.
struct WindowEnv {
    Dialogs *dialogs = nullptr; // required
    QString programFolder;      // folder of the program file, no trailing separator
    // Where the user's files go when the program folder is read-only; empty: program folder.
    QString userFolder;                                   // Custom.aoi
    std::vector<std::filesystem::path> absorptionFolders; // *.aab, shipped ones first
    QString dialogStartFolder; // open dialogs with no project open and no library
    NumberFormat fmt = NumberFormat::comma();
    std::function<QString()> today; // today's date in the machine's short date format
    QStringList arguments;          // command-line arguments after the program name
    // Starts an executable by its full path, without a shell and without waiting.
    std::function<bool(const QString &path)> startProgram;
    // Hands a document to the desktop's viewer.
    std::function<bool(const QString &path)> openDocument;

    QString userListFolder() const { return userFolder.isEmpty() ? programFolder : userFolder; }
    std::vector<std::filesystem::path> absorptionDataFolders() const {
        return absorptionFolders.empty()
                   ? std::vector<std::filesystem::path>{programFolder.toStdString()}
                   : absorptionFolders;
    }

    // The real machine: system locale, today's date, QProcess and QDesktopServices.
    static WindowEnv System(Dialogs *dialogs, const QString &programFolder,
                            const QStringList &arguments);
};

class TForm1 : public QMainWindow, private ProjectView, private ProjectPrompts {
    Q_OBJECT
  public:
    explicit TForm1(WindowEnv env, QWidget *parent = nullptr);
    ~TForm1() override;

    static QString BaseCaption() { return QStringLiteral("AURELIX Ljudberäkningsprogram."); }

    // The open project: ProjectPath, FileValid, DataChanged, NewProject, DataSaved and the
    // store rules live in the session; the window routes its handlers there.
    ProjectSession &session() { return session_; }
    const ProjectState &state() const { return session_.state(); }

    bool OpenAtStart = false;
    QString ProgramFolder;
    bool DecimalPoint = false;
    QString ManualFil;
    QString OpenDialogFolder; // where the open dialog starts when a user is chosen
    QString OpenDialogFileName;

    const WindowEnv &env() const { return env_; }

    // ---- project handling ----
    void OpenButtonClick();
    void SaveAsButtonClick();
    void RaderaFilButtonClick();
    void NollStaellIndata();
    void NollStaellAllmData();
    void PageControl1Change();
    // Opens the project named on the command line (also run by the first activation).
    void OpenStartProject();
    // Asks "Avsluta programmet?" and stores what is shown; true when the window may close.
    bool ConfirmClose();

    void Manual1Click();
    void MaterialButtonClick();
    void KonverteringButtonClick();
    void RedigeraUserButtonClick();
    void Om1Click();

    // Room and fan handlers that tests drive directly.
    void Image1MouseDown(int x, int y);
    void AddAMCAButtonClick();

    // The tab control, with the tab pages in their fixed order.
    enum Tab {
        TabFilhantering,
        TabAllmIndata,
        TabIndata,
        TabSammanstallning,
        TabOvrigt,
        TabAbsorption
    };
    QTabWidget *PageControl1 = nullptr;
    Tab currentTab() const { return Tab(activeTab_); }
    // Changes the tab as the user does: the changing rule runs before, the change rule after.
    void selectTab(Tab tab);

    // The shown room and the general data as the controls hold them.
    TRoomData roomFromWindow() const;
    TGeneralData generalFromWindow() const;
    // The input checks with their red marking: true when something is missing.
    bool KontrolleraAllmIndata() override;
    bool KontrolleraIndata() override;

    // ---- rooms (TForm1Navigation.cpp, TForm1Summary.cpp) ----
    // "Sök" and "&Sök": search a room and show it.
    void SoekButtonClick();
    // Runs the prepared room-search dialog; true when a room was chosen, its number then in
    // the dialog's StrackNr and in LastSearchNr.
    bool DialogBoxRutin();
    // VisaIndata and VisaResultat into the summary grids and LwDon, once both checks passed.
    void VisaSammanstallning();
    const CalcState &calcState() const { return calcState_; }
    TStrakDlg *StrakDlg = nullptr;

    // ---- controls (named after the fields and buttons they are) ----
    // top panel
    QLabel *VisaFilNamn = nullptr;
    QPushButton *SoekFelButton = nullptr;
    QPushButton *ExitSpeedButton = nullptr;
    // menus
    QAction *NyMenu = nullptr, *OeppnaMenu = nullptr, *SparaSomMenu = nullptr,
            *AnvantMtrlMenu = nullptr, *MaterialMenu = nullptr, *KonverteringMenu = nullptr,
            *RaderaBiblMenu = nullptr, *RaderaFilMenu = nullptr, *Exit1 = nullptr,
            *FelSoekMenu = nullptr, *FelVisaMenu = nullptr, *Manual1 = nullptr, *Om1 = nullptr;
    // Filhantering
    QPushButton *OpenButton = nullptr, *SaveAsButton = nullptr, *RaderaBiblButton = nullptr,
                *RaderaFilButton = nullptr, *MaterialButton = nullptr,
                *KonverteringButton = nullptr, *NyAnvButton = nullptr,
                *RedigeraUserButton = nullptr, *UsedMtrlButton = nullptr;
    QComboBox *UserComboBox = nullptr;
    QCheckBox *DonCheckBox = nullptr, *DamparCheckBox = nullptr;
    QSpinBox *TextStorlek = nullptr, *Radavst = nullptr;
    QLabel *Pixels = nullptr;
    // Allmänna Indata
    QGroupBox *AnlGroup = nullptr, *SignaturGroup = nullptr;
    QLineEdit *Anl1 = nullptr, *Anl2 = nullptr, *Signatur = nullptr, *Datum = nullptr,
              *RevDatum = nullptr, *LjudKanalSystem = nullptr;
    RadioGroup *System = nullptr;
    QCheckBox *Ljudtabell = nullptr;
    QFrame *KanalLjudPanel = nullptr;
    QLineEdit *Fabrikat = nullptr, *Typ = nullptr, *Storlek = nullptr, *Luftflow = nullptr,
              *Varvtal = nullptr, *Tryck = nullptr, *LwTot = nullptr;
    StringGrid *FlaktDataGrid = nullptr;
    StringGrid *AMCAGrid = nullptr;
    RadioGroup *FanRadioGroup = nullptr;
    QPushButton *AddAMCAButton = nullptr;
    // Indata
    QLineEdit *RumsNrNamn = nullptr, *Utrymme = nullptr;
    QCheckBox *Tilluftdon = nullptr, *Franluftdon = nullptr;
    QLineEdit *Langd = nullptr, *Bredd = nullptr, *Hojd = nullptr, *Absorption = nullptr,
              *Sabine = nullptr;
    RadioGroup *RumTypRadioGroup = nullptr;
    QComboBox *StandardRum = nullptr;
    RadioGroup *Filter = nullptr;
    SpinEdit *MaxLjudLevel = nullptr, *Distans = nullptr, *AntalDon = nullptr;
    QLabel *dBFilter = nullptr;
    QPushButton *KopieraSoekButton = nullptr;
    StringGrid *DonDataGrid = nullptr;
    PlacementPicture *Image1 = nullptr;
    QComboBox *Q = nullptr;
    StringGrid *KorrektionGrid = nullptr;
    StringGrid *DampningsGrid = nullptr;
    QPushButton *InfogaRadSpeedButton = nullptr, *RaderaRadSpeedButton = nullptr,
                *kopierMtrlSpeedButton = nullptr;
    QWidget *Panel2 = nullptr;
    QLineEdit *Nummer = nullptr;
    UpDown *UpDown1 = nullptr;
    QPushButton *SoekButton = nullptr, *RaderaRumButton = nullptr, *NyttRumButton = nullptr;
    // Sammanställning
    QToolButton *SpinButton1Up = nullptr, *SpinButton1Down = nullptr;
    QLineEdit *LopNr = nullptr, *RumsNamnSammanst = nullptr, *LwDon = nullptr;
    QPushButton *SoekSammanButton = nullptr, *PrintButton = nullptr, *PrintAllButton = nullptr;
    QLabel *ResultDbDon = nullptr;
    QTabWidget *SammanPages = nullptr;
    StringGrid *SammanIndatGrid = nullptr;
    StringGrid *SammanResultatGrid = nullptr;
    // Övriga beräkningar
    StringGrid *RwGrid = nullptr;
    QPushButton *RwCalcButton = nullptr, *RwInfogaSpeedButton = nullptr,
                *RwRaderaSpeedButton = nullptr, *UtskriftRW = nullptr;
    QLineEdit *RumsnamnRW = nullptr;
    QCheckBox *Ljudkurva = nullptr;
    QGroupBox *DiffRwGroupBox = nullptr;
    QLineEdit *DiamBef = nullptr, *DiamNy = nullptr, *AreaBef = nullptr, *AreaNy = nullptr,
              *RwBef = nullptr, *RwNy = nullptr;
    QLineEdit *RefGiven = nullptr, *RefWanted = nullptr, *DistGiven = nullptr,
              *DistWanted = nullptr, *dBWanted = nullptr, *RefResult = nullptr;
    QPushButton *RefCalcButton = nullptr;
    StringGrid *AvstGrid = nullptr;
    QToolButton *AvstCalcButton = nullptr;
    QPushButton *AvstInfogaButton = nullptr, *AvstRaderaButton = nullptr, *UtskriftAvst = nullptr;
    QLineEdit *dBAEdit = nullptr, *dBBEdit = nullptr, *dBCEdit = nullptr;
    // Absoption
    QComboBox *AbsorpDataComboBox = nullptr;
    StringGrid *AbsorpGrid = nullptr;
    StringGrid *YtGrid = nullptr;
    QPushButton *CalcSabine = nullptr, *RaderaAbsYta = nullptr, *InfogaAbsYta = nullptr,
                *UtskriftAbs = nullptr;
    QLineEdit *M2Sabine = nullptr, *Rumsnamn = nullptr;

    AboutBox *aboutBox() const { return aboutBox_; }

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    // layout (TForm1Layout.cpp)
    void buildMenus();
    void buildTopPanel(QWidget *parent);
    QWidget *buildFilhantering();
    QWidget *buildAllmIndata();
    QWidget *buildIndata();
    QWidget *buildSammanstallning();
    QWidget *buildOvrigt();
    QWidget *buildAbsorption();
    QFrame *buildKanalLjudPanel();
    // grid texts and widths (GridLayout.cpp)
    void Gridar();
    void KolumnBredd();
    void FormConstrainedResize();

    // wiring (TForm1Room.cpp)
    void connectHandlers();
    void onExit(QWidget *w, std::function<void()> handler);
    void connectNavigation();

    // room handlers
    void RumTypRadioGroupClick();
    void StandardRumClick(int index);
    void LangdChange();
    void BreddChange();
    void HojdChange();
    void SabineChange();
    void DecimalExit(QLineEdit *edit);
    void QChange();
    void FilterClick();
    void SystemClick();
    void TilluftdonClick();
    void FranluftdonClick();
    void LjudKanalSystemChange();
    void LjudtabellClick();
    void RumsNrNamnChange();
    // fan handlers
    void FanRadioGroupClick();
    void LuftflowExit();
    void LuftflowChange();
    void TryckChange();
    void LwTotChange();
    void FlaktDataGridSetEditText();
    // grid drawing
    void setupGridStyles();

    // ProjectView: the session's view of the window (TForm1Project.cpp)
    TGeneralData generalFields() override;
    TRoomData roomFields() override;
    void showGeneral(const TGeneralData &stored) override;
    void showRoom(const TRoomData &stored) override;
    void resetRoomFields() override { NollStaellIndata(); }
    void resetFanFields() override { NollStaellAllmData(); }
    void setDatum(const std::string &text) override;
    void setRevDatum(const std::string &text) override;
    void showNumber(int nummer, int roomCount) override;
    void showProjectPath(const std::string &label) override;
    void enableProjectControls(bool enabled) override;
    ProjectTab activeTab() const override { return ProjectTab(activeTab_); }
    void setActiveTab(ProjectTab tab) override;
    void runTabChange() override { PageControl1Change(); }
    void projectOpened() override;
    void projectCopied() override;
    // ProjectPrompts
    void beep() override;
    void information(const std::string &text) override;
    void error(const std::string &text) override;
    bool askYesNo(const std::string &text) override;

    // project helpers
    void onTabChanged(int index);
    void summeraDampningsGrid();
    // A number text that did not convert ends the handler with this report.
    void conversionError(const std::exception &e);
    QString startFolder() const;
    void startCompanion(const QString &executable, const QString &failure);
    void SurnavelUpDate();
    void setDataChanged() { session_.setDataChanged(true); }

    WindowEnv env_;
    ProjectSession session_;
    int activeTab_ = 0;       // the tab the store rules see as active
    bool settingTab_ = false; // the program sets the tab: no store, no change procedure
    TabWidget *tabs_ = nullptr;
    AboutBox *aboutBox_ = nullptr;
    CalcState calcState_; // AcceptFanLevelPerDon and AcceptLevelOk between calculations
};

} // namespace aurelix::ui
