#include "auxcalc/WallRw.h"

#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace aurelix;
using aurelix::test::ScriptedPrompts;

namespace {

// A grid with the given data rows (wall first): name, Rw, area, 125 .. 4000 Hz.
struct Wall {
    TextGrid grid;
    WallGrid wall;
    explicit Wall(const std::vector<std::vector<std::string>> &rows, NumberFormat fmt = {})
        : grid(NewRwGrid(static_cast<int>(rows.size()) + 2)), wall(grid, fmt) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (!(r == 0 && c == 0))
                    grid.setCell(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
    }
    std::vector<std::string> result() const {
        const auto &row = grid.row(wall.resultRow());
        return {row.begin() + 1, row.begin() + 9};
    }
};

const std::string E;

} // namespace

TEST(WallRw, NewGridHasTheFixedTexts) {
    const TextGrid g = NewRwGrid();
    EXPECT_EQ(g.rowCount(), 6);
    EXPECT_EQ(g.columnCount(), 10);
    EXPECT_EQ(g.cell(0, 1), "Vägg");
    EXPECT_EQ(g.cell(0, 5), "Resultat Rw");
    EXPECT_EQ(g.cell(6, 0), "1000 Hz");
    EXPECT_EQ(g.cell(9, 0), "Fel");
}

TEST(WallRw, StepStartsFromTheRunningRAndTheWallsArea) {
    // 35 - 10 lg(1 + 0.1 * 9) = 32.21
    Wall door({{"", "35", "10"}, {"Dörr", "25", "1"}});
    EXPECT_TRUE(door.wall.RwCalcButtonClick());
    EXPECT_EQ(door.result()[0], "32 dB");

    struct Case {
        std::vector<std::vector<std::string>> rows;
        std::string overall;
    };
    const Case cases[] = {
        {{{"", "35,5", "10"}}, "36 dB"},                        // wall alone, half to even
        {{{"", "34,5", "10"}}, "34 dB"},                        // ... both ways
        {{{"", "35", "10"}, {"Fönster", "35", "4"}}, "35 dB"},  // same Rw as the wall
        {{{"", "35", "10"}, {"Fönster", "20", "0"}}, "35 dB"},  // area 0 changes nothing
        {{{"", "35", "10"}, {}, {"Dörr", "25", "1"}}, "32 dB"}, // blank row skipped
        {{{"", "35", "10"}, {"Don", "", "0,5"}, {"Dörr", "25", "1"}}, "32 dB"}, // no Rw: skipped
        // Chained: the second step starts from 32.21 (from the wall's 35 it would give 29).
        {{{"", "35", "10"}, {"Dörr", "25", "1"}, {"Dörr", "25", "1"}}, "31 dB"},
    };
    for (const auto &c : cases) {
        Wall w(c.rows);
        w.wall.RwCalcButtonClick();
        EXPECT_EQ(w.result()[0], c.overall) << c.rows[0][1] << " rows " << c.rows.size();
    }
}

TEST(WallRw, BandWalksStopAtTheFirstRowWithoutAnArea) {
    // Wall 40 in every band; element rows: a door 30 on 1 m2, a blank row, a window 30 on 1.
    Wall w({{"", "", "10", "40", "40", "40", "40", "40", "40"},
            {"Dörr", "", "1", "30", "30", "30", "30", "30", "30"},
            {},
            {"Fönster", "", "1", "30", "30", "30", "30", "30", "30"}});
    EXPECT_TRUE(w.wall.RwCalcButtonClick());
    // 40 - 10 lg(1 + 0.1 * 9) = 37.2: only the door counts, the blank row ends the walk.
    EXPECT_EQ(w.result(), (std::vector<std::string>{E, E, "37 dB", "37 dB", "37 dB", "37 dB",
                                                    "37 dB", "37 dB"}));
    // No wall Rw: no overall result, though the bands have theirs.
    EXPECT_EQ(w.result()[0], "");

    // An area but no 500 Hz value: that band is empty, the others walk on.
    Wall gap({{"", "35", "10", "40", "40", "40", "40", "40", "40"},
              {"Dörr", "25", "1", "30", "30", "", "30", "30", "30"}});
    EXPECT_TRUE(gap.wall.RwCalcButtonClick());
    EXPECT_EQ(gap.result(), (std::vector<std::string>{"32 dB", E, "37 dB", "37 dB", E, "37 dB",
                                                      "37 dB", "37 dB"}));
}

