// Moving between rooms in the window on real project files: deleting and inserting rooms
// with their record moves, the room search by number and by name, "Sök fel", and that the
// shown room's edits survive every command that shows another room.

#include "RoomFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

// Makes one filled example room per name, in the given order. The room at index i becomes room
// number i + 1 in the project, as the tests below rely on.
std::vector<TRoomData> Rooms(const std::vector<std::string> &names) {
    std::vector<TRoomData> rooms;
    for (const std::string &n : names)
        rooms.push_back(FilledExampleRoom(n));
    return rooms;
}

// Five complete rooms named "Rum 1" to "Rum 5", so each room's number can be read from its name.
std::vector<TRoomData> FiveRooms() {
    return Rooms({"Rum 1", "Rum 2", "Rum 3", "Rum 4", "Rum 5"});
}

// Copies record n of the project file into a QByteArray, so a record can be compared byte for byte
// before and after a command. Record 0 is the general record.
QByteArray RecordBytesOf(const QString &file, int n) {
    const RecordBytes r = projectfile::ReadRecord(P(file), n);
    return QByteArray(reinterpret_cast<const char *>(r.data()), int(r.size()));
}

} // namespace

class RoomNavigationTest : public QObject {
    Q_OBJECT
    WindowFixture w;

    // The project file that openProject writes and opens, in the fixture's temporary directory.
    QString hus() const { return w.path("Hus.adi"); }

  private slots:
    // Runs before and after each test function, so each test gets a new window and temporary
    // directory.
    void init() { w.setUp(); }
    void cleanup() { w.tearDown(); }

    // Looking at rooms is no edit: stepping through them and "Sök fel" passing them store
    // nothing, so neither the rooms nor the revision date change.
    void lookingAtRoomsLeavesTheFileAsItWas() {
        // Datum and RevDatum are fixed, so a store that refreshed the revision date would show up
        // in the RevDatum check at the end.
        TGeneralData g = ExampleGeneral();
        g.Datum = "2024-02-12";
        g.RevDatum = "2024-02-12";
        WriteProject(hus(), g, Rooms({"R1", "R2", "R3"}));
        w.open(hus());
        // The file is read only after room 1 is shown, so the bytes taken as "before" already
        // include anything that opening stored.
        w.form->session().StepTo(1);
        QFile file(hus());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(!w.form->state().DataChanged);

        for (int n = 2; n <= 3; ++n) {
            // The stepper's request is emitted directly, as a click on the up arrow would emit it,
            // which steps to rooms 2 and 3.
            emit w.widget<UpDown>("RoomStepper")->stepRequested(1);
            QCOMPARE(w.widget<QLineEdit>("Nummer")->text(), QString::number(n));
            QVERIFY(!w.form->state().DataChanged);
        }
        w.widget<QPushButton>("SoekFelButton")->click();
        QVERIFY(!w.form->state().RoomInputError);
        QVERIFY(!w.form->state().DataChanged);
        w.form->selectTab(MainWindow::TabFilhantering);
        // The window asks before closing, and this queued Yes lets close return true.
        w.dialogs->answers << Answer::Yes; // "Avsluta programmet?"
        QVERIFY(w.form->close());

        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(w.widget<QLineEdit>("RevDatum")->text(), QStringLiteral("2024-02-12"));

        // An edit still counts.
        w.makeWindow();
        w.open(hus());
        w.widget<QLineEdit>("Utrymme")->setText(QStringLiteral("Förråd"));
        QVERIFY(w.form->state().DataChanged);
        // The reopened window shows room 3 here, and stepping away from it stores its edit into
        // record 3.
        emit w.widget<UpDown>("RoomStepper")->stepRequested(-1);
        QCOMPARE(StoredRoom(hus(), 3).Utrymme, std::string("Förråd"));
    }

