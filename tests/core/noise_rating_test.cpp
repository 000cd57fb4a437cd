/*
 * Tests the NR and NC ratings of an eight-band spectrum. First the compiled curve tables are
 * compared with TAB-separated data files. Then published examples from a third file are rated and
 * checked for value and deciding band. Last, hand-built spectra check interpolation, rounding, the
 * band reported and the texts for spectra outside the tables. RateNr and RateNc each return a
 * NoiseRating with a rounded value, an exact value, a band index, a range and a text built from a
 * given prefix.
 */
#include "core/NoiseRating.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

using namespace aurelix;

namespace {

// These are the centre frequencies of the eight bands. They check the NR file's first column and
// turn a NoiseRating band index into Hz.
const int BandHz[BandCount] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};

// The lines of a TAB-separated data file without its comment lines.
std::vector<std::vector<std::string>> ReadTable(const std::string &file) {
    std::ifstream in(file);
    // A file that fails to open is reported but does not stop the test. Its empty table then fails
    // the size or count checks that follow.
    EXPECT_TRUE(in) << file;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with # are skipped. Every other line becomes a row, split
        // at each TAB, with fields left untrimmed.
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream s(line);
        std::string f;
        while (std::getline(s, f, '\t'))
            fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}

std::array<double, BandCount> Flat(double level) {
    std::array<double, BandCount> l{};
    l.fill(level);
    return l;
}

} // namespace

// The compiled curves are the ones in data/ratings, as their sources print them.
TEST(NoiseRatingCurves, MatchTheDataFiles) {
    // The paths are relative to the directory the test runs in. The NR file holds one row per
    // band: frequency, then coefficients a and b.
    const auto nr = ReadTable("../../data/ratings/nr_curves.tsv");
    ASSERT_EQ(nr.size(), static_cast<size_t>(BandCount));
    for (int b = 0; b < BandCount; ++b) {
        EXPECT_EQ(std::stoi(nr[b][0]), BandHz[b]);
        EXPECT_DOUBLE_EQ(std::stod(nr[b][1]), NrCurveCoefficients[b].a) << BandHz[b];
        EXPECT_DOUBLE_EQ(std::stod(nr[b][2]), NrCurveCoefficients[b].b) << BandHz[b];
    }
    const auto nc = ReadTable("../../data/ratings/nc_curves.tsv");
    ASSERT_EQ(nc.size(), static_cast<size_t>(NcCurveCount));
    for (int i = 0; i < NcCurveCount; ++i) {
        ASSERT_EQ(nc[i].size(), static_cast<size_t>(BandCount + 1));
        // Row i must be curve NcLowest + NcStep·i, followed by its eight band levels, so the
        // file's curves must ascend with no gap.
        EXPECT_EQ(std::stoi(nc[i][0]), NcLowest + NcStep * i);
        for (int b = 0; b < BandCount; ++b)
            EXPECT_EQ(std::stoi(nc[i][b + 1]), NcCurves[i][b]) << "NC " << nc[i][0];
    }
}

TEST(NoiseRating, PublishedExamplesGiveTheirRatings) {
    const auto rows = ReadTable("data/rating_examples.tsv");
    int nr = 0, nc = 0;
    for (const auto &row : rows) {
        // Each example row holds the kind (NR or NC), the expected value, the deciding band in Hz
        // or "-" to skip that check, eight levels, and a last field used only as a label in
        // failure messages.
        ASSERT_EQ(row.size(), static_cast<size_t>(BandCount + 4));
        std::array<double, BandCount> levels{};
        for (int b = 0; b < BandCount; ++b)
            levels[b] = std::stod(row[3 + b]);
        const bool isNr = row[0] == "NR";
        (isNr ? nr : nc)++;
        const NoiseRating r = isNr ? RateNr(levels) : RateNc(levels);
        EXPECT_EQ(r.value, std::stoi(row[1])) << row.back();
        EXPECT_EQ(r.range, NoiseRating::Range::Within) << row.back();
        if (row[2] != "-") {
            EXPECT_EQ(BandHz[r.band], std::stoi(row[2])) << row.back();
        }
    }
    // At least two examples of each kind are required, so an empty or one-sided file cannot pass.
    EXPECT_GE(nr, 2);
    EXPECT_GE(nc, 2);
}

TEST(NoiseRating, InterpolatesBetweenCurvesAndRounds) {
    // NC: 1 kHz 3 dB over NC-40 (41) on a 5 dB step to NC-45 (46) gives 43; the rest quiet.
    auto levels = Flat(0);
    levels[4] = 44;
    NoiseRating nc = RateNc(levels);
    EXPECT_EQ(nc.value, 43);
    EXPECT_EQ(nc.band, 4);
    // exact keeps the unrounded interpolated rating, while value is the rounded one.
    EXPECT_DOUBLE_EQ(nc.exact, 43.0);
    levels[4] = 43.4; // 42.4 rounds down, 42.5 up
    EXPECT_EQ(RateNc(levels).value, 42);
    levels[4] = 43.5;
    EXPECT_EQ(RateNc(levels).value, 43);
    // NR: 8 kHz level 30 is (30 + 8) / 1.03 = 36.9.
    auto nrLevels = Flat(0);
    nrLevels[7] = 30;
    const NoiseRating nr = RateNr(nrLevels);
    EXPECT_EQ(nr.value, 37);
    EXPECT_EQ(nr.band, 7);
    // text joins the prefix and the rounded value with a space.
    EXPECT_EQ(nr.text("NR"), "NR 37");
}

TEST(NoiseRating, OutsideTheTablesSaysSo) {
    // A flat 5 dB lies under every NC curve and a flat 90 dB above all of them. Each reports its
    // range and names the table's limit instead of a number.
    const NoiseRating quiet = RateNc(Flat(5));
    EXPECT_EQ(quiet.range, NoiseRating::Range::Below);
    EXPECT_EQ(quiet.text("NC"), "NC under 15");
    const NoiseRating loud = RateNc(Flat(90));
    EXPECT_EQ(loud.range, NoiseRating::Range::Above);
    EXPECT_EQ(loud.text("NC"), "NC över 70");
    // Exactly on the edge curves is still within.
    std::array<double, BandCount> nc15{}, nc70{};
    for (int b = 0; b < BandCount; ++b) {
        nc15[b] = NcCurves[0][b];
        nc70[b] = NcCurves[NcCurveCount - 1][b];
    }
    EXPECT_EQ(RateNc(nc15).text("NC"), "NC 15");
    EXPECT_EQ(RateNc(nc70).text("NC"), "NC 70");
    // The NR texts name 0 and 130 as the limits, so flat levels of -20 and 200 both fall outside.
    EXPECT_EQ(RateNr(Flat(-20)).text("NR"), "NR under 0");
    EXPECT_EQ(RateNr(Flat(200)).text("NR"), "NR över 130");
}