TEST(WallRw, MissingOrImpossibleInputMarksTheCellAndGivesNoResult) {
    struct Case {
        std::vector<std::vector<std::string>> rows;
        int col, row;
        bool blocksBeforeCalc; // the check alone finds it
    };
    const Case cases[] = {
        {{{"", "35", "10"}, {"Dörr", "25", ""}}, 2, 2, true},         // Rw without area
        {{{"", "35", "10"}, {"Dörr", "", "", "", "30"}}, 2, 2, true}, // a band without area
        {{{"", "35", ""}}, 2, 1, true},                               // the wall's own area
        {{{"", "35", "0"}, {"Dörr", "25", "1"}}, 2, 1, true},         // wall area 0
        {{{"", "35", "10"}, {"Dörr", "25", "-1"}}, 2, 2, true},       // negative area
        {{{"", "3x", "10"}}, 1, 1, true},                             // not a number
        // An element larger than the wall with a higher Rw: the step has no logarithm.
        {{{"", "30", "1"}, {"Vägg 2", "40", "5"}}, 2, 2, false},
    };
    for (const auto &c : cases) {
        Wall w(c.rows);
        w.grid.setCell(1, w.wall.resultRow(), "99 dB"); // an old result must go
        w.wall.KontrollRwGrid();
        EXPECT_EQ(w.wall.RwGridHasError(), c.blocksBeforeCalc) << c.rows.back()[1];
        EXPECT_FALSE(w.wall.RwCalcButtonClick());
        EXPECT_TRUE(w.wall.marks().isMarked(c.col, c.row)) << c.rows.back()[1];
        EXPECT_FALSE(w.wall.hasResult());
    }
}

TEST(WallRw, EditingClearsTheResultOnlyWhenTheTextChanges) {
    Wall w({{"", "35", "10"}, {"Dörr", "25", "1"}});
    w.wall.RwCalcButtonClick();
    w.wall.RwGridSetEditText(1, 2, "25"); // first keystroke differs from LastRwEditText ("")
    EXPECT_FALSE(w.wall.hasResult());
    w.wall.RwCalcButtonClick();
    w.wall.RwGridSetEditText(1, 2, "25"); // same text again: the result stands
    EXPECT_TRUE(w.wall.hasResult());
    w.wall.RwGridSetEditText(2, 2, ""); // the area goes: marked at once
    EXPECT_TRUE(w.wall.marks().isMarked(2, 2));
    EXPECT_TRUE(w.wall.RwGridHasError());
}

TEST(WallRw, AreasAreNormalisedButOtherCellsKeepTheirText) {
    Wall w({{"", "35", "10.0"}, {"Dörr", "25", "1.0"}}, NumberFormat::comma());
    EXPECT_TRUE(w.wall.RwCalcButtonClick());
    EXPECT_EQ(w.grid.cell(2, 1), "10,0");
    EXPECT_EQ(w.grid.cell(2, 2), "1,0");
    EXPECT_EQ(w.result()[0], "32 dB");
}

TEST(WallRw, SelectionRulesAndTheFitOnSelect) {
    Wall w({{"", "", "10"}, {"Fönster", "50", "2", "40", "40", "28", "40", "40", "40"}});
    const int result = w.wall.resultRow();
    EXPECT_FALSE(w.wall.RwCellSelectable(0, 1));
    EXPECT_TRUE(w.wall.RwCellSelectable(1, 1));
    EXPECT_FALSE(w.wall.RwCellSelectable(3, result));
    EXPECT_FALSE(w.wall.RwGridSelectCell(1, 1, 3, result).allowed);

    // Entering column 1 of a row with complete octaves replaces the typed Rw.
    const auto sel = w.wall.RwGridSelectCell(0, 1, 1, 2);
    EXPECT_TRUE(sel.allowed);
    EXPECT_TRUE(sel.showDiffRwGroupBox);
    EXPECT_EQ(w.grid.cell(1, 2), "36");
    EXPECT_EQ(w.grid.cell(9, 2), "Fel");
    EXPECT_EQ(w.wall.FattasRwListBox(), std::vector<std::string>{"500 Hz (ters 630) = 9"});
    EXPECT_EQ(w.wall.fattasRow(), 2);

    // Leaving a band column fits the row left; the Fel mark goes with the dip.
    w.grid.setCell(5, 2, "40");
    EXPECT_FALSE(w.wall.RwGridSelectCell(5, 2, 0, 2).showDiffRwGroupBox);
    EXPECT_EQ(w.grid.cell(1, 2), "40");
    EXPECT_EQ(w.grid.cell(9, 2), "");
}

TEST(WallRw, AFitThatChangesTheRwClearsTheResultRow) {
    Wall w({{"", "35", "10"}, {"Fönster", "30", "2", "40", "40", "40", "40", "40", "40"}});
    w.wall.RwCalcButtonClick();
    ASSERT_TRUE(w.wall.hasResult());
    EXPECT_TRUE(w.wall.OktavTillRw(2)); // 30 -> 40
    EXPECT_EQ(w.grid.cell(1, 2), "40");
    EXPECT_FALSE(w.wall.hasResult());
    w.wall.RwCalcButtonClick();
    EXPECT_TRUE(w.wall.OktavTillRw(2)); // 40 stays 40: the result stands
    EXPECT_TRUE(w.wall.hasResult());
}

