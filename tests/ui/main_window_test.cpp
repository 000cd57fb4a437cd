// The main window on real project files in a temporary folder: opening, creating, the store
// rules on tab changes, "Spara som", "Radera Fil", closing, start-up, companion programs.

#include "RoomFixtures.h"

#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"
#include "ui/AbsorptionPage.h"
#include "ui/AllmannaIndataPage.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/OvrigaBerakningarPage.h"
#include "ui/PlacementPicture.h"
#include "ui/SammanstallningPage.h"
#include "ui/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

// The shared worked example, with the names, dates and values these tests look for.
TGeneralData General(const std::string &anl1) {
    // Starts from the shared example and overrides fields the tests read back. FlaktDataGrid[7] =
    // "87" is what theDefaultFanChoiceKeepsTheStoredSpectrum expects to find still stored after
    // the fan choice is shown and the tab is left.
    TGeneralData g = ExampleGeneral();
    g.Anl1 = anl1;
    g.Anl2 = "Aggregat 1";
    g.Datum = "2024-01-01";
    g.RevDatum = "2024-02-02";
    g.LwTot = "90";
    g.FlaktDataGrid[7] = "87";
    return g;
}

// Takes the filled example room and gives the first attenuation row a name in column 1 and the
// digits 2 to 9 in columns 2 to 9. openingShowsTheLastRoomOnIndata finds "LD 100" at the grid's
// cell(1, 2) and the sum row's "2" at cell(2, 0).
TRoomData Room(const std::string &name) {
    TRoomData r = support::FilledExampleRoom(name);
    r.DampningsGrid[0][1] = "LD 100";
    // Column c gets the text of c itself, so columns 2..9 hold "2".."9".
    for (int c = 2; c < 10; ++c)
        r.DampningsGrid[0][c] = std::to_string(c);
    return r;
}

// Reads the file's raw bytes, so tests can compare whole records byte for byte rather than decoded
// fields.
QByteArray Bytes(const QString &file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Record 0 of a project file holds the general data. It is decoded straight from disk so that
// assertions see what was written, not what the window shows.
TGeneralData StoredGeneral(const QString &file) {
    return DecodeGeneral(projectfile::ReadRecord(P(file), 0));
}

} // namespace

