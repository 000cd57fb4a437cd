// The copy window ("Kopiera" / "Sök" on "Indata"): listing another project's rooms, the
// column rule, and copying a room's acoustic data into the shown room.

#include "WindowFixture.h"

#include "ui/Controls.h"
#include "ui/CopyRoomWindow.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/StringGrid.h"

#include "core/RoomAcoustics.h"
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

// Room n of the other project: its own space, sizes, type, area, level and filter.
TRoomData OtherRoom(int n) {
    // Starts from the filled example room named "Annan n", then overwrites each field the copy is
    // checked on, so rooms differ by n. For example, room 3 gets the space "Lager 3" and the
    // length 6 + 3 = 9.
    TRoomData r = support::FilledExampleRoom("Annan " + std::to_string(n));
    r.Utrymme = "Lager " + std::to_string(n);
    r.Langd = std::to_string(6 + n);
    r.Bredd = "4";
    r.Hojd = "3";
    r.Absorption = "0,33";
    r.StandardRum = "";
    r.RumTypRadioGroup = RumTypDampat;
    r.Sabine = "23";
    r.MaxLjudLevel = "30";
    // Filter index 2 is the value the copy test expects to show as "dB(C)" on the dBFilter label.
    r.Filter = 2;
    return r;
}

} // namespace

