/*
 * Builds catalogue files from CSV sources and checks the commands that use them: catalogue build
 * and dump, ducts and bends. BuildDefaults makes a program folder holding the three default
 * catalogues, which ducts and bends read through --program-folder, so most tests call it first.
 * The tests check that a dump gives the CSV back and that the shipped data yields known rows. They
 * also check that missing, damaged, folder and read-only targets give code 2 with the reason,
 * while a linked target is written through. Lengths and counts are read with either decimal
 * separator, and amounts no list is made from are refused.
 */
#include "cli/Cli.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::ReadBytes;
using support::TempDir;

struct Outcome {
    int rc;
    std::string out, err;
};

// Every run uses the comma separator; the separator test builds its own arguments.
Outcome RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), {"--decimal-separator", ","});
    std::ostringstream out, err;
    const int rc = cli::Run(args, "aurelix-cli", out, err);
    return {rc, out.str(), err.str()};
}

// AURELIX_CATALOGUE_CSV_DIR is a macro the test build must define, naming the folder of the CSV
// sources.
std::string SourceCsv(const std::string &name) {
    return (fs::path(AURELIX_CATALOGUE_CSV_DIR) / name).string();
}

// A program folder with the default catalogues as the build makes them.
void BuildDefaults(const TempDir &dir) {
    // Writes the three catalogue kinds under the file names ducts and bends look for. ASSERT_EQ
    // here leaves only this helper on failure, so the calling test goes on and fails at its own
    // checks.
    for (auto [kind, csv, out] : {std::tuple{"am3", "ducts.csv", "Kanaler.am3"},
                                  std::tuple{"am4", "bends.csv", "kanalböj.am4"},
                                  std::tuple{"aab", "absorption.csv", "Standard.aab"}}) {
        const auto r = RunCli({"catalogue", "build", kind, SourceCsv(csv), dir / out});
        ASSERT_EQ(r.rc, 0) << r.err;
    }
}

} // namespace

TEST(CatalogueCli, BuildThenDumpGivesTheSourceBack) {
    TempDir dir;
    BuildDefaults(dir);
    for (auto [out, csv] :
         {std::pair{"Kanaler.am3", "ducts.csv"}, std::pair{"kanalböj.am4", "bends.csv"},
          std::pair{"Standard.aab", "absorption.csv"}}) {
        // Each dump must equal its CSV byte for byte, so build followed by dump loses nothing for
        // the shipped sources.
        const auto dump = RunCli({"catalogue", "dump", dir / out});
        EXPECT_EQ(dump.rc, 0) << dump.err;
        EXPECT_EQ(dump.out, ReadBytes(SourceCsv(csv))) << out;
    }
}

TEST(CatalogueCli, DuctsOfTheShippedCatalogueMatchThePublishedCheck) {
    TempDir dir;
    BuildDefaults(dir);
    const auto r = RunCli({"ducts", "--length", "3", "--program-folder", dir.str()});
    ASSERT_EQ(r.rc, 0) << r.err;
    // The leading newline anchors the row to a whole line; the exact line count pins the size of
    // the list.
    EXPECT_NE(r.out.find("\n50\t400x500\t4\t5\t12\t29\t37\t29\t22\t18\n"), std::string::npos);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 198);

    // Unlined, 10 m, 300 x 300, 63 Hz: 2 x 0,6 x 10 = 12.
    const auto unlined =
        RunCli({"ducts", "--length=10", "--unlined", "--program-folder", dir.str()});
    EXPECT_NE(unlined.out.find("\n25\t300x300\t12\t"), std::string::npos);

    // Bends: Rekt 400 lined in and out is the lined elbow row (500 Hz: 8 + 1 + 2 = 11).
    const auto bends = RunCli({"bends", "--count", "1", "--program-folder", dir.str()});
    ASSERT_EQ(bends.rc, 0) << bends.err;
    EXPECT_NE(bends.out.find("Rekt\t400\t0\t1\t6\t11\t10\t10\t10\t10\n"), std::string::npos);
    const auto noLining = RunCli(
        {"bends", "--count", "2", "--no-inlet", "--no-outlet", "--program-folder", dir.str()});
    EXPECT_NE(noLining.out.find("Rekt\t400\t0\t2\t10\t16\t8\t6\t6\t6\n"), std::string::npos);
}

