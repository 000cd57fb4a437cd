// The catalogue window on its own: loading a project's lists, refused files, sorting,
// deleting, importing, the duct and bend tabs against aurelix-cli, the information windows,
// the dimension search, the place gesture, drags and showing beside a main window.

#include "CatalogueFixtures.h"
#include "ScriptedDialogs.h"
#include "TestSupport.h"

#include "cli/Cli.h"
#include "data/CatalogueFiles.h"
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"
#include "ui/CatalogueWindow.h"
#include "ui/Controls.h"
#include "ui/DimensionSearchWindow.h"
#include "ui/TabWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <sstream>

using namespace aurelix;
using namespace aurelix::ui;
using aurelix::support::SilencerRow;
using aurelix::ui::test::ScriptedDialogs;
using aurelix::ui::test::Silencer;
using aurelix::ui::test::Terminal;

namespace {

// Converts to UTF-8 bytes in a std::string, the form that cli::Run and the catalogue and project
// functions take here. Names such as kanalböj.am4 pass through it.
std::string Str(const QString &s) {
    return s.toStdString();
}

// Column `col` of the data rows.
QStringList Column(const StringGrid *grid, int col) {
    // Row 0 is the heading row (the first test reads "Fabrikat" and "63 Hz" there), so data starts
    // at row 1. A grid without entries still has one empty data row, so the result is {""} and
    // never an empty list.
    QStringList out;
    for (int row = 1; row < grid->rowCountTotal(); ++row)
        out << QString::fromStdString(grid->cell(col, row));
    return out;
}

// The data rows as aurelix-cli prints them: fields joined by TAB, one line each.
QStringList Rows(const StringGrid *grid) {
    // Each row becomes one TAB-joined string, so a whole list can be compared with aurelix-cli's
    // output in one QCOMPARE. An empty ten-column row gives nine TABs.
    QStringList out;
    for (int row = 1; row < grid->rowCountTotal(); ++row) {
        QStringList fields;
        for (int c = 0; c < grid->colCount(); ++c)
            fields << QString::fromStdString(grid->cell(c, row));
        out << fields.join(QLatin1Char('\t'));
    }
    return out;
}

// SkipEmptyParts drops the empty piece after the final newline, so output ending in "\n" gives
// exactly one entry per printed row.
QStringList Lines(const std::string &text) {
    return QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// init gives each slot a new temporary folder with built duct and bend catalogues, new scripted
// dialogs and a new shown window. cleanup tears them down again, so no slot sees another's files
// or lists.
class CatalogueWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Holds the queued answers (Answer::Yes/No) and records each message shown. The window gets
    // only a raw pointer to it.
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Replaced by newWindow; resetting destroys the previous window first.
    std::unique_ptr<CatalogueWindow> window;
    QStringList modalShown; // object names of the information windows shown

    // A project is a base path with no extension. The catalogue functions and loadProject add .am1
    // or .am2 themselves, so project("A") and path("A.am2") name the same project's files.
    QString path(const QString &name) const { return dir->filePath(name); }
    std::string project(const char *name) const { return Str(path(QString::fromLatin1(name))); }

    // aurelix-cli over the test's program folder; its output lines.
    QStringList cli(std::vector<std::string> args) {
        std::ostringstream out, err;
        args.insert(args.begin(), {"--decimal-separator", ","});
        args.push_back("--program-folder");
        args.push_back(Str(dir->path()));
        const int rc = cli::Run(args, "aurelix-cli", out, err);
        // The error text goes to the log, so a failing comparison can be traced to the CLI.
        if (rc != cli::ExitOk)
            qWarning("aurelix-cli: %s", err.str().c_str());
        return Lines(out.str());
    }

    // With a parent, the window is not shown; showing is left to showForTerminals or
    // showForSilencers. The modal runner records the object name instead of running the dialog, so
    // information windows never block a test.
    CatalogueWindow *newWindow(QWidget *mainWindow = nullptr) {
        window = std::make_unique<CatalogueWindow>(dialogs.get(), dir->path(),
                                                   NumberFormat::comma(), mainWindow);
        window->setModalRunner([this](QDialog &d) { modalShown << d.objectName(); });
        if (!mainWindow)
            window->show();
        return window.get();
    }

    // Clears first, then types key by key, so the field sees each character as a user would.
    void typeInto(QLineEdit *edit, const QString &text) {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

  private slots:
    // Builds the catalogues before newWindow, so the window starts with its duct and bend files in
    // place.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        dialogs = std::make_unique<ScriptedDialogs>();
        modalShown.clear();
        // The shipped duct and bend catalogues, made as the build makes them.
        const std::string src = AURELIX_SOURCE_DIR "/data/catalogues/";
        std::ostringstream out, err;
        // A failed build ends init, and so the slot, with the CLI's exit code in the report.
        QCOMPARE(cli::Run({"catalogue", "build", "am3", src + "ducts.csv",
                           Str(path(QStringLiteral("Kanaler.am3")))},
                          "aurelix-cli", out, err),
                 cli::ExitOk);
        QCOMPARE(cli::Run({"catalogue", "build", "am4", src + "bends.csv",
                           Str(path(QStringLiteral("kanalböj.am4")))},
                          "aurelix-cli", out, err),
                 cli::ExitOk);
        newWindow();
    }

    // The window holds dialogs.get() and the folder's path, so it goes first and the folder goes
    // last.
    void cleanup() {
        window.reset();
        dialogs.reset();
        dir.reset();
    }

    // Columns 0 and 1 hold texts and columns 2 to 9 the eight bands from 63 Hz to 8 kHz. Each grid
    // has a heading row plus one empty row (rowCountTotal 2). The empty length and bend count
    // start red, and "Sök dim" stays disabled until a length is given.
    void windowAndListsAsCreated() {
        QCOMPARE(window->windowTitle(), QStringLiteral("AURELIX- Använt material"));
        QVERIFY(window->windowFlags().testFlag(Qt::Tool));
        QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(window->Tabs->count(), 4);
        const QStringList captions = {"Don", "Ljuddämpare", "Rak kanal", "Böjar"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(window->Tabs->tabText(i), captions[i]);
        struct Heads {
            const char *grid, *first, *second;
        } heads[] = {{"DonGrid", "Fabrikat", "Typ-storlek"},
                     {"LjuddamparGrid", "Fabrikat", "Typ-storlek"},
                     {"KanalGrid", "Isolering", "Storlek"},
                     {"BojGrid", "Typ", "Fritt mått b-sida"}};
        for (const Heads &h : heads) {
            auto *g = window->findChild<StringGrid *>(QString::fromLatin1(h.grid));
            QVERIFY(g);
            QCOMPARE(g->cell(0, 0), std::string(h.first));
            QCOMPARE(g->cell(1, 0), std::string(h.second));
            QCOMPARE(g->cell(2, 0), std::string("63 Hz"));
            QCOMPARE(g->cell(9, 0), std::string("8 kHz"));
            QCOMPARE(g->rowCountTotal(), 2);
            // Band values right-aligned with a 4 pixel margin, texts left.
            const CellStyle band = g->gridModel()->styleOf(5, 1);
            QVERIFY(band.alignment.testFlag(Qt::AlignRight));
            QCOMPARE(band.padding, 4);
            QVERIFY(g->gridModel()->styleOf(1, 1).alignment.testFlag(Qt::AlignLeft));
        }
        QVERIFY(IsRedEdit(window->LangdKanal));
        QVERIFY(IsRedEdit(window->BojAntal));
        QVERIFY(!window->SokDimLabel->isEnabled());
        QVERIFY(window->IsolKanalCheck->isChecked());
        QVERIFY(window->InIsolCheckBox->isChecked() && window->UtIsolCheckBox->isChecked());
        // A click on a check box leaves the focus in the list.
        QCOMPARE(window->IsolKanalCheck->focusPolicy(), Qt::TabFocus);
    }

    // A terminal takes two rows: its values, then a correction row with an empty type. Thus one
    // terminal gives {"A-1", ""} while two silencers give two rows. Loading B replaces A's lists;
    // nothing is merged.
    void loadingShowsOnlyTheOpenedProjectAndCreatesMissingFiles() {
        QVERIFY(WriteTerminalCatalogue(project("A"), {Terminal("Alfa", "A-1")}).ok);
        QVERIFY(
            WriteSilencerCatalogue(project("A"), {Silencer("Alfa", "LA"), Silencer("Alfa", "LB")})
                .ok);
        QVERIFY(
            WriteTerminalCatalogue(project("B"), {Terminal("Zeta", "Z-1"), Terminal("Beta", "B-1")})
                .ok);
        QVERIFY(WriteSilencerCatalogue(project("B"), {Silencer("Beta", "LZ")}).ok);

        window->loadProject(path("A"));
        QCOMPARE(Column(window->DonGrid, 1), QStringList({"A-1", ""}));
        QCOMPARE(Column(window->LjuddamparGrid, 1), QStringList({"LA", "LB"}));
        window->loadProject(path("B"));
        // In file order, not sorted.
        QCOMPARE(Column(window->DonGrid, 1), QStringList({"Z-1", "", "B-1", ""}));
        QCOMPARE(Column(window->DonGrid, 0), QStringList({"Zeta", "", "Beta", ""}));
        QCOMPARE(window->DonGrid->cell(9, 2), std::string("-7"));
        QCOMPARE(Column(window->LjuddamparGrid, 1), QStringList({"LZ"}));

        // Project C has no catalogues: both files are made, both lists are empty.
        window->loadProject(path("C"));
        // Opening project C creates both catalogue files empty (size 0) and shows no message.
        QVERIFY(QFileInfo::exists(path("C.am1")) && QFileInfo::exists(path("C.am2")));
        QCOMPARE(QFileInfo(path("C.am1")).size(), 0);
        QCOMPARE(Column(window->DonGrid, 1), QStringList({""}));
        QCOMPARE(Column(window->LjuddamparGrid, 0), QStringList({""}));
        QVERIFY(dialogs->shown.isEmpty());
    }

    // The example project's own catalogues hold every terminal and silencer its rooms use,
    // with the same values, so the lists beside the rooms agree with them.
    void exampleProjectCataloguesHoldWhatItsRoomsUse() {
        // Imports the example project and builds its .am1 and .am2 from the shipped CSVs. The
        // window must then show 9 terminals in 2 rows each (1 + 18 rows) and 8 silencers (1 + 8).
        const std::string src = AURELIX_SOURCE_DIR;
        const std::string kontor = project("Kontor");
        std::ostringstream out, err;
        QCOMPARE(cli::Run({"import", src + "/examples/kontor.json", kontor + ".adi"}, "aurelix-cli",
                          out, err),
                 cli::ExitOk);
        for (const char *kind : {"am1", "am2"}) {
            const std::string csv =
                std::string(kind) == "am1" ? "kontor_don.csv" : "kontor_ljuddampare.csv";
            QCOMPARE(cli::Run({"catalogue", "build", kind, src + "/data/catalogues/" + csv,
                               kontor + "." + kind},
                              "aurelix-cli", out, err),
                     cli::ExitOk);
        }
        window->loadProject(path("Kontor"));
        QVERIFY(dialogs->shown.isEmpty());
        QCOMPARE(window->DonGrid->rowCountTotal(), 1 + 2 * 9);
        QCOMPARE(window->LjuddamparGrid->rowCountTotal(), 1 + 8);

        // Returns the first row whose column 1 equals the type, or -1. A terminal's correction row
        // has an empty type, so a named type only finds the entry's first row.
        auto rowOf = [](const StringGrid *g, const std::string &type) {
            for (int row = 1; row < g->rowCountTotal(); ++row)
                if (g->cell(1, row) == type)
                    return row;
            return -1;
        };
        // Records 1 up to the count minus one are decoded as rooms; record 0 is not read as a
        // room.
        const size_t rooms = projectfile::RecordCount(kontor + ".adi") - 1;
        QVERIFY(rooms >= 9);
        for (size_t n = 1; n <= rooms; ++n) {
            const TRoomData room = DecodeRoom(projectfile::ReadRecord(kontor + ".adi", n));
            const int t = rowOf(window->DonGrid, room.DonTypStorlek);
            QVERIFY2(t > 0, room.DonTypStorlek.c_str());
            QCOMPARE(window->DonGrid->cell(0, t), room.DonFabrikat);
            for (int k = 0; k < 8; ++k) {
                // The entry's first row must equal the room's KorrDampn and the row below it the
                // room's KorrFaktor, band by band.
                QCOMPARE(window->DonGrid->cell(2 + k, t), room.KorrDampn[k]);
                QCOMPARE(window->DonGrid->cell(2 + k, t + 1), room.KorrFaktor[k]);
            }
            for (const auto &component : room.DampningsGrid) {
                if (component[0].empty()) // ducts and bends typed by hand
                    continue;
                // Each named component row of the room must equal its catalogue silencer row in
                // all ten columns.
                const int s = rowOf(window->LjuddamparGrid, component[1]);
                QVERIFY2(s > 0, component[1].c_str());
                for (int c = 0; c < 10; ++c)
                    QCOMPARE(window->LjuddamparGrid->cell(c, s), component[c]);
            }
        }
    }

    // Version "2,0" is newer than the program's "1,15". The silencer file is refused with one
    // message, while the terminal file still loads.
    void refusedSilencerFileLeavesItsListEmptyWhileTerminalsLoad() {
        QVERIFY(WriteTerminalCatalogue(project("A"), {Terminal("Alfa", "A-1")}).ok);
        TSilencerRecord future = Silencer("Alfa", "LA");
        future.Version = "2,0";
        support::WriteBytes(Str(path("A.am2")), EncodeSilencer(future));
        const std::string before = support::ReadBytes(Str(path("A.am2")));

        window->loadProject(path("A"));
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->lastText(), QStringLiteral("Ljuddämpardata är från version 2,0\n"
                                                     "Programmet är version 1,15\n"
                                                     "Kan ej läsa ljuddämpardata"));
        QCOMPARE(Column(window->DonGrid, 1), QStringList({"A-1", ""}));
        QCOMPARE(Column(window->LjuddamparGrid, 1), QStringList({""}));

        // A silencer added now stays in the list, and the refused file keeps its bytes.
        window->addSilencer(SilencerRow("Beta", "LX"));
        QVERIFY(dialogs->lastText().startsWith(QStringLiteral("Ljuddämpardata sparas inte i\n")));
        QVERIFY(dialogs->lastText().endsWith(
            QStringLiteral("A.am2\neftersom filen inte kunde läsas in")));
        QCOMPARE(support::ReadBytes(Str(path("A.am2"))), before);
        QCOMPARE(Column(window->LjuddamparGrid, 1), QStringList({"LX"}));
    }

    // Here the terminal file is refused, and both lists end empty even though A.am2 is readable.
    // Loading B first shows that its silencer list is cleared as well.
    void refusedTerminalFileLeavesBothListsEmpty() {
        TTerminalRecord future = Terminal("Alfa", "A-1");
        future.Version = "2,0";
        support::WriteBytes(Str(path("A.am1")), EncodeTerminal(future));
        QVERIFY(WriteSilencerCatalogue(project("A"), {Silencer("Alfa", "LA")}).ok);
        // A list shown before must not stay either.
        QVERIFY(WriteSilencerCatalogue(project("B"), {Silencer("Beta", "LB")}).ok);
        window->loadProject(path("B"));

        window->loadProject(path("A"));
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->lastText(), QStringLiteral("Dondata är från version 2,0\n"
                                                     "Programmet är version 1,15\n"
                                                     "Kan ej läsa dondata"));
        QCOMPARE(Column(window->DonGrid, 1), QStringList({""}));
        QCOMPARE(Column(window->LjuddamparGrid, 1), QStringList({""}));
    }

