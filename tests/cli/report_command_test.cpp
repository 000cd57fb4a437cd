/*
 * Runs the command-line "report" subcommand through cli::Run and checks the PDF it writes by
 * scanning the file's raw bytes. Before each test, a fixture writes a three-room project into a
 * temporary folder and points cli::ReportCommand at cli::RunReportHere. Each test then calls the
 * Cli helper, which prepends a comma decimal separator to every command line. It compares the exit
 * code, the error text and the page count, title, creator, font and media box found in the file.
 * Usage errors, incomplete data and a wall without a result leave no PDF, while a room without a
 * result still prints.
 */
#include "cli/Cli.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::ReadBytes;
using support::TempDir;

struct Result {
    int rc;
    std::string out, err;
};

// Takes the argument list by value so the separator options can be inserted in front. This is why
// the absorption file below can write its values as "0,1".
Result Cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    args.insert(args.begin(), {"--decimal-separator", ","});
    const int rc = cli::Run(args, "aurelix-cli", out, err);
    return {rc, out.str(), err.str()};
}

// A PDF's information texts are UTF-16 with a byte-order mark.
std::string Utf16(const std::string &ascii) {
    // Starts with the big-endian mark FE FF and puts a zero byte before each ASCII character.
    // "Projekt" becomes 2 + 7 x 2 = 16 bytes, as it appears between the parentheses of /Title.
    std::string s = "\xfe\xff";
    for (char c : ascii)
        s += std::string(1, '\0') + c;
    return s;
}

