/*
 * Tests listing the rooms of another project file and copying one listed room into a room form.
 * support::WriteProject writes the rooms, and ListProjectRooms reads them back as a RoomListing: a
 * message on refusal, otherwise one row of eleven strings per room. ShowRoomListing puts those
 * rows into a TextGrid under the headings that WriteRoomListHeadings writes in row 0.
 * CopyListedRoom then reads one grid row back and pushes its values into a RoomCopyTarget in a
 * fixed order, reporting bad values through Prompts. One test checks that listing another file
 * leaves an open ProjectSession's record buffer as it was.
 */
#include "project/RoomCopy.h"

#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"
#include "project/ProjectSession.h"

#include "RecordingPrompts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;
using support::RecordingPrompts;
using support::TempDir;

namespace {

// Fixes every text field except the name, type and filter, so rows differ only where a test needs
// them; Room("R3", 3, 0) lists as the row compared in the first test.
TRoomData Room(const std::string &name, int type, int filter) {
    TRoomData r;
    r.RumsNrNamn = name;
    r.Utrymme = "Kontor " + name;
    r.Langd = "5,5";
    r.Bredd = "4";
    r.Hojd = "2,7";
    r.Absorption = "0,15";
    r.StandardRum = "";
    r.RumTypRadioGroup = type;
    r.Sabine = "20";
    r.MaxLjudLevel = "35";
    r.Filter = filter;
    return r;
}

// Records the fields in the order they are set.
struct RecordingTarget : RoomCopyTarget {
    // Each setter appends "Field=value", so one vector comparison checks both the copied values
    // and the order CopyListedRoom calls the setters.
    std::vector<std::string> calls;
    void setUtrymme(const std::string &t) override { calls.push_back("Utrymme=" + t); }
    void setLangd(const std::string &t) override { calls.push_back("Langd=" + t); }
    void setBredd(const std::string &t) override { calls.push_back("Bredd=" + t); }
    void setHojd(const std::string &t) override { calls.push_back("Hojd=" + t); }
    void setAbsorption(const std::string &t) override { calls.push_back("Absorption=" + t); }
    void setStandardRum(const std::string &t) override { calls.push_back("StandardRum=" + t); }
    void setRumTyp(int i) override { calls.push_back("RumTyp=" + std::to_string(i)); }
    void setSabine(const std::string &t) override { calls.push_back("Sabine=" + t); }
    void setMaxLjudLevel(const std::string &t) override { calls.push_back("MaxLjudLevel=" + t); }
    void setFilter(int i) override { calls.push_back("Filter=" + std::to_string(i)); }
};

// The grid starts with RoomListColumns columns and two rows, headings go into row 0, and
// ShowRoomListing then sets the row count itself (13 for twelve rooms).
TextGrid Listed(const RoomListing &listing) {
    TextGrid grid(RoomListColumns, 2);
    WriteRoomListHeadings(grid);
    ShowRoomListing(listing, grid);
    return grid;
}

} // namespace

TEST(RoomCopy, ListsEveryRoomOnItsOwnRowWithTheElevenValues) {
    TempDir dir;
    std::vector<TRoomData> rooms;
    for (int i = 1; i <= 12; ++i)
        rooms.push_back(Room(i == 5 ? "" : "R" + std::to_string(i), i % 7, i % 3));
    support::WriteProject(dir / "Annan.adi", support::ExampleGeneral(), rooms);

    const RoomListing listing = ListProjectRooms(dir / "Annan.adi");
    ASSERT_TRUE(listing.message.empty()) << listing.message;
    ASSERT_EQ(listing.rooms.size(), 12u);
    // Index 4 is the nameless fifth room, and the next row is R6, so no row was skipped or merged.
    EXPECT_EQ(listing.rooms[4][0], "");
    EXPECT_EQ(listing.rooms[5][0], "R6");
    // Column order is name, Utrymme, the four measures, StandardRum, the type as decimal text,
    // Sabine, MaxLjudLevel, then the filter as decimal text.
    EXPECT_EQ(listing.rooms[2], (RoomListRow{"R3", "Kontor R3", "5,5", "4", "2,7", "0,15", "", "3",
                                             "20", "35", "0"}));
    const TextGrid grid = Listed(listing);
    // One heading row plus twelve room rows.
    EXPECT_EQ(grid.rowCount(), 13);
    EXPECT_EQ(grid.cell(0, 0), "Rumsnr Rumsnamn");
    EXPECT_EQ(grid.cell(10, 0), "Filter");
    // cell takes column first, so this is the name of the last room, in row 12.
    EXPECT_EQ(grid.cell(0, 12), "R12");
}

