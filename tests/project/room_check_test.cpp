/*
 * Tests CheckRoomRecords, which checks rooms straight from their records and stops at the first
 * room with missing inputs, listing the missing field names. Check opens a RecordReader, loads the
 * general fields from record 0 in comma number format and checks from first to last. A stop at
 * room 0 means the general data failed or no room was checked.
 */
#include "core/InputChecks.h"
#include "core/RoomLoad.h"
#include "data/ProjectFile.h"
#include "project/RoomCheck.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {
RoomCheckStop Check(const std::string &file, size_t first = 1, size_t last = 0) {
    projectfile::RecordReader records(file);
    const TGeneralData general =
        LoadGeneralFields(DecodeGeneral(records.record(0)), NumberFormat::comma());
    // Record 0 holds the general data, so count() - 1 is the last room's number; last 0 means up
    // to there.
    return CheckRoomRecords(records, general, first, last ? last : records.count() - 1);
}
} // namespace

TEST(RoomCheck, StopsAtTheFirstIncompleteRoomOrTheLast) {
    support::TempDir dir;
    TRoomData noQ = support::ExampleRoom("Tre");
    noQ.Q = "7"; // no placement: cleared on loading, so missing
    TRoomData noType = support::ExampleRoom("Fyra");
    noType.RumTypRadioGroup = -1;
    // With filter 2 an empty entry of the correction row is missing too.
    noType.Filter = 2; // dB(C) needs the correction row as well
    noType.KorrFaktor = {"0", "0", "0", "0", "0", "0", "0", ""};
    const auto ok = support::ExampleRoom("Ett");
    support::WriteProject(dir / "p.adi", support::ExampleGeneral(), {ok, ok, noQ, noType});

    RoomCheckStop stop = Check(dir / "p.adi");
    EXPECT_EQ(stop.room, 3u);
    EXPECT_EQ(stop.missing, std::vector<std::string>{"Q"});
    stop = Check(dir / "p.adi", 4);
    EXPECT_EQ(stop.room, 4u);
    EXPECT_EQ(stop.missing, (std::vector<std::string>{"RumTypRadioGroup", "KorrFaktor"}));
    stop = Check(dir / "p.adi", 1, 2);
    EXPECT_EQ(stop.room, 2u); // all pass: the last room
    EXPECT_TRUE(stop.missing.empty());

    // The same verdict as the full load of every room, over many varied rooms.
    support::WriteVariedProject(dir / "v.adi", 300, 7, true);
    const auto contents = LoadProject(dir / "v.adi");
    const TGeneralData general = LoadGeneralFields(contents.general, NumberFormat::comma());
    size_t expected = contents.rooms.size();
    for (size_t i = 0; i < contents.rooms.size(); ++i)
        if (!MissingRoomInputs(LoadRoomFields(contents.rooms[i], general.System)).empty()) {
            expected = i + 1;
            break;
        }
    // At least one room fails, so the comparison tests a real stop.
    EXPECT_LT(expected, contents.rooms.size());
    EXPECT_EQ(Check(dir / "v.adi").room, expected);
}

TEST(RoomCheck, GeneralDataFirstAndNoRooms) {
    support::TempDir dir;
    TGeneralData g = support::ExampleGeneral();
    g.LjudKanalSystem = "";
    support::WriteProject(dir / "g.adi", g, {support::ExampleRoom("Ett")});
    const RoomCheckStop stop = Check(dir / "g.adi");
    EXPECT_EQ(stop.room, 0u);
    EXPECT_EQ(stop.missing, std::vector<std::string>{"LjudKanalSystem"});

    support::WriteProject(dir / "tom.adi", support::ExampleGeneral(), {});
    projectfile::RecordReader records(dir / "tom.adi");
    // first 1 and last 0 give an empty range: no room is checked and nothing is missing.
    const RoomCheckStop none = CheckRoomRecords(
        records, LoadGeneralFields(support::ExampleGeneral(), NumberFormat::comma()), 1, 0);
    EXPECT_EQ(none.room, 0u);
    EXPECT_TRUE(none.missing.empty());
}
