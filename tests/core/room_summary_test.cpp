/*
 * Checks the path from stored project data to a room summary. LoadGeneralFields and LoadRoomFields
 * turn stored fields into the values a form would show under a given NumberFormat. SummarizeRoom
 * then sums the room's damping list, checks the required fields, runs the calculation and fills
 * the result grids. The tests pin the worked example under both decimal separators, show how
 * failed checks and errors stop or mark a summary, and prove that one result object reused across
 * rooms ends each room like a fresh one. The caller keeps the CalcState and passes it to each
 * SummarizeRoom call.
 */
#include "core/RoomLoad.h"
#include "core/RoomSummary.h"
#include "data/ProjectFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {
// The worked example as stored in a file written on a decimal-comma machine.
TGeneralData storedGeneral() {
    TGeneralData g = support::ExampleGeneral();
    // Tryck is stored with a decimal comma, so loading under NumberFormat::point() has a separator
    // to convert and gives "4.5".
    g.Tryck = "4,5";
    return g;
}
// Its room with the dimensions filled in and the silencer's attenuation split over two
// rows, one of them with a decimal.
TRoomData storedRoom() {
    TRoomData r = support::ExampleRoom("101 Kontor");
    r.Tilluftdon = false; // loading sets the terminal kind from the system
    r.Langd = "5";
    r.Bredd = "4";
    r.Hojd = "3";
    r.Absorption = "0,15";
    // In both list rows the cells from column 2 on are the eight bands that get summed; "10,5" in
    // row 1 makes the fourth band 18 + 10.5 = 28.5.
    r.DampningsGrid[0] = {"Fab", "LD 1", "12", "15", "18", "18", "16", "12", "10", "7"};
    r.DampningsGrid[1] = {"", "Kanal", "8", "10", "10", "10,5", "10", "10", "8", "5"};
    return r;
}
// Joins the eight band cells of one grid row, columns 2 to 9, with single spaces. Empty cells
// still add their separator, so bands that were never summed show as trailing spaces.
std::string bands(const TextGrid &grid, int row) {
    std::string s;
    for (int c = 2; c < 10; ++c)
        s += (c > 2 ? " " : "") + grid.cell(c, row);
    return s;
}
} // namespace

TEST(RoomLoad, StoredRoomAsShown) {
    TRoomData stored = storedRoom();
    stored.RumTypRadioGroup = 6; // "Eget": its rules would empty Absorption
    stored.Q = "3";
    stored.Filter = 7;
    // With system 0, Tilluftdon comes back set and Franluftdon cleared, Q stored as "3" comes back
    // empty, and Filter 7 comes back as 2.
    TRoomData shown = LoadRoomFields(stored, 0);
    EXPECT_EQ(shown.RumTypRadioGroup, 6);
    EXPECT_EQ(shown.Absorption, "0,15");
    // "14" equals 0.15 times 94 m², the surface of a 5 by 4 by 3 m room (2 × (20 + 15 + 12)),
    // rounded to a whole number.
    EXPECT_EQ(shown.Sabine, "14");
    EXPECT_EQ(shown.Q, "");
    EXPECT_EQ(shown.Filter, 2);
    EXPECT_TRUE(shown.Tilluftdon);
    EXPECT_FALSE(shown.Franluftdon);

    // Out-of-range stored values: room type -3 is shown as -1 and Filter -1 is kept, while system
    // 1 swaps which terminal flag is set.
    stored.RumTypRadioGroup = -3;
    stored.Filter = -1;
    shown = LoadRoomFields(stored, 1);
    EXPECT_EQ(shown.RumTypRadioGroup, -1);
    EXPECT_EQ(shown.Filter, -1);
    EXPECT_FALSE(shown.Tilluftdon);
    EXPECT_TRUE(shown.Franluftdon);
}

TEST(RoomLoad, StoredGeneralAsShown) {
    TGeneralData stored = storedGeneral();
    // System 5 is expected to come back as 1.
    stored.System = 5;
    stored.FanRadioGroup = 1; // an estimate, but the stored LwTot and spectrum stay
    stored.Varvtal = "1450,5";
    TGeneralData shown = LoadGeneralFields(stored, NumberFormat::point());
    EXPECT_EQ(shown.System, 1);
    EXPECT_EQ(shown.FanRadioGroup, 1);
    EXPECT_EQ(shown.Luftflow, "1.2");
    EXPECT_EQ(shown.Tryck, "4.5");
    EXPECT_EQ(shown.Varvtal, "1450.5");
    EXPECT_EQ(shown.LwTot, "85");
    EXPECT_EQ(shown.FlaktDataGrid, stored.FlaktDataGrid);
    // The same stored value follows the separator asked for, so the comma format gives "1,2".
    EXPECT_EQ(LoadGeneralFields(stored, NumberFormat::comma()).Luftflow, "1,2");
}