TEST(WallRw, ABandValueWithDecimalsIsNotFittedButStillCalculated) {
    Wall w({{"", "35", "10"}, {"Fönster", "30", "1", "40,5", "40", "40", "40", "40", "40"}});
    EXPECT_FALSE(w.wall.OktavTillRw(2));
    EXPECT_EQ(w.grid.cell(1, 2), "30");
    EXPECT_TRUE(w.wall.marks().isMarked(3, 2));
    EXPECT_FALSE(w.wall.RwGridHasError()); // shown, not blocking
    EXPECT_TRUE(w.wall.RwCalcButtonClick());
    EXPECT_TRUE(w.wall.marks().isMarked(3, 2));
    EXPECT_TRUE(w.wall.DeviationsOf(2).empty());
    // A missing 2000 Hz value: nothing happens at all.
    Wall gap({{"", "35", "10"}, {"Fönster", "30", "1", "40", "40", "40", "40", "", "40"}});
    EXPECT_FALSE(gap.wall.OktavTillRw(2));
    EXPECT_FALSE(gap.wall.marks().any());
}

TEST(WallRw, DeleteKeepsTheWallAndResultRows) {
    Wall w({{"", "35", "10", "40"}, {"Dörr", "25", "1"}});
    ScriptedPrompts prompts;
    EXPECT_EQ(w.wall.RwRaderaSpeedButtonClick(1, prompts), 1); // Cancel
    EXPECT_EQ(prompts.asked, std::vector<std::string>{"Skall komponenten raderas?"});
    EXPECT_EQ(w.grid.cell(1, 1), "35");

    prompts.answers = {PromptAnswer::Yes};
    w.wall.RwRaderaSpeedButtonClick(1, prompts);
    EXPECT_EQ(w.grid.cell(0, 1), "Vägg");
    EXPECT_EQ(w.grid.row(1), (std::vector<std::string>{"Vägg", E, E, E, E, E, E, E, E, E}));
    EXPECT_EQ(w.grid.rowCount(), 4);

    // The last element row: the grid keeps the headings, the wall and the result row, and the
    // selection moves off the result row.
    prompts.answers = {PromptAnswer::Yes};
    EXPECT_EQ(w.wall.RwRaderaSpeedButtonClick(2, prompts), 1);
    EXPECT_EQ(w.grid.rowCount(), 3);
    EXPECT_EQ(w.grid.cell(0, 2), "Resultat Rw");
}

TEST(WallRw, InsertGrowsWithoutLimitAndMarksFollowTheRows) {
    Wall w({{"", "35", "10"}, {"Dörr", "25", ""}});
    w.wall.KontrollRwGrid();
    ASSERT_TRUE(w.wall.marks().isMarked(2, 2));
    EXPECT_EQ(w.wall.RwInfogaSpeedButtonClick(1), 2);
    EXPECT_EQ(w.grid.cell(0, 3), "Dörr");
    EXPECT_TRUE(w.wall.marks().isMarked(2, 3));
    EXPECT_FALSE(w.wall.marks().isMarked(2, 2));
    EXPECT_EQ(w.grid.cell(0, w.wall.resultRow()), "Resultat Rw");

    for (int i = 0; i < 150; ++i)
        w.wall.RwInfogaSpeedButtonClick(w.wall.resultRow() - 1);
    const int far = w.wall.resultRow() - 1; // row 150 or so, past any fixed store
    ASSERT_GT(far, 100);
    w.wall.RwGridSetEditText(1, far, "30");
    EXPECT_TRUE(w.wall.marks().isMarked(2, far));
    w.wall.RwGridSetEditText(2, far, "1");
    w.wall.RwGridSetEditText(2, 3, "1");
    EXPECT_TRUE(w.wall.RwCalcButtonClick());
    EXPECT_EQ(w.wall.scrollTopRow(), w.grid.rowCount() - 5);
}

TEST(WallRw, DiagramCurves) {
    Wall w({{"", "", "10"}, {"Fönster", "36", "2", "40", "40", "28", "40", "40", ""}});
    auto d = w.wall.Diagram(2, false);
    EXPECT_EQ(d.caption, "Ljud och referenskurva - Fönster");
    ASSERT_EQ(d.measured.size(), 5u); // no 4000 Hz value
    EXPECT_EQ(d.measured[2].band, 7);
    EXPECT_EQ(d.measured[2].level, 28);
    ASSERT_EQ(d.reference.size(), 4u);
    EXPECT_EQ(d.reference[0].level, 17);
    EXPECT_EQ(d.reference[3].band, 15);
    EXPECT_EQ(d.reference[3].level, 40);
    EXPECT_TRUE(d.terskurva.empty());
    d = w.wall.Diagram(2, true);
    EXPECT_EQ(d.terskurva.size(), 15u);

    // One of 125..2000 Hz missing: only the reference curve.
    w.grid.setCell(4, 2, "");
    d = w.wall.Diagram(2, true);
    EXPECT_TRUE(d.measured.empty());
    EXPECT_TRUE(d.terskurva.empty());
    EXPECT_EQ(d.reference.size(), 4u);
}
