/*
 * Tests OutdoorSources through the Outdoor fixture. The fixture builds a distance grid, writes the
 * given source rows from grid row 2 on, and skips column 3, so the band levels land from column 4.
 * The tests cover the free-field correction, the defaults written into rows that take part,
 * fractional Q, error marking that clears every result, clearing of results on edits and picture
 * presses, and row insertion and deletion answered by ScriptedPrompts.
 */
#include "auxcalc/OutdoorSources.h"

#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace aurelix;
using aurelix::test::ScriptedPrompts;

namespace {

// Source rows: name, distance, Q, then 63 .. 8000 Hz (column 3 is left empty).
struct Outdoor {
    // `grid` is declared before `avst` so that it is built first; avst's constructor takes it.
    TextGrid grid;
    OutdoorGrid avst;
    explicit Outdoor(const std::vector<std::vector<std::string>> &rows)
        : grid(NewAvstGrid(static_cast<int>(rows.size()) + 3)), avst(grid, NumberFormat::comma()) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                grid.setCell(c < 3 ? static_cast<int>(c) : static_cast<int>(c) + 1,
                             static_cast<int>(r) + 2, rows[r][c]);
    }
    std::vector<std::string> bands() const {
        const auto &row = grid.row(avst.resultRow());
        // A row has 12 cells, so this returns the eight band results, 63 to 8000 Hz.
        return {row.begin() + 4, row.end()};
    }
    std::vector<std::string> weighted() const { return {avst.dBAEdit, avst.dBBEdit, avst.dBCEdit}; }
};

std::vector<std::string> All(const std::string &v) {
    return std::vector<std::string>(8, v);
}

std::vector<std::string> Source(std::string name, std::string dist, std::string q,
                                std::vector<std::string> bands) {
    std::vector<std::string> row{std::move(name), std::move(dist), std::move(q)};
    row.insert(row.end(), bands.begin(), bands.end());
    return row;
}

// Stands for a blank cell in a row or an expected result.
const std::string E;

} // namespace

TEST(OutdoorSources, FreeFieldLevelFallsWithDistance) {
    // 10 lg(2 / (4π · 10²)) = −28.0. Each tenfold distance takes another 20 dB.
    EXPECT_EQ(FreeFieldCorrection(2, 10), -28);
    EXPECT_EQ(FreeFieldCorrection(2, 100), -48);
    EXPECT_EQ(FreeFieldCorrection(2, 1000), -68); // no floor from a room term

    Outdoor near({Source("Fläkt", "10", "2", All("80"))});
    EXPECT_TRUE(near.avst.AvstCalcButtonClick());
    // 80 − 28 = 52 in every band.
    EXPECT_EQ(near.bands(), All("52"));
    EXPECT_EQ(near.weighted(), (std::vector<std::string>{"59", "59", "61"}));

    Outdoor far({Source("Fläkt", "100", "2", All("80"))});
    far.avst.AvstCalcButtonClick();
    EXPECT_EQ(far.bands(), All("32"));
}

TEST(OutdoorSources, RowsTakingPartGetTheirDefaults) {
    // Two 50 dB sources without a distance: 53. An empty Q becomes "2", a distance "0" goes.
    Outdoor o({Source("A", "", "", {E, E, E, "50"}), Source("B", "0", "", {E, E, E, "50"}),
               Source("Utan värden", "", "", {})});
    EXPECT_TRUE(o.avst.AvstCalcButtonClick());
    // Two 50 dB sources add to 10 lg(2 · 10⁵) = 53.0.
    EXPECT_EQ(o.bands(), (std::vector<std::string>{E, E, E, "53", E, E, E, E}));
    EXPECT_EQ(o.grid.cell(2, 2), "2");
    EXPECT_EQ(o.grid.cell(2, 3), "2");
    EXPECT_EQ(o.grid.cell(1, 3), "");
    EXPECT_EQ(o.grid.cell(2, 4), ""); // takes no part
    // Only the 500 Hz band counts in the weighted totals: 53 - 3, 53, 53.
    EXPECT_EQ(o.weighted(), (std::vector<std::string>{"50", "53", "53"}));
}

TEST(OutdoorSources, FractionQ) {
    long double q = 0;
    std::string reason;
    // Q may be written as a fraction; "8/7" reads as 8 divided by 7.
    ASSERT_TRUE(ReadDirectivity("8/7", NumberFormat::comma(), q, reason));
    EXPECT_NEAR(static_cast<double>(q), 8.0 / 7.0, 1e-12);
    // 10 lg(8/7 / (4 pi 100)) = -30.4: K = -30.
    Outdoor o({Source("Takkant", "10", "8/7", All("80"))});
    o.avst.AvstCalcButtonClick();
    EXPECT_EQ(o.bands(), All("50"));
    // The Q text stays as typed rather than being rewritten as a decimal.
    EXPECT_EQ(o.grid.cell(2, 2), "8/7");
}