    void raderaRumMovesTheLaterRoomsDown_data() {
        // Columns: the room shown when deleting, the names left in the file, and the number and
        // name shown afterwards. Deleting the last room shows the new last room, 4.
        QTest::addColumn<int>("shown");
        QTest::addColumn<std::vector<std::string>>("left");
        QTest::addColumn<int>("shownAfter");
        QTest::addColumn<QString>("nameAfter");
        QTest::newRow("room 3 of 5")
            << 3 << Names({"Rum 1", "Rum 2", "Rum 4", "Rum 5"}) << 3 << QStringLiteral("Rum 4");
        QTest::newRow("room 5 of 5")
            << 5 << Names({"Rum 1", "Rum 2", "Rum 3", "Rum 4"}) << 4 << QStringLiteral("Rum 4");
    }
    void raderaRumMovesTheLaterRoomsDown() {
        QFETCH(int, shown);
        QFETCH(std::vector<std::string>, left);
        QFETCH(int, shownAfter);
        QFETCH(QString, nameAfter);
        w.openProject(FiveRooms(), shown);
        // The general record and room 5 are captured before the delete, to prove that the delete
        // rewrites neither of them.
        const QByteArray general = RecordBytesOf(hus(), 0);
        const QByteArray room5 = RecordBytesOf(hus(), 5);

        // A No to the question must leave all five rooms in the file.
        w.dialogs->answers << Answer::No;
        w.form->widget<QPushButton>("RaderaRumButton")->click();
        QCOMPARE(w.dialogs->lastText(), QStringLiteral("Skall visat rum raderas?"));
        QCOMPARE(StoredNames(hus()).size(), size_t(5));

        w.dialogs->answers << Answer::Yes;
        w.form->widget<QPushButton>("RaderaRumButton")->click();
        QCOMPARE(StoredNames(hus()), left);
        // Five records remain: the general record and four rooms.
        QCOMPARE(QFileInfo(hus()).size(), qint64(5 * ProjectRecordSize));
        QCOMPARE(RecordBytesOf(hus(), 0), general);
        // Only when a room before the last is deleted does room 5 still exist to move down into
        // record 4.
        if (shown < 5) // the last room moved down unchanged, byte for byte
            QCOMPARE(RecordBytesOf(hus(), 4), room5);
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QString::number(shownAfter));
        QCOMPARE(w.form->widget<QLineEdit>("RumsNrNamn")->text(), nameAfter);
        QCOMPARE(w.form->widget<UpDown>("RoomStepper")->maximum(), 4);
        QVERIFY(w.form->widget<QLineEdit>("RumsNrNamn")->hasFocus());
        // No temporary file is left beside the project and the catalogues its open made.
        QCOMPARE(QDir(w.dir->path()).entryList(QDir::Files).filter(QStringLiteral("Hus")),
                 QStringList({QStringLiteral("Hus.adi"), QStringLiteral("Hus.am1"),
                              QStringLiteral("Hus.am2")}));
    }

    void raderaRumWithNoRoomShownKeepsTheGeneralRecord() {
        // Deleting the only room leaves room number 0 shown and only the general record in the
        // file.
        w.openProject(Rooms({"Enda"}), 1);
        w.dialogs->answers << Answer::Yes;
        w.form->widget<QPushButton>("RaderaRumButton")->click();
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("0"));
        QCOMPARE(QFileInfo(hus()).size(), qint64(ProjectRecordSize));
        const QByteArray general = RecordBytesOf(hus(), 0);

        // Number 0 is the general record: nothing is asked and nothing goes.
        w.dialogs->answers << Answer::Yes;
        w.form->widget<QPushButton>("RaderaRumButton")->click();
        // The queued Yes is still there, which shows that no question was asked.
        QCOMPARE(w.dialogs->answers.size(), 1);
        QCOMPARE(RecordBytesOf(hus(), 0), general);
        QCOMPARE(QFileInfo(hus()).size(), qint64(ProjectRecordSize));
        // Leaving the tab stores no room over it either.
        w.form->selectTab(MainWindow::TabFilhantering);
        QCOMPARE(QFileInfo(hus()).size(), qint64(ProjectRecordSize));
        // The general record still decodes, with the Anl1 value the project was written with.
        QCOMPARE(DecodeGeneral(projectfile::ReadRecord(P(hus()), 0)).Anl1,
                 std::string("Kv. Exemplet"));
    }

    void nyttRumInsertsAfterTheShownRoom_data() {
        // recordsRightAfter counts the records right after the click. Inserting after room 2 of 5
        // gives 1 + 6 = 7, because the later rooms move up at once. Inserting after the last room
        // gives 1 + 5 = 6, so the new room is not in the file until it is first stored.
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("recordsRightAfter");
        QTest::addColumn<std::vector<std::string>>("afterStore");
        QTest::newRow("after room 2 of 5")
            << 2 << 7 << Names({"Rum 1", "Rum 2 ändrad", "Nytt", "Rum 3", "Rum 4", "Rum 5"});
        QTest::newRow("after the last room")
            << 5 << 6 << Names({"Rum 1", "Rum 2", "Rum 3", "Rum 4", "Rum 5 ändrad", "Nytt"});
    }
    void nyttRumInsertsAfterTheShownRoom() {
        QFETCH(int, shown);
        QFETCH(int, recordsRightAfter);
        QFETCH(std::vector<std::string>, afterStore);
        w.openProject(FiveRooms(), shown);
        // The shown room's name is edited first, to check that the click stores that edit before
        // the new room is shown.
        w.form->widget<QLineEdit>("RumsNrNamn")
            ->setText(w.form->widget<QLineEdit>("RumsNrNamn")->text() + QStringLiteral(" ändrad"));

        w.form->widget<QPushButton>("NyttRumButton")->click();
        QCOMPARE(projectfile::RecordCount(P(hus())), size_t(recordsRightAfter));
        QCOMPARE(StoredRoom(hus(), shown).RumsNrNamn, "Rum " + std::to_string(shown) + " ändrad");
        // The new room gets the number after the shown one, and the stepper allows six rooms.
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QString::number(shown + 1));
        QCOMPARE(w.form->widget<UpDown>("RoomStepper")->maximum(), 6);
        // The new room shows the default fields.
        QCOMPARE(w.form->widget<QLineEdit>("RumsNrNamn")->text(), QString());
        QCOMPARE(w.form->widget<QLineEdit>("Langd")->text(), QStringLiteral("0"));
        QCOMPARE(w.form->widget<RadioGroup>("RumTypRadioGroup")->itemIndex(), 3);
        // "Normalt" with its alpha, also when the room loaded under the new number was one.
        QCOMPARE(w.form->widget<QLineEdit>("Absorption")->text(), QStringLiteral("0,15"));
        QCOMPARE(w.form->widget<SpinEdit>("MaxLjudLevel")->text(), QStringLiteral("35"));
        QCOMPARE(w.form->widget<SpinEdit>("Distans")->text(), QStringLiteral("15"));
        QCOMPARE(w.form->widget<SpinEdit>("AntalDon")->text(), QStringLiteral("1"));
        QCOMPARE(w.form->widget<StringGrid>("DonDataGrid")->cell(2, 2), std::string());
        // The empty attenuation list sums to nothing, not to the list loaded before.
        for (int c = 2; c <= 9; ++c)
            QCOMPARE(w.form->widget<StringGrid>("DampningsGrid")->cell(c, 0), std::string("0"));
        QVERIFY(w.form->widget<QLineEdit>("RumsNrNamn")->hasFocus());

        // It is written at its first store.
        w.form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("Nytt"));
        // Leaving "Indata" is the first store, and it writes the new room at its own number.
        w.form->selectTab(MainWindow::TabFilhantering);
        QCOMPARE(StoredNames(hus()), afterStore);
    }

    void nyttRumIsRefusedWhileInputIsMissing() {
        auto rooms = FiveRooms();
        // Room 2 lacks Q, and it is the room shown, so creating a room must be refused.
        rooms[1].Q = "";
        w.openProject(rooms, 2);
        // Takes the whole file as it is before the click, to prove that the refusal writes
        // nothing.
        const QByteArray before = [&] {
            QFile f(hus());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        w.form->widget<QPushButton>("NyttRumButton")->click();
        QCOMPARE(
            w.dialogs->lastText(),
            QStringLiteral("Det finns fel i indata\nnytt rum skapas ej\nSe rödmarkerade fält"));
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("2"));
        QCOMPARE(w.form->widget<UpDown>("RoomStepper")->maximum(), 5);
        QVERIFY(IsRed(w.form->widget<QComboBox>("Q")));
        QFile f(hus());
        f.open(QIODevice::ReadOnly);
        QCOMPARE(f.readAll(), before);

        // The general data are checked first.
        w.form->widget<QLineEdit>("LjudKanalSystem")->clear();
        w.form->widget<QPushButton>("NyttRumButton")->click();
        QCOMPARE(w.dialogs->lastText(), QStringLiteral("Det finns fel i allmänna indata\nnytt "
                                                       "rum skapas ej\nSe rödmarkerade fält"));
        QVERIFY(IsRed(w.form->widget<QLineEdit>("LjudKanalSystem")));
    }

    void nameSearchWithSokStrangarOffersEveryMatch() {
        // Numbers are 1 "Kontor 12", 2 "Förråd", 3 "Storkontor" and 4 "Kontor".
        w.openProject(Rooms({"Kontor 12", "Förråd", "Storkontor", "Kontor"}), 2);
        // Each SearchStep handles one showing of the search dialog, in order. A step with no
        // result given is taken as accepted, as the flow below shows.
        w.searchSteps << SearchStep{[](RoomSearchDialog &d) {
            // The dialog starts with an empty number and "Sök strängar" ticked.
            QCOMPARE(d.windowTitle(), QStringLiteral("Sök rum"));
            QCOMPARE(d.StrackNr->currentText(), QString());
            QVERIFY(d.SoekStrangarCheckBox->isChecked());
            QVERIFY(!d.SoekStrangarCheckBox->isEnabled());
            d.RumsNamn->setEditText(QStringLiteral("kontor"));
            QVERIFY(d.SoekStrangarCheckBox->isEnabled());
        }};
        w.searchSteps << SearchStep{[](RoomSearchDialog &d) {
            // "kontor" matches regardless of case and anywhere in the name, so rooms 1, 3 and 4
            // are found. i == 0 ? 1 : i + 2 gives the numbers 1, 3 and 4.
            const QStringList names = {QStringLiteral("Kontor 12"), QStringLiteral("Storkontor"),
                                       QStringLiteral("Kontor")};
            QCOMPARE(d.RumsNamnFunnet->count(), 3);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(d.RumsNamnFunnet->itemText(i), names[i]);
                QCOMPARE(d.StrackNr->itemText(i), QString::number(i == 0 ? 1 : i + 2));
            }
            QVERIFY(RoomSearchDialog::IsDropDown(d.StrackNr));
            QVERIFY(RoomSearchDialog::IsDropDown(d.RumsNamnFunnet));
            QCOMPARE(d.StrackNr->currentText(), QString());
            // Choosing a name chooses its number.
            d.RumsNamnFunnet->setCurrentIndex(1);
            QCOMPARE(d.StrackNr->currentText(), QStringLiteral("3"));
        }};
        w.form->widget<QPushButton>("SoekButton")->click();
        // The dialog was shown twice: once to type the name and once to choose among the matches.
        QCOMPARE(w.searchShowings, 2);
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("3"));
        QCOMPARE(w.form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("Storkontor"));
        QCOMPARE(w.form->state().LastSearchNr, std::string("3"));

        // The next search starts at that number; cancelling the choice shows nothing.
        w.searchSteps << SearchStep{[](RoomSearchDialog &d) {
            QCOMPARE(d.StrackNr->currentText(), QStringLiteral("3"));
            QCOMPARE(d.RumsNamnFunnet->count(), 0);
            QVERIFY(!RoomSearchDialog::IsDropDown(d.StrackNr));
            d.RumsNamn->setEditText(QStringLiteral("kontor"));
        }};
        // The second showing is rejected, so the room shown stays 3.
        w.searchSteps << SearchStep{[](RoomSearchDialog &) {}, QDialog::Rejected};
        w.form->widget<QPushButton>("SoekButton")->click();
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("3"));
    }

    void nameSearchWithoutSokStrangarMatchesTheExactName() {
        // Only room 3's name is exactly "kontor"; the exact match also tells upper from lower
        // case.
        w.openProject(Rooms({"Kontor 12", "Storkontor", "kontor"}), 1);
        auto exact = [](const QString &text) {
            return SearchStep{[text](RoomSearchDialog &d) {
                d.RumsNamn->setEditText(text);
                d.SoekStrangarCheckBox->setChecked(false);
            }};
        };
        // One match: shown at once, without a second showing.
        w.searchSteps << exact(QStringLiteral("kontor"));
        w.form->widget<QPushButton>("SoekButton")->click();
        QCOMPARE(w.searchShowings, 1);
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("3"));

        // "Kontor" is no exact name here, since "Kontor 12" only begins with it, so nothing is
        // found and room 3 stays shown.
        w.searchSteps << exact(QStringLiteral("Kontor"));
        w.form->widget<QPushButton>("SoekButton")->click();
        QCOMPARE(w.dialogs->lastText(), QStringLiteral("Hittade inget"));
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("3"));
    }

    void numberSearch() {
        std::vector<std::string> names;
        for (int i = 1; i <= 10; ++i)
            names.push_back("Rum " + std::to_string(i));
        w.openProject(Rooms(names), 10);

        // The beep count is taken first, so the check below counts only the beep from this search.
        const int beeps = w.dialogs->beeps;
        w.searchSteps << WindowFixture::Number(QStringLiteral("99"));
        w.form->widget<QPushButton>("SoekButton")->click();
        QCOMPARE(w.dialogs->lastText(), QStringLiteral("Sökt löpnummer finns ej"));
        QCOMPARE(w.dialogs->beeps, beeps + 1);
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("10"));

        // The message comes even though this showing ends rejected.
        w.searchSteps << SearchStep{
            [](RoomSearchDialog &d) { d.StrackNr->setEditText(QStringLiteral("0")); },
            QDialog::Rejected};
        w.form->widget<QPushButton>("SoekButton")->click();
        QCOMPARE(w.dialogs->lastText(), QStringLiteral("0 är ej tillåtet"));

        w.searchSteps << WindowFixture::Number(QStringLiteral("4"));
        w.form->widget<QPushButton>("SoekButton")->click();
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("4"));
        QCOMPARE(w.form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("Rum 4"));
        // After the search the dialog's name field holds the room that was found.
        QCOMPARE(w.form->roomSearchDialog()->RumsNamn->currentText(), QStringLiteral("Rum 4"));
        QCOMPARE(w.form->state().LastSearchNr, std::string("4"));
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
    }

    void editsAreKeptThroughSearchAndSokFel() {
        w.openProject(FiveRooms(), 5);
        w.form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("Rum 5 ändrad"));
        // Showing room 2 by search must first store the edit of room 5.
        w.searchSteps << WindowFixture::Number(QStringLiteral("2"));
        w.form->widget<QPushButton>("SoekButton")->click();
        QCOMPARE(w.form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("Rum 2"));
        QCOMPARE(StoredRoom(hus(), 5).RumsNrNamn, std::string("Rum 5 ändrad"));

        w.form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("Rum 2 ändrad"));
        // Sök fel also stores the shown room's edit before it moves on through the rooms.
        w.form->widget<QPushButton>("SoekFelButton")->click();
        QCOMPARE(StoredRoom(hus(), 2).RumsNrNamn, std::string("Rum 2 ändrad"));
        // Every room is complete: the last stays shown on the same tab.
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("5"));
        QCOMPARE(w.form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("Rum 5 ändrad"));
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
        QVERIFY(!w.form->state().RoomInputError);
        QVERIFY(!w.form->state().GeneralInputError);
    }

    void sokFelStopsAtTheFirstIncompleteRoom() {
        auto rooms = FiveRooms();
        // Rooms 3 and 4 lack Q. The search is expected to stop at 3, the lower number.
        rooms[2].Q = "";
        rooms[3].Q = "";
        w.openProject(rooms, 1);
        w.form->selectTab(MainWindow::TabFilhantering);
        w.form->widget<QPushButton>("SoekFelButton")->click();
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("3"));
        QCOMPARE(w.form->widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("Rum 3"));
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
        // The tab widget's own index is checked as well, so the shown page matches currentTab.
        QCOMPARE(w.form->widget<QTabWidget>("Tabs")->currentIndex(), int(MainWindow::TabIndata));
        QVERIFY(IsRed(w.form->widget<QComboBox>("Q")));
        QVERIFY(w.form->state().RoomInputError);

        // Incomplete general data stop the search before any room.
        w.form->widget<QLineEdit>("LjudKanalSystem")->clear();
        w.form->selectTab(MainWindow::TabFilhantering);
        // The search is expected to stop at "Allmänna Indata" and leave room 3, the room shown, as
        // it was.
        w.form->widget<QPushButton>("SoekFelButton")->click();
        QCOMPARE(w.form->currentTab(), MainWindow::TabAllmIndata);
        QVERIFY(w.form->state().GeneralInputError);
        QCOMPARE(w.form->widget<QLineEdit>("Nummer")->text(), QStringLiteral("3"));
    }

    void sokFelFromAllmannaIndataKeepsTheGeneralEdits() {
        auto rooms = FiveRooms();
        rooms[2].Q = "";
        w.openProject(rooms, 1);
        w.form->selectTab(MainWindow::TabAllmIndata);
        // An unstored edit of the general data, which the search must keep when it leaves the tab.
        w.form->widget<QLineEdit>("Anl2")->setText(QStringLiteral("Aggregat 2"));
        // The search leaves "Allmänna Indata" for the incomplete room on "Indata".
        w.form->widget<QPushButton>("SoekFelButton")->click();
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
        // The edit is found in record 0 of the file, so it was stored before the room search moved
        // to "Indata".
        QCOMPARE(DecodeGeneral(projectfile::ReadRecord(P(hus()), 0)).Anl2,
                 std::string("Aggregat 2"));
    }

    void sokFelWithoutAProject() {
        // With no project open, Sök fel only shows the message.
        w.form->widget<QPushButton>("SoekFelButton")->click();
        QCOMPARE(w.dialogs->lastText(), QStringLiteral("Ingen fil är vald"));
    }
};

// QTEST_MAIN gives this test its main function. The .moc include is needed because a Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(RoomNavigationTest)
#include "room_navigation_test.moc"