    // The order is by character codes: 'A' (65) and 'B' (66) come before 'a' (97). So "alfa" sorts
    // after "Beta", and the file holds the records in the same order, with "alfa" third.
    void addedSilencersAreSortedByCodeValues() {
        window->loadProject(path("A"));
        window->addSilencer(SilencerRow("Beta", "L1"));
        window->addSilencer(SilencerRow("Alfa", "L1"));
        QCOMPARE(Column(window->LjuddamparGrid, 0), QStringList({"Alfa", "Beta"}));
        window->addSilencer(SilencerRow("alfa", "L1"));
        QCOMPARE(Column(window->LjuddamparGrid, 0), QStringList({"Alfa", "Beta", "alfa"}));
        const auto file = ReadSilencerCatalogue(project("A"), NumberFormat::comma());
        QCOMPARE(file.records.size(), size_t(3));
        QCOMPARE(file.records[2].Fabrikat, std::string("alfa"));
    }

    // Answering No keeps the row. Answering Yes to delete the only silencer leaves one empty row
    // in the list. The file keeps exactly one record of SilencerRecordSize bytes, with empty
    // fields and version "1,15". Loading it again gives the same two grid rows.
    void deleteOfTheOnlySilencerLeavesOneEmptyRowAndOneEmptyRecord() {
        QVERIFY(WriteSilencerCatalogue(project("A"), {Silencer("Alfa", "LA")}).ok);
        window->loadProject(path("A"));
        window->show();
        window->Tabs->setCurrentWidget(window->LjudDampare);
        // setCurrentCell takes column first, then row, matching cell(col, row).
        window->LjuddamparGrid->setCurrentCell(1, 1);
        window->LjuddamparGrid->setFocus();

        dialogs->answers << Answer::No;
        QTest::keyClick(window->LjuddamparGrid, Qt::Key_Delete);
        QCOMPARE(dialogs->lastText(), QStringLiteral("Skall visad rad raderas?"));
        QCOMPARE(Column(window->LjuddamparGrid, 1), QStringList({"LA"}));

        dialogs->answers << Answer::Yes;
        QTest::keyClick(window->LjuddamparGrid, Qt::Key_Delete);
        QCOMPARE(window->LjuddamparGrid->rowCountTotal(), 2);
        QCOMPARE(Column(window->LjuddamparGrid, 1), QStringList({""}));
        const std::string bytes = support::ReadBytes(Str(path("A.am2")));
        QCOMPARE(bytes.size(), size_t(SilencerRecordSize));
        const TSilencerRecord stored = DecodeSilencer(bytes);
        QVERIFY(stored.Fabrikat.empty() && stored.TypStorlek.empty());
        QCOMPARE(stored.Version, std::string("1,15"));

        window->loadProject(path("A"));
        QCOMPARE(window->LjuddamparGrid->rowCountTotal(), 2);
    }