TEST(OutdoorSources, InputErrorsMarkTheCellAndClearEveryResult) {
    struct Case {
        std::string dist, q, level;
        int col;
    };
    // Each case spoils one cell of the first source. `col` is the cell expected to be marked: 1
    // for distance, 2 for Q, 4 for the 63 Hz level.
    const Case cases[] = {
        {"10", "8/0", "80", 2}, {"10", "0", "80", 2}, {"10", "-2", "80", 2},
        {"10", "två", "80", 2}, {"-5", "2", "80", 1}, {"0,0", "2", "80", 1},
        {"10", "2", "200", 4},  {"10", "2", "8O", 4}, {"1e-30", "2", "80", 1},
    };
    for (const auto &c : cases) {
        Outdoor o({Source("Fläkt", c.dist, c.q, {c.level, "80"}),
                   Source("Kylare", "", "", {"70", "70"})});
        // Results planted before the run show that a failed run clears the old results too.
        o.grid.setCell(4, o.avst.resultRow(), "99");
        o.avst.dBAEdit = "99";
        EXPECT_FALSE(o.avst.AvstCalcButtonClick()) << c.dist << " " << c.q << " " << c.level;
        EXPECT_TRUE(o.avst.marks().isMarked(c.col, 2)) << c.dist << " " << c.q << " " << c.level;
        EXPECT_EQ(o.bands(), All(""));
        EXPECT_EQ(o.weighted(), std::vector<std::string>(3));
        // The second source's empty Q is not given its default, so the defaults are not written
        // before the check fails.
        EXPECT_EQ(o.grid.cell(2, 3), ""); // nothing written before the error was found
    }
}

TEST(OutdoorSources, EditingAndThePictureClearTheResults) {
    Outdoor o({Source("Fläkt", "10", "2", All("80"))});
    o.avst.AvstCalcButtonClick();
    // Editing any cell drops the result, including the weighted totals.
    o.avst.AvstGridSetEditText(0, 2, "F");
    EXPECT_FALSE(o.avst.hasResult());
    EXPECT_EQ(o.avst.dBAEdit, "");

    o.avst.AvstCalcButtonClick();
    // The last two arguments are the selected column and row. Only a press on a spot while the Q
    // column is selected writes a Q.
    EXPECT_FALSE(o.avst.Image3MouseDown(5, 5, 2, 2)); // outside every spot
    EXPECT_TRUE(o.avst.hasResult());
    EXPECT_FALSE(o.avst.Image3MouseDown(128, 47, 1, 2)); // not in the Q column
    EXPECT_TRUE(o.avst.Image3MouseDown(128, 47, 2, 2));
    EXPECT_EQ(o.grid.cell(2, 2), "8/7");
    EXPECT_FALSE(o.avst.hasResult());
    EXPECT_EQ(o.avst.dBCEdit, "");

    // DirectivityAt returns the Q text of the spot at a point, or nullptr outside every spot.
    const std::pair<std::pair<int, int>, const char *> spots[] = {
        {{95, 14}, "1"}, {{45, 40}, "2"}, {{88, 55}, "2"}, {{88, 75}, "4"}, {{53, 79}, "8"}};
    for (const auto &[xy, text] : spots)
        EXPECT_STREQ(DirectivityAt(xy.first, xy.second), text);
    EXPECT_EQ(DirectivityAt(105, 14), nullptr);

    EXPECT_TRUE(o.avst.AvstGridSelectCell(2, 2).showDirectivityPicture);
    EXPECT_FALSE(o.avst.AvstGridSelectCell(1, 2).showDirectivityPicture);
    // The result row cannot be selected at all.
    EXPECT_FALSE(o.avst.AvstGridSelectCell(2, o.avst.resultRow()).allowed);
}

TEST(OutdoorSources, InsertAndDelete) {
    Outdoor o({Source("A", "", "", {"60"}), Source("B", "", "", {E, "60"})});
    ScriptedPrompts prompts;
    // An empty script answers Cancel, so nothing is deleted, and the question asked is recorded.
    EXPECT_EQ(o.avst.AvstRaderaButtonClick(2, prompts), 2); // Cancel
    EXPECT_EQ(prompts.asked, std::vector<std::string>{"Skall komponenten raderas?"});
    o.avst.AvstCalcButtonClick();
    ASSERT_EQ(o.bands()[0], "60");

    // Deleting the only 63 Hz source empties that result.
    prompts.answers = {PromptAnswer::Yes};
    o.avst.AvstRaderaButtonClick(2, prompts);
    // The next source, B, moves up into row 2.
    EXPECT_EQ(o.grid.cell(0, 2), "B");
    EXPECT_EQ(o.bands()[0], "");
    EXPECT_EQ(o.bands()[1], "60");

    // The blank row goes in at row 3, below the given row, and the result row keeps its caption.
    EXPECT_EQ(o.avst.AvstInfogaButtonClick(2), 3);
    EXPECT_EQ(o.grid.row(3), std::vector<std::string>(12));
    EXPECT_EQ(o.grid.cell(0, o.avst.resultRow()), "Resultat dB");

    // The only source row left is emptied, not removed.
    Outdoor one({Source("A", "", "", {"60"})});
    prompts.answers = {PromptAnswer::Yes};
    EXPECT_EQ(one.avst.AvstRaderaButtonClick(2, prompts), 2);
    EXPECT_EQ(one.grid.rowCount(), 4);
    EXPECT_EQ(one.grid.row(2), std::vector<std::string>(12));
}