// Each private slot is one test, and QtTest runs init before it and cleanup after it, so every
// test gets a freshly set-up fixture. The fixture supplies the window as form, the scripted
// dialogs, the folder dir, the path and open helpers, and the started and opened lists checked
// below.
class MainWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

  private slots:
    // Runs before every test slot; cleanup runs after every test slot.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Seven rooms are written so that opening can be seen to land on the last one: Nummer 7,
    // stepper maximum 7 and the name "Rum 7".
    void openingShowsTheLastRoomOnIndata() {
        std::vector<TRoomData> rooms;
        for (int i = 1; i <= 7; ++i)
            rooms.push_back(Room("Rum " + std::to_string(i)));
        WriteProject(path("Hus.adi"), General("Kv. Lärkan"), rooms);
        open(path("Hus.adi"));

        // Both the window's own notion of the tab and the tab widget's index must agree on Indata.
        QCOMPARE(form->currentTab(), MainWindow::TabIndata);
        QCOMPARE(form->widget<QTabWidget>("Tabs")->currentIndex(), int(MainWindow::TabIndata));
        QCOMPARE(form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("7"));
        QCOMPARE(form->widget<UpDown>("RoomStepper")->maximum(), 7);
        QCOMPARE(form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("Rum 7"));
        QCOMPARE(form->widget<QLineEdit>("Anl1")->text(), QStringLiteral("Kv. Lärkan"));
        QCOMPARE(form->widget<StringGrid>("DampningsGrid")->cell(1, 2), std::string("LD 100"));
        // Right after a load the attenuation grid has 5 rows. Compare this with the 52 rows seen
        // after a store in leavingIndataStoresTheRoomAndStampsTheRevisionDate.
        QCOMPARE(form->widget<StringGrid>("DampningsGrid")->grid().rowCount(), 5);
        // The attenuation list's sum row follows the loaded room.
        QCOMPARE(form->widget<StringGrid>("DampningsGrid")->cell(2, 0), std::string("2"));
        // The room panel and "Spara som" are enabled once a project is valid;
        // refusedFilesLeaveNoProjectAndAreNotWritten checks the opposite.
        QVERIFY(form->widget<QGroupBox>("RoomPanel")->isEnabled());
        QVERIFY(form->widget<QPushButton>("SaveAsButton")->isEnabled());
        // The label shows the project path without its ".adi" extension.
        QCOMPARE(form->widget<QLabel>("VisaFilNamn")->text(), path("Hus"));
        // Filling the widgets from the file must not count as an edit.
        QVERIFY(!form->state().DataChanged);
        // The open dialog started in the program folder: no project was open.
        QCOMPARE(dialogs->fileRequests.first().startFolder, dir->path());
        QCOMPARE(dialogs->fileRequests.first().title, QStringLiteral("Öppna"));
    }

    void startingWithAnArgumentOpensThatProject() {
        WriteProject(path("Ett.adi"), General("Ett rum"), {Room("Enda rummet")});
        // The fixture's window is destroyed so that makeWindow can build a new one that receives
        // command-line arguments.
        form.reset();
        // The first activation opens it.
        makeWindow(WithArguments({path("Ett.adi")}));
        // OpenAtStart is cleared once the first activation has opened the argument.
        QVERIFY(!form->OpenAtStart);
        QCOMPARE(form->currentTab(), MainWindow::TabIndata);
        QCOMPARE(form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("1"));
        QCOMPARE(form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("Enda rummet"));

        // A name that does not exist creates that project.
        form.reset();
        // A name with another extension that does not exist becomes Ny.adi, which is created on
        // disk and marked as a new, valid project.
        makeWindow(WithArguments({path("Ny.xyz")}));
        QVERIFY(QFile::exists(path("Ny.adi")));
        QVERIFY(form->state().FileValid);
        QVERIFY(form->state().NewProject);
    }

    // Gammal.adi is opened first so that plant texts are on screen. Opening the new name Hus.txt
    // then creates Hus.adi, carrying over the shown Anl1 and stamping today's date.
    void aNewNameCreatesTwoRecordsWithTodayAndTheShownPlantTexts() {
        WriteProject(path("Gammal.adi"), General("Kv. Gamla"), {Room("R1")});
        open(path("Gammal.adi"));
        open(path("Hus.txt"));

        const QString hus = path("Hus.adi");
        QVERIFY(QFile::exists(hus));
        // Two records: record 0 for the general data and record 1 for the single empty room.
        QCOMPARE(QFileInfo(hus).size(), qint64(2 * ProjectRecordSize));
        const TGeneralData g = StoredGeneral(hus);
        QCOMPARE(g.Version, std::string("1"));
        QCOMPARE(g.Datum, std::string(Today));
        QCOMPARE(g.Anl1, std::string("Kv. Gamla"));
        QCOMPARE(g.Signatur, std::string("AB"));
        QCOMPARE(form->widget<QLineEdit>("Datum")->text(), QString::fromLatin1(Today));
        // A new project has no revision date; only a store to a project that existed before it was
        // opened sets one.
        QCOMPARE(form->widget<QLineEdit>("RevDatum")->text(), QString());
        QCOMPARE(form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("1"));
        QCOMPARE(form->widget<QLineEdit>("RumsNrNamn")->text(), QString());
        QVERIFY(form->state().NewProject);
        QCOMPARE(form->widget<QLabel>("VisaFilNamn")->text(), path("Hus"));
        // The new room holds the reset fields.
        const TRoomData r = StoredRoom(hus, 1);
        QCOMPARE(r.RumTypRadioGroup, 3);
        QCOMPARE(r.MaxLjudLevel, std::string("35"));
        QCOMPARE(r.AntalDon, std::string("1"));
    }

    // The edit sets DataChanged. Leaving Indata writes only the shown room (2) and stamps RevDatum
    // with today both on disk and in the field.
    void leavingIndataStoresTheRoomAndStampsTheRevisionDate() {
        WriteProject(path("Hus.adi"), General("Kv. Lärkan"), {Room("R1"), Room("R2")});
        open(path("Hus.adi"));
        form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("R2 ändrad"));
        QVERIFY(form->state().DataChanged);
        form->selectTab(MainWindow::TabFilhantering);

        QCOMPARE(StoredRoom(path("Hus.adi"), 2).RumsNrNamn, std::string("R2 ändrad"));
        QCOMPARE(StoredRoom(path("Hus.adi"), 1).RumsNrNamn, std::string("R1"));
        QCOMPARE(StoredGeneral(path("Hus.adi")).RevDatum, std::string(Today));
        QCOMPARE(form->widget<QLineEdit>("RevDatum")->text(), QString::fromLatin1(Today));
        // After the store both flags are cleared; DataSaved stays false even though the room was
        // written.
        QVERIFY(!form->state().DataChanged);
        QVERIFY(!form->state().DataSaved);
        // The stored room keeps its 50 rows in the grid until the next load.
        QCOMPARE(form->widget<StringGrid>("DampningsGrid")->grid().rowCount(), 52);

        // A general edit is stored when "Allmänna Indata" is left.
        form->selectTab(MainWindow::TabAllmIndata);
        form->widget<QLineEdit>("Anl2")->setText(QStringLiteral("Nytt aggregat"));
        form->selectTab(MainWindow::TabFilhantering);
        QCOMPARE(StoredGeneral(path("Hus.adi")).Anl2, std::string("Nytt aggregat"));
    }

    // keyClicks after selectAll replaces the text the way a user would type it, rather than
    // through setText, and the typed date must reach record 0 unchanged.
    void aTypedCreationDateIsStored() {
        WriteProject(path("Hus.adi"), General("Kv. Lärkan"), {Room("R1")});
        open(path("Hus.adi"));
        form->selectTab(MainWindow::TabAllmIndata);
        form->widget<QLineEdit>("Datum")->selectAll();
        QTest::keyClicks(form->widget<QLineEdit>("Datum"), "2024-01-05");
        form->selectTab(MainWindow::TabFilhantering);
        QCOMPARE(StoredGeneral(path("Hus.adi")).Datum, std::string("2024-01-05"));
    }

    // A machine without a locale (C/POSIX, as ctest runs the tests): dates go into the
    // project as yyyy-MM-dd and numbers keep the decimal comma of the users' files.
    void aMachineWithoutALocaleWritesIsoDatesAndKeepsTheDecimalComma() {
        // Only meaningful when the process locale is C. Any other system language skips the test.
        if (QLocale::system().language() != QLocale::C)
            QSKIP("needs the C locale (LC_ALL=C.UTF-8)");
        // OnThisMachine builds the window from the machine's own settings; DecimalPoint false
        // means numbers are written with a comma.
        makeWindow(OnThisMachine());
        QVERIFY(!form->DecimalPoint);
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

        // A new project is created with today's date as yyyy-MM-dd, both in the field and in
        // record 0.
        open(path("Ny.adi"));
        QCOMPARE(form->widget<QLineEdit>("Datum")->text(), today);
        QCOMPARE(StoredGeneral(path("Ny.adi")).Datum, today.toStdString());

        // With width 4 and height 3 set, typing "2,5" into Langd and moving focus away must keep
        // the comma text and still give Sabine a value, which shows the comma is read as a decimal
        // separator.
        form->widget<QLineEdit>("Bredd")->setText(QStringLiteral("4"));
        form->widget<QLineEdit>("Hojd")->setText(QStringLiteral("3"));
        auto *langd = form->widget<QLineEdit>("Langd");
        langd->setFocus();
        langd->selectAll();
        QTest::keyClicks(langd, QStringLiteral("2,5"));
        form->widget<QLineEdit>("Bredd")->setFocus(); // leaving the field
        QCOMPARE(langd->text(), QStringLiteral("2,5"));
        QVERIFY(!form->widget<QLineEdit>("Sabine")->text().isEmpty());

        // The revision date of a project that existed before it was opened.
        WriteProject(path("Hus.adi"), General("Kv"), {Room("R1")});
        open(path("Hus.adi"));
        form->widget<QLineEdit>("Utrymme")->setText(QStringLiteral("Förråd"));
        form->selectTab(MainWindow::TabFilhantering);
        QCOMPARE(StoredGeneral(path("Hus.adi")).RevDatum, today.toStdString());
    }

    // record0 is captured right after creation. After a room edit and a tab change it must be
    // byte-identical, proving that a new project's store writes record 1 only.
    void aNewProjectStoresTheRoomOnly() {
        open(path("Ny.adi"));
        const QByteArray record0 = Bytes(path("Ny.adi")).left(int(ProjectRecordSize));
        form->selectTab(MainWindow::TabIndata);
        form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("Första"));
        form->selectTab(MainWindow::TabFilhantering);
        QCOMPARE(StoredRoom(path("Ny.adi"), 1).RumsNrNamn, std::string("Första"));
        QCOMPARE(Bytes(path("Ny.adi")).left(int(ProjectRecordSize)), record0);
        QCOMPARE(form->widget<QLineEdit>("RevDatum")->text(), QString());
    }

    // A stored FanRadioGroup of -1 is shown as choice 0, yet LwTot "90", the grid's "80" and the
    // stored FlaktDataGrid[7] "87" must all survive showing the page and storing.
    void theDefaultFanChoiceKeepsTheStoredSpectrum() {
        TGeneralData g = General("Kv");
        g.FanRadioGroup = -1;
        WriteProject(path("Hus.adi"), g, {Room("R1")});
        open(path("Hus.adi"));
        form->selectTab(MainWindow::TabAllmIndata);
        QCOMPARE(form->widget<RadioGroup>("FanRadioGroup")->itemIndex(), 0);
        QCOMPARE(form->widget<QLineEdit>("LwTot")->text(), QStringLiteral("90"));
        QCOMPARE(form->widget<StringGrid>("FlaktDataGrid")->cell(0, 1), std::string("80"));
        form->selectTab(MainWindow::TabFilhantering);
        QCOMPARE(StoredGeneral(path("Hus.adi")).FlaktDataGrid[7], std::string("87"));

        // With no fan data at all, the choice still marks the missing flow and total.
        form.reset();
        // A window with no project has no fan data; choice 0 still marks Luftflow and LwTot as
        // missing (IsRed).
        makeWindow();
        form->selectTab(MainWindow::TabAllmIndata);
        QCOMPARE(form->widget<RadioGroup>("FanRadioGroup")->itemIndex(), 0);
        QVERIFY(IsRed(form->widget<QLineEdit>("Luftflow")));
        QVERIFY(IsRed(form->widget<QLineEdit>("LwTot")));
    }

    // System -1 makes the general check fail and an empty room name makes the room check fail.
    // Each retry of Sammanstallning moves to the first failing tab: general data first, then
    // Indata, and only with both fixed does it stay.
    void sammanstallningShowsTheTabWithMissingInput() {
        TGeneralData g = General("Kv");
        g.System = -1;
        WriteProject(path("Hus.adi"), g, {Room("")});
        open(path("Hus.adi"));
        form->selectTab(MainWindow::TabSammanstallning);
        // Both checks fail: the user ends on the general data.
        QCOMPARE(form->currentTab(), MainWindow::TabAllmIndata);
        QCOMPARE(form->widget<QTabWidget>("Tabs")->currentIndex(), int(MainWindow::TabAllmIndata));
        QVERIFY(form->state().RoomInputError);
        QVERIFY(form->state().GeneralInputError);
        // The room name field is marked even though the user ends on the general tab.
        QVERIFY(IsRed(form->widget<QLineEdit>("RumsNrNamn")));

        form->widget<RadioGroup>("System")->setItemIndex(0);
        form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(form->currentTab(), MainWindow::TabIndata);
        QVERIFY(!form->state().GeneralInputError);

        form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("101"));
        form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(form->currentTab(), MainWindow::TabSammanstallning);
        QVERIFY(!form->state().RoomInputError);
    }

    // Sammanstallning, Ovrigt and Absorption pages are created lazily. Loading a project and
    // stepping to room 2 builds none of them, yet the first show of the summary must reflect room
    // 2.
    void pagesAreBuiltOnFirstShowWithTheProjectsState() {
        // Start-up builds only the pages the project load fills.
        const auto built = [this] {
            return QList<bool>{form->findChild<SammanstallningPage *>() != nullptr,
                               form->findChild<OvrigaBerakningarPage *>() != nullptr,
                               form->findChild<AbsorptionPage *>() != nullptr};
        };
        QCOMPARE(built(), (QList<bool>{false, false, false}));
        WriteProject(path("Hus.adi"), General("Kv"), {Room("R1"), Room("R2"), Room("R3")});
        open(path("Hus.adi"));
        // Stepping happens before the summary page exists. The page must read the current room
        // when it is built and cannot rely on having seen the step.
        form->session().StepTo(2);
        QCOMPARE(built(), (QList<bool>{false, false, false}));

        form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(form->currentTab(), MainWindow::TabSammanstallning);
        QCOMPARE(built(), (QList<bool>{true, false, false}));
        auto *lopNr = form->findChild<QLineEdit *>("LopNr");
        QVERIFY(lopNr->isVisible());
        QCOMPARE(lopNr->text(), QStringLiteral("2"));
        QCOMPARE(form->findChild<QLineEdit *>("RumsNamnSammanst")->text(), QStringLiteral("R2"));
        QCOMPARE(form->findChild<StringGrid *>("SammanIndatGrid")->cell(0, 1), std::string("R2"));
        QVERIFY(form->findChild<QToolButton *>("SummaryStepperUp")->isEnabled());
        // The page takes part from then on: a step shows the next room's summary.
        form->findChild<QToolButton *>("SummaryStepperUp")->click();
        QCOMPARE(lopNr->text(), QStringLiteral("3"));
        QCOMPARE(form->findChild<StringGrid *>("SammanIndatGrid")->cell(0, 1), std::string("R3"));

        // Ovrigt is visited before Absorption, so afterwards all three pages exist.
        form->selectTab(MainWindow::TabOvrigt);
        form->selectTab(MainWindow::TabAbsorption);
        QCOMPARE(built(), (QList<bool>{true, true, true}));
        QVERIFY(form->findChild<StringGrid *>("YtGrid")->isVisible());
    }

    // PageDown in a focused line edit first stores the edited room 3 to disk and then shows room
    // 2. Two PageUps return to room 3 and stop there, and the reload shows the stored edit.
    void pageDownStoresTheRoomAndStepsToThePreviousOne() {
        WriteProject(path("Hus.adi"), General("Kv"), {Room("R1"), Room("R2"), Room("R3")});
        open(path("Hus.adi"));
        form->widget<QLineEdit>("RumsNrNamn")->setFocus();
        form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("R3 ändrad"));
        QTest::keyClick(form->widget<QLineEdit>("RumsNrNamn"), Qt::Key_PageDown);
        QCOMPARE(form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("2"));
        QCOMPARE(form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("R2"));
        QCOMPARE(StoredRoom(path("Hus.adi"), 3).RumsNrNamn, std::string("R3 ändrad"));
        QTest::keyClick(form->widget<QLineEdit>("RumsNrNamn"), Qt::Key_PageUp);
        QTest::keyClick(form->widget<QLineEdit>("RumsNrNamn"),
                        Qt::Key_PageUp); // stays at the last room
        QCOMPARE(form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("3"));
        QCOMPARE(form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("R3 ändrad"));
        // A focused spin edit leaves the key to the step: the next room keeps its level.
        form->widget<SpinEdit>("MaxLjudLevel")->setFocus();
        QTest::keyClick(form->widget<SpinEdit>("MaxLjudLevel"), Qt::Key_PageDown);
        QCOMPARE(form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("2"));
        QCOMPARE(form->widget<SpinEdit>("MaxLjudLevel")->text(), QStringLiteral("35"));
    }

    // Growing the window by 100 px must give all of it to the filling columns: the DonDataGrid's
    // first two columns share the 100, and the DampningsGrid's column 1 takes it alone, while
    // every other column keeps its width.
    void widerWindowWidensOnlyTheFillingColumns() {
        form->selectTab(MainWindow::TabIndata);
        form->resize(900, 600);
        // Events are processed so that the layout and column resizing have run before the widths
        // are read.
        QApplication::processEvents();
        auto widths = [](StringGrid *g) {
            std::vector<int> w;
            for (int c = 0; c < g->colCount(); ++c)
                w.push_back(g->columnWidthVcl(c));
            return w;
        };
        const auto don = widths(form->widget<StringGrid>("DonDataGrid"));
        const auto damp = widths(form->widget<StringGrid>("DampningsGrid"));
        form->resize(1000, 600);
        QApplication::processEvents();
        const auto don2 = widths(form->widget<StringGrid>("DonDataGrid"));
        const auto damp2 = widths(form->widget<StringGrid>("DampningsGrid"));
        QCOMPARE(don2[0] + don2[1], don[0] + don[1] + 100);
        QCOMPARE(damp2[1], damp[1] + 100);
        for (int c = 2; c < 7; ++c)
            QCOMPARE(don2[c], don[c]);
        for (int c : {0, 2, 3, 4, 5, 6, 7, 8, 9})
            QCOMPARE(damp2[c], damp[c]);
    }

    void cancellingTheOpenDialogReloadsTheShownRoom() {
        WriteProject(path("Hus.adi"), General("Kv"), {Room("R1")});
        open(path("Hus.adi"));
        // Another program changes the room in the file meanwhile.
        TRoomData other = Room("Från filen");
        // Record 1 is read, re-encoded with another room and written back behind the window's
        // back, leaving the rest of the file untouched.
        RecordBytes rec = projectfile::ReadRecord(P(path("Hus.adi")), 1);
        EncodeRoom(other, rec);
        projectfile::WriteRecord(P(path("Hus.adi")), 1, rec);

        open(QString());
        // The dialog returns no name, so the window reloads the shown room from disk and reports a
        // clean, still valid project.
        QCOMPARE(form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("Från filen"));
        QVERIFY(!form->state().DataChanged);
        QVERIFY(!form->state().DataSaved);
        QVERIFY(form->state().FileValid);
    }

    // Three refused inputs: a version-2 general record followed by a zeroed room, which gives a
    // specific message; an empty file; and a version-2 record followed by 100 bytes that do not
    // make a whole record. An empty message means only that some dialog must appear.
    void refusedFilesLeaveNoProjectAndAreNotWritten_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        TGeneralData g2 = General("Kv");
        g2.Version = "2";
        RecordBytes rec{};
        EncodeGeneral(g2, rec);
        // Copies the encoded record into a QByteArray so that it can be concatenated into file
        // content.
        QByteArray v2(reinterpret_cast<const char *>(rec.data()), int(rec.size()));
        QByteArray room(int(ProjectRecordSize), '\0');
        QTest::newRow("version 2") << (v2 + room)
                                   << QStringLiteral("Filen är skapad av programversion 2.x. "
                                                     "Konvertering till denna programversion ");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("part of a record") << (v2 + QByteArray(100, 'x')) << QString();
    }
    void refusedFilesLeaveNoProjectAndAreNotWritten() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        WriteProject(path("Bra.adi"), General("Kv. Bra"), {Room("R1")});
        // A valid project is opened first, so the test also checks that refusing Fel.adi drops it
        // and never writes to Bra.adi.
        open(path("Bra.adi"));
        QFile f(path("Fel.adi"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        // The dialog count is taken before opening, so a larger count afterwards proves a message
        // was shown.
        const int shownBefore = dialogs->shown.size();
        open(path("Fel.adi"));
        // The refused file must keep its exact bytes; opening must not repair or rewrite it.
        QCOMPARE(Bytes(path("Fel.adi")), content);
        QVERIFY(dialogs->shown.size() > shownBefore);
        if (!message.isEmpty())
            QVERIFY(dialogs->lastText().startsWith(message));
        QVERIFY(form->state().ProjectPath.empty());
        QVERIFY(!form->state().FileValid);
        QVERIFY(!form->widget<QGroupBox>("RoomPanel")->isEnabled());
        QVERIFY(!form->widget<QPushButton>("SaveAsButton")->isEnabled());
        QCOMPARE(form->widget<QLabel>("VisaFilNamn")->text(), QString());
        // Leaving the tab stores nothing anywhere.
        form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("skrivet"));
        form->selectTab(MainWindow::TabFilhantering);
        QCOMPARE(Bytes(path("Fel.adi")), content);
        QCOMPARE(StoredRoom(path("Bra.adi"), 1).RumsNrNamn, std::string("R1"));
    }

    // saveNames and answers queue what the scripted save dialog and question return, one entry per
    // click, in order.
    void sparaSomCopiesEveryRecordAndAsksBeforeReplacingAnotherProject() {
        WriteProject(path("Hus.adi"), General("Kv"), {Room("R1"), Room("R2"), Room("R3")});
        WriteProject(path("Annan.adi"), General("Annan"), {Room("A1")});
        const QByteArray annan = Bytes(path("Annan.adi"));
        open(path("Hus.adi"));

        // The own name: nothing happens but the message.
        dialogs->saveNames << path("Hus.adi");
        // Saving under the project's own name changes nothing and only shows the message.
        form->filhanteringPage()->SaveAsButtonClick();
        QCOMPARE(dialogs->lastText(), QStringLiteral("Data är redan sparade under detta filnamn"));

        // Another existing project, typed without extension: asked, No keeps it.
        dialogs->saveNames << path("Annan");
        dialogs->answers << Answer::No;
        form->filhanteringPage()->SaveAsButtonClick();
        QVERIFY(dialogs->shown.last().kind == QLatin1String("question"));
        QCOMPARE(Bytes(path("Annan.adi")), annan);
        QCOMPARE(form->widget<QLabel>("VisaFilNamn")->text(), path("Hus"));

        dialogs->saveNames << path("Kopia.adi");
        // A fresh name gets a byte-for-byte copy of Hus.adi. The label and OpenDialogFileName
        // switch to the copy, and the next store goes to Kopia.adi, leaving Hus.adi's room 3 as
        // "R3".
        form->filhanteringPage()->SaveAsButtonClick();
        QCOMPARE(Bytes(path("Kopia.adi")), Bytes(path("Hus.adi")));
        QCOMPARE(form->widget<QLabel>("VisaFilNamn")->text(), path("Kopia"));
        QCOMPARE(form->filhanteringPage()->OpenDialogFileName, path("Kopia.adi"));
        // The work continues on the copy.
        form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("R3 i kopian"));
        form->selectTab(MainWindow::TabFilhantering);
        QCOMPARE(StoredRoom(path("Kopia.adi"), 3).RumsNrNamn, std::string("R3 i kopian"));
        QCOMPARE(StoredRoom(path("Hus.adi"), 3).RumsNrNamn, std::string("R3"));
    }

    // NyttRum inserts a room after R1 and the name is edited. "Spara som" from the menu stores
    // that shown room before copying, so both files list R1, Ny, R2, R3.
    void sparaSomFromTheMenuOnIndataCopiesTheShownRoomToo() {
        WriteProject(path("Hus.adi"), General("Kv"), {Room("R1"), Room("R2"), Room("R3")});
        open(path("Hus.adi"));
        form->session().StepTo(1);
        // The inserted room holds a copy of R2 in the file until it is first stored.
        form->widget<QPushButton>("NyttRumButton")->click();
        form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("Ny"));
        dialogs->saveNames << path("Kopia.adi");
        form->widget<QAction>("SparaSomMenu")->trigger();
        const auto names = Names({"R1", "Ny", "R2", "R3"});
        QCOMPARE(StoredNames(path("Hus.adi")), names);
        QCOMPARE(StoredNames(path("Kopia.adi")), names);
    }

    void raderaFilRemovesTheProjectWithItsCompanionFiles() {
        WriteProject(path("Hus.adi"), General("Kv. Hus"), {Room("R1")});
        // Companion files are created empty. Only the same base name with am1 and am2 extensions
        // is expected to be deleted; Husby.adi and Hus.txt must survive.
        for (const char *n : {"Hus.am1", "Hus.am2", "Husby.adi", "Hus.txt"}) {
            QFile f(path(QString::fromLatin1(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        open(path("Hus.adi"));

        // First attempt: the dialog titled "Radera" requires an existing file, and the answer No
        // keeps Hus.adi.
        dialogs->openNames << path("Hus.adi");
        dialogs->answers << Answer::No;
        form->filhanteringPage()->RaderaFilButtonClick();
        QVERIFY(QFile::exists(path("Hus.adi")));
        QCOMPARE(dialogs->fileRequests.last().title, QStringLiteral("Radera"));
        QVERIFY(dialogs->fileRequests.last().mustExist);

        dialogs->openNames << path("Hus.adi");
        dialogs->answers << Answer::Yes;
        // Second attempt, answered Yes, after the "Radera <path>?" question. The project and its
        // companions go, the state is cleared, and the label shows "...", while the fields still
        // show the deleted project's data.
        form->filhanteringPage()->RaderaFilButtonClick();
        QCOMPARE(dialogs->shown.last().text, QStringLiteral("Radera %1?").arg(path("Hus.adi")));
        for (const char *n : {"Hus.adi", "Hus.am1", "Hus.am2"})
            QVERIFY2(!QFile::exists(path(QString::fromLatin1(n))), n);
        QVERIFY(QFile::exists(path("Husby.adi")));
        QVERIFY(QFile::exists(path("Hus.txt")));
        QVERIFY(form->state().ProjectPath.empty());
        QVERIFY(!form->state().FileValid);
        QCOMPARE(form->widget<QLabel>("VisaFilNamn")->text(), QStringLiteral("..."));
        QCOMPARE(form->widget<QLineEdit>("Anl1")->text(), QStringLiteral("Kv. Hus"));
        // Nothing is written back to the deleted project when the tab is left.
        form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("x"));
        // With no project path left, leaving the tab must not recreate Hus.adi.
        form->selectTab(MainWindow::TabFilhantering);
        QVERIFY(!QFile::exists(path("Hus.adi")));
    }

    void answeringNoToAvslutaKeepsUnsavedEdits() {
        WriteProject(path("Hus.adi"), General("Kv"), {Room("R1")});
        open(path("Hus.adi"));
        form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("Ej sparad"));

        dialogs->answers << Answer::No;
        // close() returns false when the question is answered No: the window stays visible with
        // the unsaved edit, DataChanged stays set and the file keeps "R1".
        QVERIFY(!form->close());
        QCOMPARE(dialogs->shown.last().text, QStringLiteral("Avsluta programmet?"));
        QVERIFY(form->isVisible());
        QCOMPARE(form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("Ej sparad"));
        QVERIFY(form->state().DataChanged);
        QCOMPARE(StoredRoom(path("Hus.adi"), 1).RumsNrNamn, std::string("R1"));

        // Yes stores the shown room, without a revision date.
        const std::string rev = StoredGeneral(path("Hus.adi")).RevDatum;
        dialogs->answers << Answer::Yes;
        QVERIFY(form->close());
        QCOMPARE(StoredRoom(path("Hus.adi"), 1).RumsNrNamn, std::string("Ej sparad"));
        QCOMPARE(StoredGeneral(path("Hus.adi")).RevDatum, rev);
    }

    void companionProgramsAndTheManual() {
        // No TEMBRIX file exists in the folder, so the material button shows the failure message
        // and nothing is started.
        form->filhanteringPage()->MaterialButtonClick();
        QCOMPARE(dialogs->lastText(),
                 QStringLiteral("Misslyckades med att starta TEMBRIX.EXE. \nFinns programmet i "
                                "samma bibliotek som AURELIX?"));
        QVERIFY(started.isEmpty());

        // An empty file named Rendovax is given owner execute permission. The conversion button
        // then starts it (recorded in started) without showing any dialog.
        QFile exe(path("Rendovax"));
        QVERIFY(exe.open(QIODevice::WriteOnly));
        exe.close();
        exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const int shown = dialogs->shown.size();
        form->filhanteringPage()->KonverteringButtonClick();
        QCOMPARE(started, QStringList{path("Rendovax")});
        QCOMPARE(dialogs->shown.size(), shown);

        const int beeps = dialogs->beeps;
        // Without Manualer/Aurelix.pdf the manual action shows a message and beeps once. After the
        // file is created, it is handed to opened instead.
        form->ManualActionClick();
        QCOMPARE(dialogs->lastText(), QStringLiteral("Hittar ej manual"));
        QCOMPARE(dialogs->beeps, beeps + 1);
        QDir(dir->path()).mkdir(QStringLiteral("Manualer"));
        QFile pdf(path("Manualer/Aurelix.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        form->ManualActionClick();
        QCOMPARE(opened, QStringList{path("Manualer/Aurelix.pdf")});
    }

    void toolkitButtonsAreSwedish() {
        // PrepareApplication must give the standard message box buttons Swedish texts; the '&'
        // mnemonic markers are stripped before comparing.
        PrepareApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Nej"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Avbryt"));
    }

    // Checks the caption, fixed header texts, the AMCAGrid value at cell(7, 1), and hidden columns
    // in three grids.
    void captionAndFixedTexts() {
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("AURELIX Ljudberäkningsprogram. Version 1,15"));
        QCOMPARE(form->widget<StringGrid>("KorrektionGrid")->cell(0, 2),
                 std::string("Korr. om ej dB(A)"));
        QCOMPARE(form->widget<StringGrid>("AMCAGrid")->cell(7, 1), std::string("-12"));
        QCOMPARE(form->widget<StringGrid>("AvstGrid")->cell(0, 5), std::string("Resultat dB"));
        QVERIFY(form->widget<StringGrid>("RwGrid")->isColumnHidden(9));
        QVERIFY(form->widget<StringGrid>("AbsorpGrid")->isColumnHidden(1));
        QVERIFY(form->widget<StringGrid>("SammanIndatGrid")->isColumnHidden(1));
        // Fixed cells are not editable; data cells are, through the one model.
        auto *model = form->widget<StringGrid>("DonDataGrid")->gridModel();
        QVERIFY(!(model->flags(model->index(0, 2)) & Qt::ItemIsEditable));
        QVERIFY(model->setData(model->index(2, 2), QStringLiteral("33"), Qt::EditRole));
        QCOMPARE(form->widget<StringGrid>("DonDataGrid")->cell(2, 2), std::string("33"));
        QVERIFY(form->state().DataChanged);
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