    // Row 2 is Alfa's correction row, so Delete there does nothing and asks nothing; the file
    // bytes and the 5 rows are unchanged.
    void deleteOnTheSecondRowOfATerminalDoesNothing() {
        QVERIFY(
            WriteTerminalCatalogue(project("A"), {Terminal("Alfa", "A-1"), Terminal("Beta", "B-1")})
                .ok);
        window->loadProject(path("A"));
        const std::string before = support::ReadBytes(Str(path("A.am1")));
        window->show();
        window->DonGrid->setCurrentCell(3, 2);
        window->DonGrid->setFocus();
        QTest::keyClick(window->DonGrid, Qt::Key_Delete); // no question: none is scripted
        QVERIFY(dialogs->shown.isEmpty());
        QCOMPARE(window->DonGrid->rowCountTotal(), 5);
        QCOMPARE(support::ReadBytes(Str(path("A.am1"))), before);

        // On the first row the entry goes, both its rows.
        dialogs->answers << Answer::Yes;
        // Row 3 is Beta's first row. A confirmed Delete removes both of its rows and its one
        // record from the file.
        window->DonGrid->setCurrentCell(0, 3);
        QTest::keyClick(window->DonGrid, Qt::Key_Delete);
        QCOMPARE(Column(window->DonGrid, 1), QStringList({"A-1", ""}));
        QCOMPARE(ReadTerminalCatalogue(project("A"), NumberFormat::comma()).records.size(),
                 size_t(1));
    }