TEST(RoomCopy, AShorterListingLeavesNoRowOfTheEarlierOne) {
    TempDir dir;
    support::WriteProject(dir / "Stor.adi", support::ExampleGeneral(),
                          {Room("A1", 3, 0), Room("A2", 3, 0), Room("A3", 3, 0)});
    support::WriteProject(dir / "Liten.adi", support::ExampleGeneral(), {Room("B1", 1, 2)});
    TextGrid grid = Listed(ListProjectRooms(dir / "Stor.adi"));
    // The second listing goes into the same grid that held three rooms and drops it to one heading
    // row plus one room row.
    ShowRoomListing(ListProjectRooms(dir / "Liten.adi"), grid);
    EXPECT_EQ(grid.rowCount(), 2);
    grid.setRowCount(4); // rows hidden by a shrink would come back with their texts
    // Every cell of the re-exposed rows must be empty, so ShowRoomListing has to clear old texts,
    // not only lower the row count.
    for (int row = 2; row < 4; ++row)
        for (int c = 0; c < RoomListColumns; ++c)
            EXPECT_EQ(grid.cell(c, row), "");

    // A refused file empties the list too.
    support::WriteBytes(dir / "Tom.adi", "");
    ShowRoomListing(ListProjectRooms(dir / "Tom.adi"), grid);
    // A refused file still leaves the heading row and one blank row, the same shape as an empty
    // listing.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(0, 1), "");
}

TEST(RoomCopy, RefusesFilesItCannotList) {
    TempDir dir;
    TGeneralData other = support::ExampleGeneral();
    // Version "2" yields the conversion message checked below, while "x1" is only expected to be
    // refused with some message.
    other.Version = "2";
    support::WriteProject(dir / "Ny.adi", other, {Room("A", 3, 0)});
    TGeneralData bad = support::ExampleGeneral();
    bad.Version = "x1";
    support::WriteProject(dir / "Bad.adi", bad, {Room("A", 3, 0)});
    support::WriteBytes(dir / "Tom.adi", "");
    // A zero-filled file ten bytes longer than one record, and Saknas.adi, which is never written,
    // must also come back with a message and no rows.
    support::WriteBytes(dir / "Halv.adi", std::string(ProjectRecordSize + 10, '\0'));

    const RoomListing v2 = ListProjectRooms(dir / "Ny.adi");
    EXPECT_EQ(v2.message, "Fil från programversion 2\nkonvertering behövs");
    EXPECT_TRUE(v2.rooms.empty());
    for (const char *name : {"Bad.adi", "Tom.adi", "Halv.adi", "Saknas.adi"}) {
        const RoomListing l = ListProjectRooms(dir / name);
        EXPECT_FALSE(l.message.empty()) << name;
        EXPECT_TRUE(l.rooms.empty()) << name;
    }
}