TEST(CatalogueCli, MissingCataloguesAndBadInputGoToStderr) {
    TempDir dir;
    // Without a catalogue, ducts and bends exit 2 with nothing on stdout and the path they looked
    // for on stderr.
    auto r = RunCli({"ducts", "--program-folder", dir.str()});
    EXPECT_EQ(r.rc, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err, "Datafil\n" + dir.str() + "/kanaler.am3\nsaknas\n");
    r = RunCli({"bends", "--program-folder", dir.str()});
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(r.err, "Datafil\n" + dir.str() + "/kanalböj.am4\nsaknas\n");

    BuildDefaults(dir);
    // A length that is no number gives 1 and quotes it, while an unknown option gives 2.
    r = RunCli({"ducts", "--length", "tre", "--program-folder", dir.str()});
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.err.find("'tre'"), std::string::npos);
    EXPECT_EQ(RunCli({"ducts", "--colour"}).rc, 2);
    // Values no list is built from: a negative length, a count that is no whole bend.
    for (const auto &args : {std::vector<std::string>{"ducts", "--length", "-2"},
                             std::vector<std::string>{"bends", "--count", "0"},
                             std::vector<std::string>{"bends", "--count", "1,5"}}) {
        // Negative lengths and counts that are zero or fractional give 2, not 1, print nothing and
        // name the value.
        auto full = args;
        full.insert(full.end(), {"--program-folder", dir.str()});
        r = RunCli(full);
        EXPECT_EQ(r.rc, 2) << args[2];
        EXPECT_TRUE(r.out.empty()) << args[2];
        EXPECT_NE(r.err.find(args[2]), std::string::npos) << r.err;
    }

    // This CSV cannot be built: the error names row 1 and no output file is left behind.
    std::ofstream(dir / "bad.csv") << "type;b_mm\n";
    r = RunCli({"catalogue", "build", "am4", dir / "bad.csv", dir / "x.am4"});
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find("rad 1"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "x.am4"));

    // A damaged file: the whole records are printed, the damage is reported.
    std::ofstream(dir / "Kanaler.am3", std::ios::app) << "xyz";
    r = RunCli({"catalogue", "dump", dir / "Kanaler.am3"});
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 34);
    EXPECT_NE(r.err.find("skadad"), std::string::npos);
    // A file that does not exist and the unknown kind am9 both give 2.
    EXPECT_EQ(RunCli({"catalogue", "dump", dir / "Hus.adi"}).rc, 2);
    EXPECT_EQ(RunCli({"catalogue", "build", "am9", dir / "bad.csv", dir / "x"}).rc, 2);
}

TEST(CatalogueCli, LengthAndCountTakeEitherSeparatorAndRefuseWhatIsNoAmount) {
    TempDir dir;
    BuildDefaults(dir);
    for (const char *sep : {",", "."}) {
        // Builds the arguments itself because RunCli always passes the comma.
        auto run = [&](const char *command, const char *option, const char *value) {
            std::vector<std::string> args = {
                "--decimal-separator", sep, command, option, value, "--program-folder", dir.str()};
            std::ostringstream out, err;
            const int rc = cli::Run(args, "aurelix-cli", out, err);
            return Outcome{rc, out.str(), err.str()};
        };
        SCOPED_TRACE(sep);
        // Both notations of 2,5 give one list under either separator, and it differs from the list
        // for 2, so the fraction is used, not dropped.
        const auto comma = run("ducts", "--length", "2,5");
        const auto point = run("ducts", "--length", "2.5");
        EXPECT_EQ(comma.rc, 0) << comma.err;
        EXPECT_EQ(comma.out, point.out);
        EXPECT_NE(comma.out, run("ducts", "--length", "2").out);
        EXPECT_EQ(run("bends", "--count", "2").rc, 0);
        // A count of 2,0 is a whole count and lists the same as 2.
        EXPECT_EQ(run("bends", "--count", "2,0").out, run("bends", "--count", "2").out);
        for (const auto &[command, option, value] :
             {std::tuple{"ducts", "--length", "-1"}, std::tuple{"ducts", "--length", "-0,5"},
              std::tuple{"bends", "--count", "-1"}, std::tuple{"bends", "--count", "0"},
              std::tuple{"bends", "--count", "2,5"}, std::tuple{"bends", "--count", "0.5"}}) {
            const auto r = run(command, option, value);
            EXPECT_EQ(r.rc, 2) << command << " " << value;
            EXPECT_EQ(r.out, "") << command << " " << value;
            EXPECT_NE(r.err.find(option), std::string::npos) << r.err;
        }
    }
}

TEST(CatalogueCli, FoldersReadOnlyTargetsAndLinksAreHandledWithTheReason) {
    TempDir dir;
    fs::create_directories(dir.path / "X.am3");
    // A folder where a catalogue is expected is reported as a folder, not as missing, both for
    // dump and inside the program folder of ducts.
    auto r = RunCli({"catalogue", "dump", dir / "X.am3"});
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(r.err.find("saknas"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("mapp"), std::string::npos) << r.err;
    fs::create_directories(dir.path / "program/Kanaler.am3");
    r = RunCli({"ducts", "--program-folder", dir / "program"});
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find("mapp"), std::string::npos) << r.err;

    const std::string csv = SourceCsv("ducts.csv");
    ASSERT_EQ(RunCli({"catalogue", "build", "am3", csv, dir / "Kanaler.am3"}).rc, 0);
    const std::string built = ReadBytes(dir / "Kanaler.am3");
    support::WriteBytes(dir / "ro.am3", "old");
    // Only read bits remain, so the build must refuse and the old bytes stay.
    fs::permissions(dir / "ro.am3", fs::perms::owner_read | fs::perms::others_read);
    r = RunCli({"catalogue", "build", "am3", csv, dir / "ro.am3"});
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find("skrivskyddad"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(dir / "ro.am3"), "old");

    fs::create_directories(dir.path / "delad");
    support::WriteBytes(dir / "delad/Kanaler.am3", "old");
    fs::create_symlink(dir.path / "delad/Kanaler.am3", dir.path / "link.am3");
    // Building through a symbolic link writes the catalogue into the file it points to and leaves
    // the link in place.
    r = RunCli({"catalogue", "build", "am3", csv, dir / "link.am3"});
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir.path / "link.am3"));
    EXPECT_EQ(ReadBytes(dir / "delad/Kanaler.am3"), built);
}