    // Only silencers are imported: O's silencers replace A's list in O's order (LA is gone, and
    // the file has 2 records). A's terminal list and file stay as they were.
    void importWithOnlySilencersTicked() {
        QVERIFY(WriteTerminalCatalogue(project("A"), {Terminal("Alfa", "A-1")}).ok);
        QVERIFY(WriteSilencerCatalogue(project("A"), {Silencer("Alfa", "LA")}).ok);
        QVERIFY(WriteTerminalCatalogue(project("O"), {Terminal("Omega", "O-1")}).ok);
        QVERIFY(
            WriteSilencerCatalogue(project("O"), {Silencer("Zeta", "Z"), Silencer("Gamma", "G")})
                .ok);
        window->loadProject(path("A"));
        const std::string terminalsBefore = support::ReadBytes(Str(path("A.am1")));

        window->importFrom(path("O"), false, true);
        // The other project's order, until the next sort.
        QCOMPARE(Column(window->LjuddamparGrid, 1), QStringList({"Z", "G"}));
        QCOMPARE(Column(window->DonGrid, 1), QStringList({"A-1", ""}));
        QCOMPARE(support::ReadBytes(Str(path("A.am1"))), terminalsBefore);
        const auto file = ReadSilencerCatalogue(project("A"), NumberFormat::comma());
        QCOMPARE(file.records.size(), size_t(2));
        QCOMPARE(file.records[0].TypStorlek, std::string("Z"));
        // The source is never written.
        QCOMPARE(ReadSilencerCatalogue(project("O"), NumberFormat::comma()).records.size(),
                 size_t(2));

        // A project without .am2: nothing changes.
        window->importFrom(path("Nothing"), true, true);
        QCOMPARE(Column(window->LjuddamparGrid, 1), QStringList({"Z", "G"}));
        QVERIFY(!QFileInfo::exists(path("Nothing.am2")));
    }

