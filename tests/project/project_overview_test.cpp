/*
 * Tests the project overview, which loads each room of a project file, computes a verdict text per
 * room and reports progress. Rows are numbered from 1 in stored order. A progress callback
 * receives the count done and the total, and a false return stops the run. Damaged files and files
 * of other versions raise FileError, while a file with no rooms gives an empty overview.
 */
#include "data/ProjectFile.h"
#include "project/ProjectOverview.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;

TEST(ProjectOverview, OneRowPerRoomInOrderWithProgress) {
    support::TempDir dir;
    TRoomData noQ = support::ExampleRoom("102 Utan Q");
    noQ.Q = "";
    TRoomData stored = support::ExampleRoom("103 Frånluft");
    stored.Tilluftdon = false; // loading ticks the system's terminal kind again
    support::WriteProject(dir / "p.adi", support::ExampleGeneral(),
                          {support::ExampleRoom("101 Kontor"), noQ, stored});
    std::vector<size_t> calls;
    const auto rows =
        OverviewOfProject(dir / "p.adi", NumberFormat::comma(), [&](size_t done, size_t total) {
            EXPECT_EQ(total, 3u);
            calls.push_back(done);
            return true;
        });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(calls, (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(rows[0].number, 1);
    EXPECT_EQ(rows[0].verdictText, "saknas 3 dB");
    // A room without a Q value gets the incomplete verdict instead of a level.
    EXPECT_EQ(rows[1].verdictText, "ofullständig");
    EXPECT_EQ(rows[2].number, 3);
    // The stored false is replaced when the room is loaded, so the third room gets the same
    // verdict as the first.
    EXPECT_EQ(rows[2].verdictText, "saknas 3 dB");

    // A false from the progress stops the run after that room.
    const auto stopped = OverviewOfProject(dir / "p.adi", NumberFormat::comma(),
                                           [](size_t done, size_t) { return done < 2; });
    EXPECT_EQ(stopped.size(), 2u);
}

TEST(ProjectOverview, RefusesDamagedFilesAndOtherVersions) {
    support::TempDir dir;
    // 12493 zero bytes is not a loadable project and is refused with a FileError.
    support::WriteBytes(dir / "kort.adi", std::string(12493, '\0'));
    EXPECT_THROW(OverviewOfProject(dir / "kort.adi", NumberFormat::comma()), FileError);
    TGeneralData v2 = support::ExampleGeneral();
    v2.Version = "2";
    support::WriteProject(dir / "v2.adi", v2, {support::ExampleRoom("1")});
    try {
        OverviewOfProject(dir / "v2.adi", NumberFormat::comma());
        FAIL();
    } catch (const FileError &e) {
        // The message is the same text VersionRefusalMessage builds, so the overview reports it
        // unchanged.
        EXPECT_EQ(e.what(), VersionRefusalMessage(2));
    }
    // No rooms: an empty overview, not an error.
    support::WriteProject(dir / "tom.adi", support::ExampleGeneral(), {});
    EXPECT_TRUE(OverviewOfProject(dir / "tom.adi", NumberFormat::comma()).empty());
}