TEST(RoomCopy, ListingLeavesTheOpenProjectsBufferAlone) {
    // Only generalFields and roomFields return data; every other view call is a no-op, so the
    // session can run without a screen.
    struct NoView : ProjectView {
        TGeneralData generalFields() override { return support::ExampleGeneral(); }
        TRoomData roomFields() override { return Room("X", 3, 0); }
        void showGeneral(const TGeneralData &) override {}
        void showRoom(const TRoomData &) override {}
        void resetRoomFields() override {}
        void resetFanFields() override {}
        void setDatum(const std::string &) override {}
        void setRevDatum(const std::string &) override {}
        void showNumber(int, int) override {}
        void showProjectPath(const std::string &) override {}
        void enableProjectControls(bool) override {}
        ProjectTab activeTab() const override { return ProjectTab::Indata; }
        void setActiveTab(ProjectTab) override {}
        void runTabChange() override {}
        bool KontrolleraAllmIndata() override { return false; }
        bool KontrolleraIndata() override { return false; }
        void projectOpened() override {}
        void projectCopied() override {}
    } view;
    TempDir dir;
    support::WriteProject(dir / "Egen.adi", support::ExampleGeneral(), {Room("E1", 3, 0)});
    support::WriteProject(dir / "Annan.adi", support::ExampleGeneral(), {Room("A1", 1, 2)});
    RecordingPrompts prompts;
    // The lambda supplies today's date, so the session needs no clock.
    ProjectSession session(view, prompts, [] { return std::string("2025-01-31"); });
    // Opening Egen and loading room 1 puts real data in the record buffer, which a listing that
    // reused the buffer would overwrite.
    ASSERT_TRUE(session.FilValKontroll(dir.path / "Egen"));
    ASSERT_TRUE(session.HamtaLjudData(1));
    const RecordBytes before = session.recordBuffer();
    ASSERT_EQ(ListProjectRooms(dir / "Annan.adi").rooms.size(), 1u);
    EXPECT_EQ(session.recordBuffer(), before);
}

TEST(RoomCopy, CopiesInOrderWithTheRoomTypeAfterAbsorptionAndStandardRoom) {
    RoomListing listing;
    listing.rooms = {RoomListRow{"R1", "Kontor", "5,5", "4", "2,7", "0,15", "Kontor, normalt", "0",
                                 "21", "30", "2"}};
    const TextGrid grid = Listed(listing);
    RecordingTarget target;
    RecordingPrompts prompts;
    // The third argument is the number of listed rooms; row 1 of a one-room listing is the only
    // room here.
    ASSERT_TRUE(CopyListedRoom(grid, 1, 1, target, prompts));
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"Utrymme=Kontor", "Langd=5,5", "Bredd=4", "Hojd=2,7",
                                        "Absorption=0,15", "StandardRum=Kontor, normalt",
                                        "RumTyp=0", "Sabine=21", "MaxLjudLevel=30", "Filter=2"}));
    // A valid row copies with no message.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(RoomCopy, ARowWithoutARoomOrWithABadValueChangesNothing) {
    RoomListing listing;
    // Row 1 has type "x", row 2 has the non-integer filter "1,5", and row 3 has length "123456";
    // each is expected to yield one message naming the type, the filter or the value.
    listing.rooms = {
        RoomListRow{"R1", "Kontor", "5", "4", "3", "0,1", "", "x", "", "35", "0"},
        RoomListRow{"R2", "Kontor", "5", "4", "3", "0,1", "", "3", "", "35", "1,5"},
        RoomListRow{"R3", "Kontor", "123456", "4", "3", "0,1", "", "3", "", "35", "0"}};
    const TextGrid grid = Listed(listing);
    RecordingTarget target;
    RecordingPrompts prompts;
    // Rows of no room: the heading, past the listing, and an empty list's row.
    EXPECT_FALSE(CopyListedRoom(grid, 0, 3, target, prompts));
    EXPECT_FALSE(CopyListedRoom(grid, 4, 3, target, prompts));
    EXPECT_FALSE(CopyListedRoom(Listed({}), 1, 0, target, prompts));
    // Rows that hold no room fail without any message.
    EXPECT_TRUE(prompts.messages.empty());
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(CopyListedRoom(grid, row, 3, target, prompts)) << row;
    // No setter ran even for rows whose first fields were valid, so every value is checked before
    // the first one is copied.
    EXPECT_TRUE(target.calls.empty());
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_NE(prompts.messages[0].find("rumstypen"), std::string::npos);
    EXPECT_NE(prompts.messages[1].find("filtret"), std::string::npos);
    EXPECT_NE(prompts.messages[2].find("123456"), std::string::npos);
}