    // A valid length turns the field normal, enables "Sök dim" and builds the duct list. It must
    // match the CLI line for line; the more-than-30 check keeps two empty lists from passing.
    void ductTabAtLength3MatchesTheCli() {
        window->Tabs->setCurrentWidget(window->RakKanal);
        typeInto(window->LangdKanal, QStringLiteral("3"));
        QVERIFY(!IsRedEdit(window->LangdKanal));
        QVERIFY(window->SokDimLabel->isEnabled());
        const QStringList expected = cli({"ducts", "--length", "3"});
        QVERIFY(expected.size() > 30);
        QCOMPARE(Rows(window->KanalGrid), expected);
        QVERIFY(modalShown.isEmpty()); // 3 m needs no advice

        // Unlined, through the check box.
        QTest::mouseClick(window->IsolKanalCheck, Qt::LeftButton);
        QCOMPARE(Rows(window->KanalGrid), cli({"ducts", "--length", "3", "--unlined"}));
    }

    // Unticking the inlet lining shows the bend information at once, even before a count is given.
    // A later count does not show it again. The list for count 2 without an inlet lining has 22
    // rows, each matching the CLI.
    void bendTabAtCount2WithOnlyTheOutletLined() {
        window->Tabs->setCurrentWidget(window->Bojar);
        // Unticking "Ing." before any count: the bend information comes at once.
        QTest::mouseClick(window->InIsolCheckBox, Qt::LeftButton);
        QCOMPARE(modalShown, QStringList({"BendInfoWindow"}));
        QCOMPARE(window->BojGrid->cell(2, 1), std::string("0"));
        typeInto(window->BojAntal, QStringLiteral("2"));
        QCOMPARE(modalShown.size(), 1); // once per run
        QVERIFY(!IsRedEdit(window->BojAntal));
        const QStringList expected = cli({"bends", "--count", "2", "--no-inlet"});
        QCOMPARE(expected.size(), 22);
        QCOMPARE(Rows(window->BojGrid), expected);
    }