TEST(SummarizeRoom, WorkedExampleThroughLoadOnBothSeparators) {
    for (NumberFormat fmt : {NumberFormat::comma(), NumberFormat::point()}) {
        // Loading under fmt converts the stored comma numbers, so each pass works with values
        // written in that pass's separator.
        TGeneralData g = LoadGeneralFields(storedGeneral(), fmt);
        TRoomData room = storedRoom();
        if (fmt.decimalPoint())
            room.DampningsGrid[1][5] = "10.5"; // typed on this machine
        room = LoadRoomFields(room, g.System);
        RoomSummaryResult res = SummarizeRoom(g, room, fmt);
        ASSERT_FALSE(res.error) << *res.error;
        EXPECT_TRUE(res.calculated);
        // Row 0 of the damping grid is the per-band sum of the two list rows: 12+8=20, 15+10=25,
        // 18+10=28, 18+10.5=28.5 shown as 28, 16+10=26, 12+10=22, 10+8=18 and 7+5=12.
        EXPECT_EQ(bands(res.dampningsGrid, 0), "20 25 28 28 26 22 18 12");
        EXPECT_EQ(res.LwDon, "30");
        // Result row 7 must hold the same eight values under both separators, so the separator
        // does not change the calculation.
        EXPECT_EQ(bands(res.sammanResultatGrid, 7), "-2 0 -1 -1 0 1 2 3");
        EXPECT_EQ(res.sammanIndatGrid.cell(0, 1), "101 Kontor");
        EXPECT_EQ(res.sammanIndatGrid.cell(0, 6), "Rummet har Tilluftdon");
        // The silencer row with no maker is written as ", Kanal" and is the last row with text.
        // The indat grid ends one row after it, at 20 rows.
        EXPECT_EQ(res.sammanIndatGrid.cell(0, 18), ", Kanal");
        EXPECT_EQ(res.sammanIndatGrid.rowCount(), 20);
        EXPECT_EQ(res.lastIndatRowWithText(), 18);
    }
}

TEST(SummarizeRoom, ChecksBlockTheSummary) {
    TGeneralData g = storedGeneral();
    // System -1 counts as not chosen, so the checks report System missing.
    g.System = -1;
    TRoomData room = storedRoom();
    // Q is set here, but loading clears it as in the first test, so it is reported missing.
    room.Q = "3";
    room = LoadRoomFields(room, g.System);
    RoomSummaryResult res = SummarizeRoom(g, room, NumberFormat::comma());
    // With failed checks nothing is calculated: the indat grid stays empty, the result grid keeps
    // only its heading and lastIndatRowWithText is 0.
    EXPECT_FALSE(res.calculated);
    EXPECT_EQ(res.missingRoom, std::vector<std::string>{"Q"});
    EXPECT_EQ(res.missingGeneral, std::vector<std::string>{"System"});
    EXPECT_EQ(res.sammanIndatGrid.cell(0, 1), "");
    EXPECT_EQ(res.sammanResultatGrid.cell(0, 0), "Aktivitet");
    EXPECT_EQ(res.lastIndatRowWithText(), 0);
    EXPECT_FALSE(res.error);
}

