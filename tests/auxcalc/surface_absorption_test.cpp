#include "auxcalc/SurfaceAbsorption.h"

#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include "data/AbsorptionData.h"

#include <gtest/gtest.h>

using namespace aurelix;
using aurelix::test::ScriptedPrompts;

namespace {

const std::string E;

std::vector<std::string> Row(std::string name, std::string area, const std::string &coefficient) {
    std::vector<std::string> r{std::move(name), std::move(area)};
    r.insert(r.end(), 6, coefficient);
    return r;
}

struct Table {
    TextGrid grid = NewYtGrid();
    SurfaceTable yt{grid, NumberFormat::comma()};
    explicit Table(const std::vector<std::vector<std::string>> &rows = {}) {
        grid.setRowCount(static_cast<int>(rows.size()) + 1);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                grid.setCell(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
        if (rows.empty())
            grid.setRowCount(2);
    }
};

// AbsorpGrid as HamtaAbsoptionsData fills it from a file of a heading and two materials.
TextGrid LoadedAbsorpGrid() {
    support::TempDir dir("auxcalc");
    std::vector<TAbsorptionRecord> records(3);
    records[0].Name = "Golv";
    records[1].Name = "Parkett";
    records[1].Coefficients = {"0,04", "0,04", "0,07", "0,06", "0,06", "0,07"};
    records[2].Name = "Matta";
    records[2].Coefficients = {"0.08", "0.24", "0.57", "0.69", "0.71", "0.73"};
    std::string error;
    EXPECT_TRUE(WriteAbsorptionFile(dir / "Test.aab", records, error)) << error;
    TextGrid absorp(8, 2);
    const auto load = HamtaAbsoptionsData(dir.str(), "Test", NumberFormat::comma(), absorp);
    EXPECT_EQ(load.status, AbsorptionLoadStatus::Loaded) << load.message;
    return absorp;
}

} // namespace

TEST(SurfaceAbsorption, SabineIsTheMeanOfTheBandTotals) {
    // Floor 50 m2 at 0,20 and two objects at 0,5 a piece: every band 50 x 0,2 + 2 x 0,5 = 11.
    Table t({Row("Golv, trä", "50", "0,20"), Row("Stol", "2", "0.5"), {}});
    EXPECT_TRUE(t.yt.CalcSabineClick(0, 1));
    EXPECT_EQ(t.yt.M2Sabine, "11");
    EXPECT_EQ(t.yt.bandTotals, (std::array<std::string, 6>{"11", "11", "11", "11", "11", "11"}));

    // Different bands: 10 m2 at 0,1 .. 0,6 gives 1 .. 6, mean 3.5, half to even 4.
    Table bands({{"Vägg", "10", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6"}});
    EXPECT_TRUE(bands.yt.CalcSabineClick(1, 1));
    EXPECT_EQ(bands.yt.M2Sabine, "4");
    EXPECT_EQ(bands.yt.bandTotals[5], "6");
}

TEST(SurfaceAbsorption, IncompleteRowsAreMarkedAndGiveNoResult) {
    struct Case {
        std::vector<std::string> row;
        int col;
    };
    const Case cases[] = {
        {Row("Golv", "", "0,2"), 1},                                // no area
        {{"Golv", "50", "", "0,2", "0,2", "0,2", "0,2", "0,2"}, 2}, // no 125 Hz value
        {Row("Golv", "femtio", "0,2"), 1},                          // not a number
        {Row("Golv", "50", "-0,2"), 2},                             // negative
    };
    for (const auto &c : cases) {
        Table t({c.row});
        t.yt.M2Sabine = "9";
        EXPECT_FALSE(t.yt.CalcSabineClick(0, 1));
        EXPECT_TRUE(t.yt.marks().isMarked(c.col, 1)) << c.row[1];
        EXPECT_EQ(t.yt.M2Sabine, "");
    }
    // A name alone is never checked.
    Table named({{"Bara ett namn"}});
    EXPECT_TRUE(named.yt.CalcSabineClick(0, 1));
    EXPECT_EQ(named.yt.M2Sabine, "0");
}

TEST(SurfaceAbsorption, LeavingACellConvertsNumbersButNotTheName) {
    Table t({Row("Golv, trä", "50.5", "0.2")});
    for (int c = 0; c < 8; ++c)
        t.yt.YtGridLeaveCell(c, 1);
    EXPECT_EQ(t.grid.cell(0, 1), "Golv, trä");
    EXPECT_EQ(t.grid.cell(1, 1), "50,5");
    EXPECT_EQ(t.grid.cell(7, 1), "0,2");

    t.yt.CalcSabineClick(0, 1);
    t.yt.YtGridSetEditText(1, 1, "60");
    EXPECT_EQ(t.yt.M2Sabine, "");
    EXPECT_EQ(t.yt.bandTotals[0], "");
}

TEST(SurfaceAbsorption, DropFromTheDataFile) {
    const TextGrid absorp = LoadedAbsorpGrid();
    ASSERT_EQ(absorp.rowCount(), 4);
    ASSERT_EQ(absorp.cell(1, 1), ""); // the heading has no number
    ScriptedPrompts prompts;

    Table t;
    // Headings and the heading row 0 cannot be dropped.
    EXPECT_FALSE(t.yt.YtGridDragOver(absorp, 1, 1));
    EXPECT_FALSE(t.yt.YtGridDragOver(absorp, 0, 1));
    EXPECT_EQ(t.yt.YtGridDragDrop(absorp, 1, 1, prompts), -1);
    EXPECT_FALSE(t.yt.YtGridDragOver(absorp, 2, 0));

    // On the empty last row: filled, and an empty row follows.
    t.grid.setCell(1, 1, "20");
    EXPECT_EQ(t.yt.YtGridDragDrop(absorp, 2, 1, prompts), 2);
    EXPECT_EQ(t.grid.row(1), (std::vector<std::string>{"Parkett", "20", "0,04", "0,04", "0,07",
                                                       "0,06", "0,06", "0,07"}));
    EXPECT_EQ(t.grid.rowCount(), 3);
    EXPECT_TRUE(prompts.asked.empty());

    // On a named row: Cancel drops nothing.
    EXPECT_EQ(t.yt.YtGridDragDrop(absorp, 3, 1, prompts), -1);
    EXPECT_EQ(prompts.asked.back(), "Ska Parkett\nersättas med \nMatta ?");
    EXPECT_EQ(t.grid.cell(0, 1), "Parkett");

    // No: the entry goes into the empty last row, and an empty row follows again.
    prompts.answers = {PromptAnswer::No};
    EXPECT_EQ(t.yt.YtGridDragDrop(absorp, 3, 1, prompts), 3);
    EXPECT_EQ(t.grid.cell(0, 1), "Parkett");
    EXPECT_EQ(t.grid.cell(0, 2), "Matta");
    EXPECT_EQ(t.grid.cell(2, 2), "0,08");
    EXPECT_EQ(t.grid.rowCount(), 4);
    EXPECT_TRUE(t.yt.marks().isMarked(1, 2)); // the area is to be typed

    // No while the last row holds a typed row: a new row, the typed one stays.
    t.grid.setCell(0, 3, "Tak");
    t.grid.setCell(1, 3, "30");
    prompts.answers = {PromptAnswer::No};
    EXPECT_EQ(t.yt.YtGridDragDrop(absorp, 2, 1, prompts), 5);
    EXPECT_EQ(t.grid.cell(0, 3), "Tak");
    EXPECT_EQ(t.grid.cell(0, 4), "Parkett");
    EXPECT_EQ(t.grid.rowCount(), 6);

    // Yes replaces the name and coefficients and keeps the area.
    prompts.answers = {PromptAnswer::Yes};
    EXPECT_EQ(t.yt.YtGridDragDrop(absorp, 3, 1, prompts), 2);
    EXPECT_EQ(t.grid.cell(0, 1), "Matta");
    EXPECT_EQ(t.grid.cell(1, 1), "20");
    EXPECT_EQ(t.grid.cell(7, 1), "0,73");
}

TEST(SurfaceAbsorption, InsertAlwaysGrowsAndDeleteAsks) {
    Table t({Row("Golv", "50", "0,2"), Row("Tak", "50", "0,3")});
    // Insert below the second-to-last row: the typed last row is kept.
    EXPECT_EQ(t.yt.InfogaAbsYtaClick(0, 1), 2);
    EXPECT_EQ(t.grid.rowCount(), 4);
    EXPECT_EQ(t.grid.cell(0, 3), "Tak");
    EXPECT_EQ(t.yt.InfogaAbsYtaClick(0, 3), 4);
    EXPECT_EQ(t.grid.rowCount(), 5);

    ScriptedPrompts prompts;
    auto d = t.yt.RaderaAbsYtaClick(0, 3, prompts);
    EXPECT_FALSE(d.deleted);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(prompts.asked, std::vector<std::string>{"Skall ytan raderas?"});
    prompts.answers = {PromptAnswer::Yes};
    d = t.yt.RaderaAbsYtaClick(0, 4, prompts);
    EXPECT_TRUE(d.deleted);
    EXPECT_EQ(d.currentRow, 3);
    EXPECT_EQ(t.grid.rowCount(), 4);

    Table one({Row("Golv", "50", "0,2")});
    prompts.answers = {PromptAnswer::Yes};
    one.yt.RaderaAbsYtaClick(0, 1, prompts);
    EXPECT_EQ(one.grid.rowCount(), 2);
    EXPECT_EQ(one.grid.row(1), std::vector<std::string>(8));
}