    // The length advice comes only above 5 m and only once: 5 shows nothing, 6 shows it, 7 adds
    // nothing. Clicking "Info" shows it again anyway, and "Isolering" on the bend tab shows the
    // bend information.
    void lengthInformationComesOnceAboveFiveMetres() {
        window->Tabs->setCurrentWidget(window->RakKanal);
        typeInto(window->LangdKanal, QStringLiteral("5"));
        QVERIFY(modalShown.isEmpty());
        typeInto(window->LangdKanal, QStringLiteral("6"));
        QCOMPARE(modalShown, QStringList({"LengthInfoWindow"}));
        typeInto(window->LangdKanal, QStringLiteral("7"));
        QCOMPARE(modalShown.size(), 1);
        // "Info" shows it whenever asked; "Isolering" the bend information.
        QTest::mouseClick(window->InfoLabel, Qt::LeftButton);
        window->Tabs->setCurrentWidget(window->Bojar);
        QTest::mouseClick(window->IsoleringLabel, Qt::LeftButton);
        QCOMPARE(modalShown,
                 QStringList({"LengthInfoWindow", "LengthInfoWindow", "BendInfoWindow"}));
        // Emptying the field: red, and "Sök dim" off.
        window->LangdKanal->clear();
        QVERIFY(IsRedEdit(window->LangdKanal));
        QVERIFY(!window->SokDimLabel->isEnabled());
    }

    // setText delivers the whole value, since typing "-3" would pass through a lone "-". A refused
    // length leaves one empty duct row: ten empty cells, nine TABs.
    void refusedLengthsAndCountsBuildNoRowsAndAreRed() {
        typeInto(window->LangdKanal, QStringLiteral("2"));
        QVERIFY(window->KanalGrid->rowCountTotal() > 2);
        // Whole texts, as a paste gives them: a lone "-" is no number yet.
        window->LangdKanal->setText(QStringLiteral("-3"));
        QVERIFY(IsRedEdit(window->LangdKanal));
        QCOMPARE(Rows(window->KanalGrid), QStringList({QString(9, QLatin1Char('\t'))}));

        // Each refused count first replaces a valid list built for "1". It then must turn red and
        // leave the bend grid at the heading plus one empty row.
        for (const char *count : {"0", "-1", "1,5"}) {
            typeInto(window->BojAntal, QStringLiteral("1"));
            QVERIFY(!IsRedEdit(window->BojAntal));
            window->BojAntal->setText(QString::fromLatin1(count));
            QVERIFY2(IsRedEdit(window->BojAntal), count);
            QCOMPARE(window->BojGrid->rowCountTotal(), 2);
            QVERIFY2(window->BojGrid->cell(2, 1).empty(), count);
        }
        QVERIFY(dialogs->shown.isEmpty()); // marked, not refused with a message
    }

    // After the bend file is removed, a new count shows a message naming the file's full path. The
    // list built for count 1 stays as it was.
    void missingBendCatalogueShowsItsMessageAndKeepsTheList() {
        typeInto(window->BojAntal, QStringLiteral("1"));
        const QStringList before = Rows(window->BojGrid);
        QVERIFY(QFile::remove(path("kanalböj.am4")));
        typeInto(window->BojAntal, QStringLiteral("2"));
        QCOMPARE(dialogs->lastText(),
                 QStringLiteral("Datafil\n%1/kanalböj.am4\nsaknas").arg(dir->path()));
        QCOMPARE(Rows(window->BojGrid), before);
    }

    // With no duct list built yet, the search offers no lining (index -1), and searching must run
    // without choosing one.
    void dimensionSearchFindsAndExchangesTheSides() {
        // With an empty duct list nothing is chosen, and a search finds nothing.
        DimensionSearchWindow *search = window->dimensionSearch();
        search->FormActivate();
        QCOMPARE(search->liningCombo->count(), 0);
        QCOMPARE(search->liningCombo->currentIndex(), -1);
        search->SearchDimClick();

        window->resize(600, 200);
        window->show();
        window->Tabs->setCurrentWidget(window->RakKanal);
        // At 1 m the search offers three linings, with "25" first. The second side stays disabled
        // and grey until a first side is typed.
        typeInto(window->LangdKanal, QStringLiteral("1"));
        QTest::mouseClick(window->SokDimLabel, Qt::LeftButton);
        QVERIFY(search->isVisible());
        QCOMPARE(search->windowTitle(), QStringLiteral("Sök isolering / dimension"));
        QCOMPARE(search->liningCombo->count(), 3);
        QCOMPARE(search->liningCombo->currentText(), QStringLiteral("25"));
        QVERIFY(!search->secondSideEdit->isEnabled());
        QCOMPARE(EditColorOf(search->secondSideEdit), EditColor::Grey);

        search->liningCombo->setCurrentIndex(1);
        QCOMPARE(search->liningCombo->currentText(), QStringLiteral("50"));
        QTest::keyClicks(search->firstSideEdit, QStringLiteral("500"));
        QVERIFY(search->secondSideEdit->isEnabled());
        QTest::keyClicks(search->secondSideEdit, QStringLiteral("300"));
        // The sides come back swapped, 300 before 500. The row now at the top of the visible list
        // is the 50 lining at 300x500, so the search scrolls to its match.
        QTest::keyClick(search->secondSideEdit, Qt::Key_Return); // Enter acts as "Sök"
        QCOMPARE(search->firstSideEdit->text(), QStringLiteral("300"));
        QCOMPARE(search->secondSideEdit->text(), QStringLiteral("500"));
        const int top = window->KanalGrid->rowAt(0);
        QCOMPARE(window->KanalGrid->cell(0, top), std::string("50"));
        QCOMPARE(window->KanalGrid->cell(1, top), std::string("300x500"));

        // Emptying the first side empties and greys the second.
        search->firstSideEdit->clear();
        QVERIFY(search->secondSideEdit->text().isEmpty());
        QVERIFY(!search->secondSideEdit->isEnabled());
        window->closeWindow();
        QVERIFY(!search->isVisible());
    }