// The page tree node's "/Type /Pages" shares the 11-character prefix, so only matches whose 12
// characters differ from it are counted as leaf pages. Searching again from at + 1 visits every
// occurrence.
int Pages(const std::string &pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

class ReportCommand : public testing::Test {
  protected:
    void SetUp() override {
        // Set before any Cli call so every report in these tests goes through cli::RunReportHere.
        cli::ReportCommand = cli::RunReportHere;
        std::vector<TRoomData> rooms;
        // Three rooms make room numbers 1 to 3 valid, which is why "--room 0" and "--room 4" are
        // usage errors below.
        for (const char *name : {"1 A", "2 B", "3 C"})
            rooms.push_back(support::FilledExampleRoom(name));
        support::WriteProject(project(), support::ExampleGeneral(), rooms);
    }
    std::string project() const { return dir / "Projekt.adi"; }
    std::string pdf() const { return dir / "ut.pdf"; }

    // Both the project and the output PDF live in this folder. Several runs in one test overwrite
    // the same ut.pdf.
    TempDir dir{"report"};
};

TEST_F(ReportCommand, WritesTheRoomsAsAnA4PdfWithTitleCreatorAndTheArialCompatibleFont) {
    const Result all = Cli({"report", project(), "--all", "-o", pdf()});
    ASSERT_EQ(all.rc, cli::ExitOk) << all.err;
    EXPECT_EQ(all.err, "");
    const std::string bytes = ReadBytes(pdf());
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(Pages(bytes), 6) << "two pages a room at text height 10 and spacing 1.5";
    EXPECT_NE(bytes.find("/Title (" + Utf16("Projekt") + ")"), std::string::npos);
    EXPECT_NE(bytes.find("/Creator (" + Utf16("AURELIX Ljudber")), std::string::npos);
    EXPECT_NE(bytes.find("/BaseFont /LiberationSans"), std::string::npos)
        << "Arial should resolve to Liberation Sans (fonts-liberation)";
    EXPECT_NE(bytes.find("/MediaBox [0 0 595.000000 842.000000]"), std::string::npos) << "A4";

    // Overwrites the file from the first run, so the count of 2 comes from room 2 alone.
    const Result one = Cli({"report", project(), "--room", "2", "-o", pdf()});
    ASSERT_EQ(one.rc, cli::ExitOk) << one.err;
    EXPECT_EQ(Pages(ReadBytes(pdf())), 2);

    // Neither --all nor --room is given here. Larger text and spacing must spread the output over
    // more than the 6 pages seen at the defaults.
    const Result large =
        Cli({"report", project(), "-o", pdf(), "--text-height", "12", "--line-spacing", "20"});
    ASSERT_EQ(large.rc, cli::ExitOk) << large.err;
    EXPECT_GT(Pages(ReadBytes(pdf())), 6);
}

TEST_F(ReportCommand, AllRoomsAreRefusedWhileDataAreMissing) {
    std::vector<TRoomData> rooms = {support::FilledExampleRoom("1 A"),
                                    support::FilledExampleRoom("2 B")};
    // An empty Q in room 2 makes the data incomplete. With --all, nothing is printed, and the
    // message ends by naming the room and field as "Rum 2: Q".
    rooms[1].Q = "";
    support::WriteProject(project(), support::ExampleGeneral(), rooms);
    const Result all = Cli({"report", project(), "--all", "-o", pdf()});
    EXPECT_EQ(all.rc, cli::ExitIncomplete);
    EXPECT_EQ(all.err, "Felaktiga data.\njustera röda fält\ningen utskrift sker\nRum 2: Q\n");
    EXPECT_FALSE(fs::exists(pdf()));
    // The complete room alone prints.
    EXPECT_EQ(Cli({"report", project(), "--room", "1", "-o", pdf()}).rc, cli::ExitOk);
}

TEST_F(ReportCommand, RoomWithoutResultIsPrintedAndNamed) {
    std::vector<TRoomData> rooms = {support::FilledExampleRoom("1 A"),
                                    support::FilledExampleRoom("2 B")};
    // A flow that is not a number still leaves room 2 printable. The run ends with ExitIncomplete,
    // names the room, and writes 2 rooms x 2 pages = 4 pages.
    rooms[1].DonFlode = "femtio";
    support::WriteProject(project(), support::ExampleGeneral(), rooms);
    const Result all = Cli({"report", project(), "--all", "-o", pdf()});
    EXPECT_EQ(all.rc, cli::ExitIncomplete);
    EXPECT_NE(all.err.find("Rum utan resultat: 2\n"), std::string::npos) << all.err;
    EXPECT_EQ(Pages(ReadBytes(pdf())), 4);
}

TEST_F(ReportCommand, UsageErrorsWriteNothing) {
    // Covers text heights 7 and 13, line spacings 9 and 21, rooms 0 and 4 of three, and --room
    // together with --all. It also covers a missing project, two component files at once, a wall
    // file combined with --overview, --all or --data, a room name, a missing wall file, and an
    // output folder that does not exist.
    const std::vector<std::vector<std::string>> cases = {
        {"report", project()},
        {"report", project(), "-o"},
        {"report", project(), "-o", pdf(), "--text-height", "13"},
        {"report", project(), "-o", pdf(), "--text-height", "7"},
        {"report", project(), "-o", pdf(), "--line-spacing", "9"},
        {"report", project(), "-o", pdf(), "--line-spacing", "21"},
        {"report", project(), "-o", pdf(), "--room", "0"},
        {"report", project(), "-o", pdf(), "--room", "4"},
        {"report", project(), "-o", pdf(), "--room", "1", "--all"},
        {"report", dir / "saknas.adi", "-o", pdf()},
        {"report", project(), "-o", pdf(), "--wall", "a.tsv", "--outdoor", "b.tsv"},
        {"report", project(), "-o", pdf(), "--wall", "a.tsv", "--overview"},
        {"report", project(), "-o", pdf(), "--wall", "a.tsv", "--all"},
        {"report", project(), "-o", pdf(), "--wall", "a.tsv", "--data", "Standard"},
        {"report", project(), "-o", pdf(), "--room-name", "Kök"},
        {"report", "-o", pdf(), "--wall", dir / "saknas.tsv"},
        {"report", project(), "-o", dir / "ingen-mapp/ut.pdf"},
    };
    for (const auto &args : cases) {
        const Result r = Cli(args);
        // Streams the last argument so a failing case can be told apart in the log.
        EXPECT_EQ(r.rc, cli::ExitUsage) << args.back();
        EXPECT_FALSE(r.err.empty());
        // No case may create ut.pdf, so a usage error must be found before anything is written.
        EXPECT_FALSE(fs::exists(pdf()));
    }
    // Runs the unwritable-folder case again to check that its message names the write failure.
    EXPECT_NE(Cli(cases.back()).err.find("Kan inte skriva filen"), std::string::npos);
}

TEST_F(ReportCommand, OverviewAddsItsPageBeforeTheRooms) {
    const Result r = Cli({"report", project(), "--all", "--overview", "-o", pdf()});
    ASSERT_EQ(r.rc, cli::ExitOk) << r.err;
    // The overview adds one page in front: 6 + 1 = 7 with --all, and 2 + 1 = 3 for room 3 alone.
    EXPECT_EQ(Pages(ReadBytes(pdf())), 7);
    const Result one = Cli({"report", project(), "--room", "3", "--overview", "-o", pdf()});
    ASSERT_EQ(one.rc, cli::ExitOk) << one.err;
    EXPECT_EQ(Pages(ReadBytes(pdf())), 3);
}

TEST_F(ReportCommand, WallOutdoorAndAbsorptionFilesPrintTheirReports) {
    // Tab-separated rows, one component per line. The absorption values use commas to match the
    // separator Cli sets.
    support::WriteBytes(dir / "vagg.tsv", "Vägg\t45\t10\nFönster\t\t2\t10\t15\t20\t30\t34\t38\n");
    support::WriteBytes(dir / "ute.tsv", "Fläkt\t10\t2\t80\t80\t80\t80\t80\t80\t80\t80\n");
    support::WriteBytes(dir / "yta.tsv", "Golv\t20\t0,1\t0,1\t0,1\t0,1\t0,1\t0,1\n");
    struct Case {
        const char *option, *file;
        bool withProject;
    };
    for (const Case c : {Case{"--wall", "vagg.tsv", true}, Case{"--outdoor", "ute.tsv", false},
                         Case{"--absorption", "yta.tsv", true}}) {
        SCOPED_TRACE(c.option);
        // Removed first so a PDF left by the previous case cannot satisfy the checks.
        fs::remove(pdf());
        std::vector<std::string> args = {"report", c.option, dir / c.file, "-o", pdf()};
        if (c.withProject)
            args.insert(args.end(), {project(), "--room", "2"});
        const Result r = Cli(args);
        ASSERT_EQ(r.rc, cli::ExitOk) << r.err;
        const std::string bytes = ReadBytes(pdf());
        EXPECT_EQ(Pages(bytes), 1);
        // With a project the title is the project's stem "Projekt"; the outdoor case has none, so
        // its title is the file's stem, "ute".
        const std::string title = c.withProject ? "Projekt" : fs::path(c.file).stem().string();
        EXPECT_NE(bytes.find("/Title (" + Utf16(title) + ")"), std::string::npos);
    }

    // A calculation without a result prints nothing and says why.
    fs::remove(pdf());
    // The wall row has no value in its third field, and the run must end with ExitIncomplete, a
    // reason on the error stream, and no file.
    support::WriteBytes(dir / "vagg.tsv", "Vägg\t45\t\nDörr\t30\t2\n");
    const Result none = Cli({"report", "--wall", dir / "vagg.tsv", "-o", pdf()});
    EXPECT_EQ(none.rc, cli::ExitIncomplete);
    EXPECT_NE(none.err.find("Ingen utskrift: väggen har inget resulterande Rw"), std::string::npos)
        << none.err;
    EXPECT_FALSE(fs::exists(pdf()));
}

} // namespace