// Each test reaches the copy window and its grid by object name through these helpers, so renaming
// "CopyRoomWindow" or "RumsDataGrid" breaks every test here.
class CopyRoomWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

    CopyRoomWindow *window() const { return form->findChild<CopyRoomWindow *>("CopyRoomWindow"); }
    StringGrid *grid() const { return window()->findChild<StringGrid *>("RumsDataGrid"); }
    QString field(const char *name) const { return widget<QLineEdit>(name)->text(); }

    // Writes a project at path(name) with the example general data and rooms 1 to `rooms` built by
    // OtherRoom.
    void writeOther(const QString &name, int rooms) {
        std::vector<TRoomData> list;
        for (int n = 1; n <= rooms; ++n)
            list.push_back(OtherRoom(n));
        WriteProject(path(name), ExampleGeneral(), list);
    }

    // The name is queued before the click because the Open button takes its file name from the
    // dialogs' queue.
    void list(const QString &name) {
        dialogs->openNames << path(name);
        window()->findChild<QPushButton *>("OpenButton")->click();
    }

    // A double-click on a cell of `row` as the view reports it.
    void doubleClick(int row) {
        // The model index takes (row, column), while grid()->cell takes (column, row). Row 0 holds
        // the headings, so row n is room n.
        const QModelIndex cell = grid()->model()->index(row, 0);
        // The current index is set before the signal, so the view's current row and the
        // double-clicked row agree.
        grid()->setCurrentIndex(cell);
        emit grid()->doubleClicked(cell);
    }

  private slots:
    // Qt Test calls init before and cleanup after each test slot, so every test starts from a
    // fresh setUp.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void sokOpensTheWindowAndListsEveryRoom() {
        openProject({support::FilledExampleRoom("Eget 1")}, 1);
        form->selectTab(MainWindow::TabIndata);
        widget<QPushButton>("KopieraSoekButton")->click();
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->windowTitle(), QStringLiteral("Aurelix - Kopiera rum från annan fil"));
        QVERIFY(window()->minimumWidth() >= 250);

        // Twelve rooms give one heading row plus twelve room rows, which is the 13 checked below.
        writeOther("Annan.adi", 12);
        list("Annan.adi");
        const FileDialogRequest r = dialogs->fileRequests.last();
        QCOMPARE(r.title, QStringLiteral("Hämta rumsdata"));
        QCOMPARE(r.filter, QStringLiteral("Indata filer (*.adi)|*.adi|Alla filer (*.*)|*.*"));
        QCOMPARE(r.startFolder, dir->path());
        QVERIFY(r.mustExist);
        QCOMPARE(window()->findChild<QLabel *>("Path")->text(), path("Annan.adi"));
        QCOMPARE(grid()->rowCountTotal(), 13);
        // cell takes (column, row): column 0 of row 0 is the heading and column 0 of row 12 is
        // room 12's name.
        QCOMPARE(grid()->cell(0, 0), std::string("Rumsnr Rumsnamn"));
        QCOMPARE(grid()->cell(0, 12), std::string("Annan 12"));
        QCOMPARE(grid()->cell(7, 3), std::string("2"));

        // Only the name and the space show; column 0 takes what column 1 leaves.
        for (const int width : {400, 640}) {
            window()->resize(width, 300);
            // Lets the resize reach the grid before its column widths are read.
            QCoreApplication::processEvents();
            const int col1 = grid()->textWidth("XXXXXXXXXXXXXXX") + 10;
            QCOMPARE(grid()->columnWidthVcl(1), col1);
            for (int c = 2; c < 11; ++c)
                QCOMPARE(grid()->columnWidthVcl(c), 0);
            // Column 0 takes the grid width less column 1, 11 and 20. For example, a grid 380 wide
            // with a 120-wide column 1 leaves 380 - 120 - 11 - 20 = 229.
            QCOMPARE(grid()->columnWidthVcl(0), grid()->width() - col1 - 11 - 20);
        }
    }

    void copyingRoom3RunsTheRoomTypeRules() {
        openProject({support::FilledExampleRoom("Eget 1")}, 1);
        form->selectTab(MainWindow::TabIndata);
        const TRoomData before = form->roomFromWindow();
        QCOMPARE(before.RumTypRadioGroup, int(RumTypNormalt));
        // Clearing the flag first lets the DataChanged check below prove that the copy itself set
        // it.
        form->session().setDataChanged(false);
        writeOther("Annan.adi", 4);
        window()->showWindow();
        list("Annan.adi");
        // Row 3 is room 3, so the shown room should get "Lager 3" and the length "9".
        doubleClick(3);

        const TRoomData after = form->roomFromWindow();
        QCOMPARE(after.Utrymme, std::string("Lager 3"));
        QCOMPARE(after.Langd, std::string("9"));
        QCOMPARE(after.Bredd, std::string("4"));
        QCOMPARE(after.Hojd, std::string("3"));
        // "Dämpat" picked after the copied alpha gives its own alpha, as a user's pick does.
        QCOMPARE(after.RumTypRadioGroup, int(RumTypDampat));
        QCOMPARE(after.Absorption, std::string("0,25"));
        QCOMPARE(after.Sabine, std::string("23"));
        QCOMPARE(after.MaxLjudLevel, std::string("30"));
        QCOMPARE(after.Filter, 2);
        // The copied filter index 2 also changes the filter label, not only the stored value.
        QCOMPARE(widget<QLabel>("dBFilter")->text(), QStringLiteral("dB(C)"));
        // The name, the terminal and the attenuation list stay.
        QCOMPARE(after.RumsNrNamn, before.RumsNrNamn);
        QCOMPARE(after.DonFabrikat, before.DonFabrikat);
        QCOMPARE(after.Q, before.Q);
        QCOMPARE(after.Distans, before.Distans);
        QCOMPARE(after.DampningsGrid[0][0], before.DampningsGrid[0][0]);
        QVERIFY(form->state().DataChanged);
        // No message is shown on a successful copy.
        QVERIFY(dialogs->shown.isEmpty());

        // Stored with the shown room by the usual rules.
        form->selectTab(MainWindow::TabFilhantering);
        // Leaving "Indata" stores the shown room, so record 1 of Hus.adi now holds the copied
        // space and filter.
        const auto stored = DecodeRoom(projectfile::ReadRecord(P(path("Hus.adi")), 1));
        QCOMPARE(stored.Utrymme, std::string("Lager 3"));
        QCOMPARE(stored.Filter, 2);
    }

    void aShorterListingLeavesNoRowsOfTheFirst() {
        writeOther("Stor.adi", 5);
        writeOther("Liten.adi", 2);
        window()->showWindow();
        list("Stor.adi");
        list("Liten.adi");
        // One heading row plus the two rooms of Liten.adi: the three extra rows of Stor.adi are
        // gone.
        QCOMPARE(grid()->rowCountTotal(), 3);
        QCOMPARE(window()->listedRooms(), 2);
        // A row past the listing is no room: nothing changes.
        const TRoomData before = form->roomFromWindow();
        // Row 4 lies past the two listed rooms and row 0 is the headings, so neither double-click
        // copies anything.
        window()->RumsDataGridDblClick(4);
        window()->RumsDataGridDblClick(0);
        QCOMPARE(form->roomFromWindow().Utrymme, before.Utrymme);
        QVERIFY(dialogs->shown.isEmpty());
    }

    void refusedFilesAreShownWithAMessageAndListNothing() {
        writeOther("Stor.adi", 3);
        TGeneralData v2 = ExampleGeneral();
        // A project whose version is "2" is refused with the conversion message instead of being
        // listed.
        v2.Version = "2";
        WriteProject(path("Ny.adi"), v2, {OtherRoom(1)});
        // A zero-byte file is refused with a message containing "tom".
        support::WriteBytes(P(path("Tom.adi")), "");
        window()->showWindow();
        list("Stor.adi");
        list("Ny.adi");
        QCOMPARE(dialogs->lastText(),
                 QStringLiteral("Fil från programversion 2\nkonvertering behövs"));
        QCOMPARE(window()->listedRooms(), 0);
        // After a refused file, the row under the headings is blank rather than keeping rows from
        // an earlier listing.
        QCOMPARE(grid()->cell(0, 1), std::string());
        list("Tom.adi");
        QVERIFY(dialogs->lastText().contains("tom"));
        // The empty row under the headings copies nothing.
        const int shown = dialogs->shown.size();
        const QString space = field("Utrymme");
        // Row 1 is that blank row: the double-click changes no field and shows no message.
        window()->RumsDataGridDblClick(1);
        QCOMPARE(field("Utrymme"), space);
        QCOMPARE(dialogs->shown.size(), shown);
    }

    void aBadValueIsRefusedBeforeAnyFieldChanges() {
        writeOther("Annan.adi", 1);
        window()->showWindow();
        list("Annan.adi");
        // Column 10 of room 1's row is the filter index, made non-numeric here.
        grid()->setCell(10, 1, "dB(C)"); // the filter index is no number
        const TRoomData before = form->roomFromWindow();
        // The whole copy is refused, so fields that come before the filter (space, length, room
        // type) keep their old values.
        window()->RumsDataGridDblClick(1);
        const TRoomData after = form->roomFromWindow();
        QCOMPARE(after.Utrymme, before.Utrymme);
        QCOMPARE(after.Langd, before.Langd);
        QCOMPARE(after.RumTypRadioGroup, before.RumTypRadioGroup);
        QVERIFY(dialogs->lastText().contains("filtret"));
    }
};

QTEST_MAIN(CopyRoomWindowTest)
#include "copy_room_window_test.moc"