    // A double-click on a silencer row emits placeRequested with its kind and row and sets
    // SourceRow. A silencer with an empty maker emits nothing.
    void doubleClickAndEnterPlaceAnEntry() {
        QVERIFY(WriteTerminalCatalogue(project("A"), {Terminal("Alfa", "A-1")}).ok);
        QVERIFY(
            WriteSilencerCatalogue(project("A"), {Silencer("Alfa", "LA"), Silencer("", "LB")}).ok);
        window->loadProject(path("A"));
        window->show();
        QSignalSpy placed(window.get(), &CatalogueWindow::placeRequested);

        auto doubleClick = [&](StringGrid *g, int col, int row) {
            window->Tabs->setCurrentWidget(g->parentWidget());
            const QRect cell = g->visualRect(g->gridModel()->index(row, col));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        };
        doubleClick(window->LjuddamparGrid, 3, 1);
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed[0][0].value<CatalogueListKind>(), CatalogueListKind::Silencers);
        QCOMPARE(placed[0][1].toInt(), 1);
        QCOMPARE(window->SourceRow(), 1);
        doubleClick(window->LjuddamparGrid, 1, 2); // no maker: a drop would refuse it too
        QCOMPARE(placed.size(), 1);
        // The correction row of a terminal places its entry.
        doubleClick(window->DonGrid, 4, 2);
        QCOMPARE(placed.size(), 2);
        QCOMPARE(placed[1][0].value<CatalogueListKind>(), CatalogueListKind::Terminals);
        QCOMPARE(placed[1][1].toInt(), 1);

