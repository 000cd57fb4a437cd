/*
 * Runs the auxiliary commands wall, rw-area, refconv, outdoor and absorption through cli::Run in
 * this process, with string streams in place of stdout and stderr. Each test writes tab-separated
 * input into a TempDir, runs a command through RunCli and compares the exit code and both streams
 * exactly. In these runs 0 means a result, 1 a wrong row or value with "Inget resultat" as the
 * last stderr line, and 2 bad usage or an unreadable file.
 */
#include "cli/Cli.h"

#include "TestSupport.h"
#include "data/AbsorptionData.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace aurelix;

namespace {

using support::TempDir;
using support::WriteBytes;

struct Outcome {
    int rc;
    std::string out, err;
};

// Puts --decimal-separator ahead of the command so every run has a fixed separator; the comma is
// the default and tests pass "." for the other.
Outcome RunCli(std::vector<std::string> args, const std::string &separator = ",") {
    args.insert(args.begin(), {"--decimal-separator", separator});
    std::ostringstream out, err;
    const int rc = cli::Run(args, "aurelix-cli", out, err);
    return {rc, out.str(), err.str()};
}

} // namespace

TEST(AuxcalcCli, WallPrintsTheGridAsCalculatedAndTheDeviations) {
    TempDir dir;
    // The wall, a door, and a window given by its octave values (a dip at 500 Hz); CRLF.
    WriteBytes(dir / "vagg.tsv", "Yttervägg\t35\t10.0\r\n"
                                 "Dörr\t25\t1\r\n"
                                 "Fönster\t\t2\t40\t40\t28\t40\t40\t40\r\n\r\n");
    // Each row comes back in a fixed number of columns, with the area written using the chosen
    // comma; the window, given only octave values, gets an Rw of 36.
    auto r = RunCli({"wall", dir / "vagg.tsv"});
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(r.out, "Vägg\t35\t10,0\t\t\t\t\t\t\t\n"
                     "Dörr\t25\t1\t\t\t\t\t\t\t\n"
                     "Fönster\t36\t2\t40\t40\t28\t40\t40\t40\tFel\n"
                     "Resultat Rw\t33 dB\t\t\t\t\t\t\t\t\n"
                     "deviation\t3\t500 Hz (ters 630)\t9\n");
    EXPECT_EQ(r.err, "");

    // An Rw without an area: no result, and the cell is named.
    WriteBytes(dir / "utan.tsv", "\t35\t10\nDörr\t25\n");
    // With the point separator the error names row 2, the door, whose Rw has no area, and stdout
    // still holds an empty result row.
    r = RunCli({"wall", dir / "utan.tsv"}, ".");
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.out.find("Resultat Rw\t\t"), std::string::npos);
    EXPECT_EQ(r.err, dir / "utan.tsv" + ", rad 2, Yta m2: yta saknas\nInget resultat\n");

    // A row wider than the grid, a file that does not exist and a missing file argument all exit
    // 2, not 1.
    WriteBytes(dir / "bred.tsv", "\t35\t10\t1\t2\t3\t4\t5\t6\t7\n");
    EXPECT_EQ(RunCli({"wall", dir / "bred.tsv"}).rc, 2);
    EXPECT_EQ(RunCli({"wall", dir / "saknas.tsv"}).rc, 2);
    EXPECT_EQ(RunCli({"wall"}).rc, 2);
}

TEST(AuxcalcCli, RwForANewAreaAndTheReferenceConversion) {
    struct Case {
        std::vector<std::string> args;
        std::string separator, out;
        int rc;
    };
    // The area cases move 3 dB per doubling: 1 to 2 m2 takes Rw 30 to 33, and 1 to 0,5 takes it to
    // 27, also under the point separator. A zero area or diameter gives 1; a missing after-value,
    // or both an area and a diameter before, gives 2.
    const Case cases[] = {
        {{"rw-area", "--rw", "30", "--area-before", "1", "--area-after", "2"}, ",", "33\n", 0},
        {{"rw-area", "--rw=30", "--area-before=1", "--area-after=0,5"}, ",", "27\n", 0},
        {{"rw-area", "--rw", "30", "--area-before", "1", "--area-after", "0,5"}, ".", "27\n", 0},
        {{"rw-area", "--rw", "30", "--diameter-before", "160", "--diameter-after", "315"},
         ",",
         "36\n",
         0},
        {{"rw-area", "--rw", "30", "--area-before", "0", "--area-after", "2"}, ",", "", 1},
        {{"rw-area", "--rw", "30", "--diameter-before", "0", "--area-after", "2"}, ",", "", 1},
        {{"rw-area", "--rw", "30", "--area-before", "1"}, ",", "", 2},
        {{"rw-area", "--rw", "30", "--area-before", "1", "--diameter-before", "1", "--area-after",
          "2"},
         ",",
         "",
         2},
        {{"refconv", "--real-area", "20", "--real-distance", "2", "--cat-area", "10",
          "--cat-distance", "3", "--level", "35"},
         ",",
         "32\n",
         0},
        {{"refconv", "--real-area", "20", "--real-distance", "2.0", "--cat-area", "10",
          "--cat-distance", "3", "--level", "35"},
         ",",
         "32\n",
         0},
        {{"refconv", "--real-area", "10,5", "--real-distance", "2", "--cat-area", "10",
          "--cat-distance", "3", "--level", "35"},
         ",",
         "",
         1},
        {{"refconv", "--real-area", "20", "--level", "35"}, ",", "", 2},
    };
    // For refconv, --real-distance 2.0 gives the same 32 as 2 under the comma separator, while a
    // real area of 10,5 gives 1 because it must be a whole number.
    for (const auto &c : cases) {
        const auto r = RunCli(c.args, c.separator);
        EXPECT_EQ(r.rc, c.rc) << c.args[2] << " " << c.args.back() << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args.back();
    }
    // Both bad values of one run are reported, one line each in argument order, so checking goes
    // on after the first.
    const auto bad = RunCli({"refconv", "--real-area", "10,5", "--real-distance", "2", "--cat-area",
                             "10", "--cat-distance", "0", "--level", "35"});
    EXPECT_EQ(bad.err, "--real-area: ska vara ett heltal större än 0\n"
                       "--cat-distance: ska vara ett tal större än 0\n");
}