TEST(SummarizeRoom, ErrorsAreReportedNotThrown) {
    // A list cell that does not convert ends summing; nothing is checked or calculated.
    TRoomData room = storedRoom();
    // Without a loading step this point-written cell meets the comma format, so the error comes
    // from summing the list.
    room.DampningsGrid[1][5] = "10.5";
    RoomSummaryResult res = SummarizeRoom(storedGeneral(), room, NumberFormat::comma());
    ASSERT_TRUE(res.error);
    EXPECT_NE(res.error->find("10.5"), std::string::npos);
    EXPECT_FALSE(res.calculated);
    EXPECT_EQ(bands(res.dampningsGrid, 0), "20 25 28     "); // later columns never summed
    EXPECT_EQ(res.errorSource, TextSource::Cell("DampningsGrid", 5, 3)); // list row 2 is grid row 3

    // An error of the calculation keeps its place too.
    room = LoadRoomFields(storedRoom(), 0);
    room.DonLw = "xx";
    res = SummarizeRoom(storedGeneral(), room, NumberFormat::comma());
    EXPECT_TRUE(res.calculated);
    EXPECT_EQ(res.error, "'xx' är inte ett giltigt heltal");
    EXPECT_EQ(res.errorSource, TextSource::Cell("DonDataGrid", 2, 2));

    // The "Går ej" case comes back as a message, with the rows still written.
    TGeneralData g = storedGeneral();
    // With LjudKanalSystem 27 and this state the calculation ends in the "Går ej" message instead
    // of an error.
    g.LjudKanalSystem = "27";
    // The state starts with AcceptFanLevelPerDon 17 and its flag set, and the run must leave the
    // 17 as it was.
    CalcState state{17, true};
    res = SummarizeRoom(g, LoadRoomFields(storedRoom(), 0), NumberFormat::comma(), state);
    EXPECT_FALSE(res.error);
    EXPECT_EQ(res.messages,
              std::vector<std::string>{"Går ej. Don med kanaler alstrar för mycket ljud"});
    EXPECT_EQ(state.AcceptFanLevelPerDon, 17);
    // In that case every band of result row 7 shows "####".
    EXPECT_EQ(bands(res.sammanResultatGrid, 7), "#### #### #### #### #### #### #### ####");
}

namespace {
// Asserts that both grids have the same size, then compares them cell by cell; each failure names
// the room, the column and the row.
void ExpectSameGrid(const TextGrid &a, const TextGrid &b, const std::string &what) {
    ASSERT_EQ(a.rowCount(), b.rowCount()) << what;
    ASSERT_EQ(a.columnCount(), b.columnCount()) << what;
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.columnCount(); ++c)
            EXPECT_EQ(a.cell(c, r), b.cell(c, r)) << what << " (" << c << ", " << r << ")";
}
} // namespace

// One result reused over many varied rooms (complete, incomplete, with errors, under both
// separators) must end each room as a fresh result does, sum row included.
TEST(SummarizeRoom, AReusedResultEqualsAFreshOne) {
    support::TempDir dir;
    // Writes a project file of varied rooms in the temporary folder, and LoadProject reads it back
    // so the rooms go through the same loading as a real file.
    support::WriteVariedProject(dir / "v.adi", 200, 11, true);
    const ProjectContents project = LoadProject(dir / "v.adi");
    for (const NumberFormat fmt : {NumberFormat::comma(), NumberFormat::point()}) {
        const TGeneralData general = LoadGeneralFields(project.general, fmt);
        // Each side has its own CalcState, so the state carried from room to room grows the same
        // way on both.
        CalcState freshState, reusedState;
        RoomSummaryResult reused;
        for (size_t i = 0; i < project.rooms.size(); ++i) {
            const TRoomData room = LoadRoomFields(project.rooms[i], general.System);
            const RoomSummaryResult fresh = SummarizeRoom(general, room, fmt, freshState);
            // This overload fills the caller's result in place. It must overwrite everything the
            // previous room left, grid rows and damping sum row included.
            SummarizeRoom(general, room, fmt, reusedState, reused);
            const std::string what = "room " + std::to_string(i + 1);
            EXPECT_EQ(fresh.calculated, reused.calculated) << what;
            EXPECT_EQ(fresh.missingRoom, reused.missingRoom) << what;
            EXPECT_EQ(fresh.missingGeneral, reused.missingGeneral) << what;
            EXPECT_EQ(fresh.LwDon, reused.LwDon) << what;
            EXPECT_EQ(fresh.messages, reused.messages) << what;
            EXPECT_EQ(fresh.error, reused.error) << what;
            // Only row 0 of the damping grid, the sum row, is compared.
            EXPECT_EQ(fresh.dampningsGrid.row(0), reused.dampningsGrid.row(0)) << what;
            ExpectSameGrid(fresh.sammanIndatGrid, reused.sammanIndatGrid, what);
            ExpectSameGrid(fresh.sammanResultatGrid, reused.sammanResultatGrid, what);
        }
    }
}