        // Enter on a duct row.
        typeInto(window->LangdKanal, QStringLiteral("1"));
        window->Tabs->setCurrentWidget(window->RakKanal);
        window->KanalGrid->setCurrentCell(2, 4);
        window->KanalGrid->setFocus();
        QTest::keyClick(window->KanalGrid, Qt::Key_Return);
        QCOMPARE(placed.size(), 3);
        QCOMPARE(placed[2][0].value<CatalogueListKind>(), CatalogueListKind::Ducts);
        QCOMPARE(placed[2][1].toInt(), 4);
    }

    // The drag runner receives the mime data instead of a real drag starting, and the test records
    // its payload as text. The press alone sets the source cell, column 3 and row 1.
    void aDragStartsAfterFourPixels() {
        QVERIFY(WriteSilencerCatalogue(project("A"), {Silencer("Alfa", "LA")}).ok);
        window->loadProject(path("A"));
        window->show();
        window->Tabs->setCurrentWidget(window->LjudDampare);
        QStringList drags;
        window->setDragRunner([&](QMimeData *m) {
            drags << QString::fromLatin1(m->data(QString::fromLatin1(CatalogueDragMimeType)));
        });
        StringGrid *g = window->LjuddamparGrid;
        const QPoint at = g->visualRect(g->gridModel()->index(1, 3)).center();
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(window->SourceCol(), 3);
        QCOMPARE(window->SourceRow(), 1);
        auto moveTo = [&](QPoint p) {
            QMouseEvent move(QEvent::MouseMove, p, g->viewport()->mapToGlobal(p), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(g->viewport(), &move);
        };
        // A move of 3 pixels starts nothing, while one further 4 pixels down starts exactly one
        // drag.
        moveTo(at + QPoint(3, 0));
        QVERIFY(drags.isEmpty());
        moveTo(at + QPoint(3, 4));
        QCOMPARE(drags, QStringList({"1 3 1"}));
        // The release ends the press that was begun above.
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, at + QPoint(3, 4));
    }

    // The columns fill the grid exactly: the ten widths plus ten grid lines plus 3 equal the
    // grid's width. Column 0 is sized by "Typ-storlek" plus 10, and each band column by "500 Hz"
    // plus 10. Each of the four tabs is a quarter of the tab widget's width minus 2.
    void columnsAndTabsFillTheWindow() {
        window->resize(700, 200);
        window->Tabs->setCurrentWidget(window->LjudDampare);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        StringGrid *g = window->LjuddamparGrid;
        const int band = g->textWidth(QStringLiteral("500 Hz")) + 10;
        QCOMPARE(g->columnWidthVcl(0), g->textWidth(QStringLiteral("Typ-storlek")) + 10);
        QCOMPARE(g->columnWidthVcl(2), band);
        QCOMPARE(g->columnWidthVcl(9), band);
        int sum = 0;
        for (int c = 0; c < 10; ++c)
            sum += g->columnWidthVcl(c);
        QCOMPARE(sum + 10 * StringGrid::LineWidth + 3, g->width());
        QCOMPARE(window->BojGrid->columnWidthVcl(0),
                 window->BojGrid->textWidth(QStringLiteral("Typ")) + 10);
        const int wide = window->Tabs->bar()->tabWidth();
        QCOMPARE(wide, window->Tabs->width() / 4 - 2);

        // Widening widens only the type column.
        const int before = g->columnWidthVcl(1);
        // Widening the window by 100 pixels adds all 100 to column 1, and band columns keep their
        // width.
        window->resize(800, 200);
        QCOMPARE(g->columnWidthVcl(1), before + 100);
        QCOMPARE(g->columnWidthVcl(2), band);
    }

    // A main window 765 wide at x 0 leaves room on the right, giving (765, 0). One ending at x
    // 1900 leaves no room for 545, so the window goes below it at y 540, right-aligned: 1900 - 545
    // = 1355. A main window filling the screen puts it at the screen's bottom right: (1375, 900).
    void placeBesideTheMainWindow() {
        const QRect screen(0, 0, 1920, 1080);
        const QSize own(545, 180);
        QCOMPARE(CatalogueWindow::PlaceBeside(QRect(0, 0, 765, 540), own, screen), QPoint(765, 0));
        QCOMPARE(CatalogueWindow::PlaceBeside(QRect(1200, 0, 700, 540), own, screen),
                 QPoint(1900 - 545, 540));
        QCOMPARE(CatalogueWindow::PlaceBeside(screen, own, screen), QPoint(1920 - 545, 1080 - 180));
    }

    // A stand-in for the main window: its terminal grid shows the catalogue window on "Don",
    // its attenuation list on "Ljuddämpare", and the focus stays where the user put it.
    void showingFromTheMainWindowKeepsTheFocus() {
        // The parent keeps newWindow from showing the window; only the grids' gridEnter handlers
        // show it.
        QWidget main;
        auto *lay = new QVBoxLayout(&main);
        // The room name field first: it has the focus when the window opens.
        auto *other = new QLineEdit(&main);
        auto *donData = new StringGrid(7, 3, 2, 0, &main);
        auto *dampning = new StringGrid(10, 5, 2, 0, &main);
        lay->addWidget(other);
        lay->addWidget(donData);
        lay->addWidget(dampning);
        other->setFocus();
        main.resize(765, 540);
        CatalogueWindow *cat = newWindow(&main);
        // The main window owns it from here.
        struct Release {
            std::unique_ptr<CatalogueWindow> &w;
            ~Release() { (void)w.release(); }
        } release{window};
        int enters = 0;
        // The catalogue window is the context object, so the connection ends when that window is
        // destroyed.
        connect(donData, &StringGrid::gridEnter, cat, [&] {
            ++enters;
            cat->showForTerminals(donData);
        });
        connect(dampning, &StringGrid::gridEnter, cat, [&] { cat->showForSilencers(dampning); });
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(QApplication::focusWidget(), other);
        QVERIFY(!cat->isVisible());

        // Focusing the terminal grid shows the window on "Don". The focus stays in the grid and
        // the main window stays active.
        donData->setFocus();
        QTest::qWait(100);
        QVERIFY(cat->isVisible());
        QCOMPARE(cat->Tabs->currentWidget(), cat->Don);
        QCOMPARE(QApplication::focusWidget(), donData);
        QCOMPARE(QApplication::activeWindow(), &main);
        // Once, or twice where the platform activated the new window and the focus came
        // back; then it rests.
        const int settled = enters;
        QVERIFY2(settled == 1 || settled == 2, QByteArray::number(settled));
        QTest::qWait(200);
        QCOMPARE(enters, settled);
        // On the screen (800 x 600 here: over the main window's bottom right corner).
        QVERIFY(main.screen()->availableGeometry().contains(cat->geometry()));

        // Moving to the attenuation grid switches to "Ljuddämpare" without another terminal enter.
        dampning->setFocus();
        QTest::qWait(100);
        QCOMPARE(cat->Tabs->currentWidget(), cat->LjudDampare);
        QCOMPARE(QApplication::focusWidget(), dampning);
        QCOMPARE(enters, settled);

        // Leaving "Indata" closes it.
        cat->closeWindow();
        QVERIFY(!cat->isVisible());
    }

  private:
    // Red marks an empty or refused length or count; no message is shown for it.
    static bool IsRedEdit(const QWidget *w) { return EditColorOf(w) == EditColor::Red; }
};

// Builds the application object the widgets need, then runs each private slot between init and
// cleanup.
QTEST_MAIN(CatalogueWindowTest)
#include "catalogue_window_test.moc"