TEST(AuxcalcCli, OutdoorPrintsTheRowsTheResultAndTheWeightedTotals) {
    TempDir dir;
    WriteBytes(dir / "ute.tsv", "Fläkt\t10\t\t80\t80\t80\t80\t80\t80\t80\t80\n"
                                "Utlopp\t0\t\t\t\t\t50\n"
                                "Kylare\t\t2\t\t\t\t50\n");
    // Every row comes back with 2 in the third column, where only the cooler gave one, and the
    // outlet's 0 in the second column is printed empty.
    auto r = RunCli({"outdoor", dir / "ute.tsv"});
    EXPECT_EQ(r.rc, 0) << r.err;
    // 500 Hz: 52 from the fan and 50 + 50 at the point: 55.5, rounded 56.
    EXPECT_EQ(r.out, "Fläkt\t10\t2\t80\t80\t80\t80\t80\t80\t80\t80\n"
                     "Utlopp\t\t2\t\t\t\t50\t\t\t\t\n"
                     "Kylare\t\t2\t\t\t\t50\t\t\t\t\n"
                     "Resultat dB\t\t\t52\t52\t52\t56\t52\t52\t52\t52\n"
                     "60\t61\t61\n");

    // A direction factor of 8/0 divides by zero: the row is echoed padded to eleven cells, the
    // result row and totals line stay empty, and stderr names file, row and column.
    WriteBytes(dir / "fel.tsv", "Fläkt\t10\t8/0\t80\n");
    r = RunCli({"outdoor", dir / "fel.tsv"});
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.out, "Fläkt\t10\t8/0\t80\t\t\t\t\t\t\t\n"
                     "Resultat dB\t\t\t\t\t\t\t\t\t\t\n"
                     "\t\t\n");
    EXPECT_EQ(r.err, dir / "fel.tsv" + ", rad 1, Riktn. faktor: nämnaren är 0\nInget resultat\n");
}

TEST(AuxcalcCli, AbsorptionFromTypedRowsAndDataFileEntries) {
    TempDir dir;
    // Entry 0 has no coefficients, so #1 and #2 in the input pick the entries at 0,20 and 0,50.
    std::vector<TAbsorptionRecord> records(3);
    records[0].Name = "Golv";
    records[1].Name = "Trägolv";
    records[1].Coefficients = {"0,20", "0,20", "0,20", "0,20", "0,20", "0,20"};
    records[2].Name = "Stol";
    records[2].Coefficients = {"0,50", "0,50", "0,50", "0,50", "0,50", "0,50"};
    std::string error;
    ASSERT_TRUE(WriteAbsorptionFile(dir / "Egen.aab", records, error)) << error;

    // 50 x 0,20 + 2 x 0,5 = 11 in every band.
    WriteBytes(dir / "rum.tsv", "Golv, trä\t50\t#1\n\t2\t#2\n");
    auto r =
        RunCli({"absorption", dir / "rum.tsv", "--data", "Egen", "--program-folder", dir.str()});
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(r.out, "11\t11\t11\t11\t11\t11\n11\n");

    WriteBytes(dir / "typat.tsv", "Golv\t50\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\n"
                                  "Stol\t2\t0,5\t0,5\t0,5\t0,5\t0,5\t0,5\n");
    // Coefficients typed in either notation are read under the point separator and give the same
    // 11.
    r = RunCli({"absorption", dir / "typat.tsv"}, ".");
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(r.out, "11\t11\t11\t11\t11\t11\n11\n");

    WriteBytes(dir / "halv.tsv", "Golv\t50\t\t0,2\t0,2\t0,2\t0,2\t0,2\n");
    // An empty first band refuses the whole room: nothing on stdout and the band named on stderr.
    r = RunCli({"absorption", dir / "halv.tsv"});
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              dir / "halv.tsv" + ", rad 1, 125 Hz: absorptionsfaktor saknas\nInget resultat\n");

    // An entry the data file lacks gives 1; without --data the command looks for Standard.aab in
    // the program folder, and its absence gives 2.
    WriteBytes(dir / "okand.tsv", "Golv\t50\t#7\n");
    r = RunCli({"absorption", dir / "okand.tsv", "--data=Egen", "--program-folder", dir.str()});
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.err.find("#7"), std::string::npos);
    r = RunCli({"absorption", dir / "okand.tsv", "--program-folder", dir.str()});
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(r.err, "Absorptionsdatafil\n" + dir / "Standard.aab" + "\nsaknas\n");
}
