/*
 * Checks the duct and bend lists built from the catalogue files in a directory. ShowDampning reads
 * Kanaler.am3 and pairs each side with itself and the later sides of its lining group. It then
 * multiplies the summed values by a length, truncating the result. VisaBojDampning reads
 * kanalböj.am4 and computes each row the way KalkBojDampning does. DuctBendPanels holds both
 * grids, rebuilds them when the length or count text changes, and reports when an information
 * window is due; SearchLinings and SearchDim look up rows in a built duct grid.
 */
#include "components/CatalogueLists.h"
#include "components/DuctBendLists.h"
#include "data/CatalogueCsv.h"
#include "data/CatalogueFiles.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::ReadBytes;
using support::TempDir;

// Sets the same text in all eight bands for both the unlined and the lined values, so each pair's
// sum is a single number per band.
TDuctRecord Side(const std::string &lining, const std::string &side, const std::string &base,
                 const std::string &lined) {
    TDuctRecord r;
    r.Isolering = lining;
    r.Sida = side;
    r.Dampning.fill(base);
    r.IsolDampning.fill(lined);
    return r;
}

// Sets the same text in all eight bands for the base value and for the inlet and outlet lining
// values.
TBendRecord Bend(const std::string &type, const std::string &b, const std::string &base,
                 const std::string &in, const std::string &out) {
    TBendRecord r;
    r.BojTyp = type;
    r.FrittMatt = b;
    r.Dampning.fill(base);
    r.IngIsol.fill(in);
    r.UtgIsol.fill(out);
    return r;
}

// Returns one "lining:size" text per data row, skipping the header.
std::vector<std::string> Sizes(const TextGrid &grid) {
    std::vector<std::string> out;
    for (int row = 1; row < grid.rowCount(); ++row)
        out.push_back(grid.cell(0, row) + ":" + grid.cell(1, row));
    return out;
}

} // namespace

// A group is a run of consecutive records with the same lining. Lining 50 has sides 100, 200 and
// 300 (3 + 2 + 1 pairs) and lining 100 has 100 and 200 (2 + 1). The last 50 record starts a new
// group of one, giving ten rows in all.
TEST(DuctList, EachSidePairsWithItselfAndTheLaterSidesOfItsGroup) {
    TempDir dir;
    ASSERT_TRUE(WriteDuctFile(dir.str() + "/Kanaler.am3",
                              {Side("50", "100", "0,3", "1"), Side("50", "200", "0,2", "1"),
                               Side("50", "300", "0,1", "1"), Side("100", "100", "0,3", "2"),
                               Side("100", "200", "0,2", "2"), Side("50", "400", "0,1", "1")})
                    .ok);
    TextGrid grid = NewCatalogueListGrid(CatalogueListKind::Ducts);
    ASSERT_EQ(ShowDampning(dir.str(), "10", false, NumberFormat::comma(), grid).status,
              ListBuild::Built);
    EXPECT_EQ(Sizes(grid),
              (std::vector<std::string>{"50:100x100", "50:100x200", "50:100x300", "50:200x200",
                                        "50:200x300", "50:300x300", "100:100x100", "100:100x200",
                                        "100:200x200", "50:400x400"}));
    // Unlined, 10 m: 10 x (0,3 + 0,2) = 5 in every band.
    for (int k = 2; k < 10; ++k)
        EXPECT_EQ(grid.cell(k, 2), "5");
    // Lined: 10 x (0,3 + 1 + 0,2 + 1). The first side is held as a 32-bit float (1,2999999523),
    // so the product lies just below 25 and truncates to 24; the length is given with a point
    // on a comma machine.
    ShowDampning(dir.str(), "10.0", true, NumberFormat::comma(), grid);
    EXPECT_EQ(grid.cell(5, 2), "24");
    EXPECT_EQ(grid.cell(5, 1), "25"); // 10 x (1,2999999523 + 1,3), just below 26
    // Rebuilding replaces the rows rather than adding to them: still ten pairs plus the header.
    EXPECT_EQ(grid.rowCount(), 11);

    // No length: every value 0, lined or not.
    for (bool lined : {true, false}) {
        // An empty length gives 0 in every band, whatever the number format.
        ShowDampning(dir.str(), "", lined, NumberFormat::point(), grid);
        for (int row = 1; row < grid.rowCount(); ++row)
            for (int k = 2; k < 10; ++k)
                EXPECT_EQ(grid.cell(k, row), "0");
    }
}

TEST(DuctList, MissingEmptyAndBadCatalogues) {
    TempDir dir;
    TextGrid grid = NewCatalogueListGrid(CatalogueListKind::Ducts);
    grid.setCell(1, 1, "earlier");
    // With no catalogue file the status is Missing, with a message naming the file, and the grid's
    // earlier text stays.
    auto build = ShowDampning(dir.str(), "3", true, NumberFormat::comma(), grid);
    EXPECT_EQ(build.status, ListBuild::Missing);
    EXPECT_EQ(build.message, "Datafil\n" + dir.str() + "/kanaler.am3\nsaknas");
    EXPECT_EQ(grid.cell(1, 1), "earlier"); // unchanged

    ASSERT_TRUE(WriteDuctFile(dir.str() + "/Kanaler.am3", {}).ok);
    // An empty catalogue builds a header and one empty row.
    build = ShowDampning(dir.str(), "3", true, NumberFormat::comma(), grid);
    EXPECT_EQ(build.status, ListBuild::Built);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(1, 1), "");

    ASSERT_TRUE(WriteDuctFile(dir.str() + "/Kanaler.am3",
                              {Side("25", "100", "1", "1"), Side("25", "200", "x", "1")})
                    .ok);
    // The second side's base value "x" fails to convert. 25:100x100, the first side paired with
    // itself, was built before the failure and stays.
    build = ShowDampning(dir.str(), "3", true, NumberFormat::comma(), grid);
    EXPECT_EQ(build.status, ListBuild::ConversionError);
    EXPECT_EQ(Sizes(grid), std::vector<std::string>{"25:100x100"}); // rows so far stay
    // A length that is no decimal number gives ConversionError, with a message quoting the text.
    build = ShowDampning(dir.str(), "tre", true, NumberFormat::comma(), grid);
    EXPECT_EQ(build.status, ListBuild::ConversionError);
    EXPECT_EQ(build.message, "'tre' är inte ett giltigt decimaltal");
    EXPECT_EQ(ShowDampning(dir.str(), "1e30", true, NumberFormat::comma(), grid).status,
              ListBuild::ConversionError);
}

TEST(DuctList, ShippedCatalogueAgreesWithThePublishedCheck) {
    TempDir dir;
    const auto csv = fs::path(AURELIX_CATALOGUE_CSV_DIR) / "ducts.csv";
    const std::string text = ReadBytes(csv);
    // Builds Kanaler.am3 from the shipped CSV, which must give 33 records.
    const auto built = BuildCatalogueFromCsv(CatalogueKind::Duct, text, dir.str() + "/Kanaler.am3");
    ASSERT_TRUE(built.ok) << built.message;
    ASSERT_EQ(built.records, 33u);
    for (auto fmt : {NumberFormat::comma(), NumberFormat::point()}) {
        TextGrid grid = NewCatalogueListGrid(CatalogueListKind::Ducts);
        ASSERT_EQ(ShowDampning(dir.str(), "3", true, fmt, grid).status, ListBuild::Built);
        // 1 + 3 x 66 rows, where 66 = 11 x 12 / 2 is the pair count for eleven sides in one group;
        // the count is the same in both number formats.
        EXPECT_EQ(grid.rowCount(), 1 + 3 * 66);
        int found = 0;
        for (int row = 1; row < grid.rowCount(); ++row) {
            // Exactly one row per build matches lining 50 and size 400x500, and its eight bands
            // must equal the expected values.
            if (grid.cell(0, row) != "50" || grid.cell(1, row) != "400x500")
                continue;
            ++found;
            const char *expected[] = {"4", "5", "12", "29", "37", "29", "22", "18"};
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(grid.cell(2 + k, row), expected[k]) << k;
        }
        EXPECT_EQ(found, 1);
    }
}

TEST(BendList, ValueRuleAndRows) {
    const auto comma = NumberFormat::comma();
    // Count 2, inlet lined, outlet not: 2 x (3 + 1) = 8.
    EXPECT_EQ(KalkBojDampning("3", "1", "2", "2", true, false, comma), "8");
    // With both linings ticked: 2 x (3 + 1 + 2) = 12.
    EXPECT_EQ(KalkBojDampning("3", "1", "2", "2", true, true, comma), "12");
    // An empty count gives "0" rather than an error.
    EXPECT_EQ(KalkBojDampning("3", "1", "2", "", true, true, comma), "0");
    EXPECT_EQ(KalkBojDampning("0,7", "0", "0", "3", false, false, comma), "2"); // 2,1 truncated
    // 1 x -1,5 truncates toward zero, giving -1.
    EXPECT_EQ(KalkBojDampning("-1,5", "0", "0", "1", false, false, comma), "-1");
    // The machine's own format only: a comma does not convert on a point machine.
    EXPECT_THROW(KalkBojDampning("0,5", "0", "0", "1", false, false, NumberFormat::point()),
                 ConversionError);
    // An unreadable inlet value throws when the inlet is ticked; when it is not ticked, the value
    // is never read.
    EXPECT_THROW(KalkBojDampning("3", "x", "2", "1", true, false, comma), ConversionError);
    EXPECT_NO_THROW(KalkBojDampning("3", "x", "2", "1", false, false, comma)); // not ticked

    TempDir dir;
    ASSERT_TRUE(WriteBendFile(dir.str() + "/kanalböj.am4", {Bend("Rekt", "400", "8", "1", "2"),
                                                            Bend("Cirk", "400", "3", "1", "2")})
                    .ok);
    TextGrid grid = NewCatalogueListGrid(CatalogueListKind::Bends);
    // Count 1 with both linings ticked: Rekt gives 8 + 1 + 2 = 11 and Cirk gives 3 + 1 + 2 = 6,
    // one row each in file order.
    ASSERT_EQ(VisaBojDampning(dir.str(), "1", true, true, comma, grid).status, ListBuild::Built);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(0, 1), "Rekt");
    EXPECT_EQ(grid.cell(1, 1), "400");
    EXPECT_EQ(grid.cell(2, 1), "11");
    EXPECT_EQ(grid.cell(9, 2), "6");
    EXPECT_EQ(grid.cell(1, 0), "Fritt mått b-sida");

    fs::remove(dir.str() + "/kanalböj.am4");
    // Once the file is gone the build reports Missing, and the grid keeps the earlier 11.
    const auto missing = VisaBojDampning(dir.str(), "1", true, true, comma, grid);
    EXPECT_EQ(missing.status, ListBuild::Missing);
    EXPECT_EQ(missing.message, "Datafil\n" + dir.str() + "/kanalböj.am4\nsaknas");
    EXPECT_EQ(grid.cell(2, 1), "11");
}

// Length 5 does not show the length information, 6 does, and 7 does not because it was already
// shown. With side 100 lined, length 6 gives 6 x (1 + 1 + 1 + 1) = 24.
TEST(DuctBendPanels, InformationWindowsComeOncePerRun) {
    TempDir dir;
    ASSERT_TRUE(WriteDuctFile(dir.str() + "/Kanaler.am3", {Side("50", "100", "1", "1")}).ok);
    ASSERT_TRUE(
        WriteBendFile(dir.str() + "/kanalböj.am4", {Bend("Rekt", "100", "1", "1", "1")}).ok);
    DuctBendPanels panels(dir.str(), NumberFormat::comma());

    auto length = panels.LangdKanalChange("", true);
    EXPECT_TRUE(length.lengthEmpty);
    EXPECT_FALSE(length.showLengthInfo);
    EXPECT_FALSE(panels.LangdKanalChange("5", true).showLengthInfo); // exactly 5 never shows it
    length = panels.LangdKanalChange("6", true);
    EXPECT_FALSE(length.lengthEmpty);
    EXPECT_TRUE(length.showLengthInfo);
    EXPECT_EQ(panels.KanalGrid().cell(2, 1), "24");
    EXPECT_FALSE(panels.LangdKanalChange("7", true).showLengthInfo);

    // Unticking "Utg." before any count: the bend information, and a list of zeros.
    auto count = panels.BojAntalChange("", true, false);
    EXPECT_TRUE(count.showBendInfo);
    EXPECT_TRUE(count.countEmpty);
    EXPECT_EQ(panels.BojGrid().cell(2, 1), "0");
    // Count 2 with both linings ticked gives 2 x (1 + 1 + 1) = 6, and the bend information does
    // not show again.
    EXPECT_FALSE(panels.BojAntalChange("2", true, true).showBendInfo);
    EXPECT_EQ(panels.BojGrid().cell(2, 1), "6");
}

TEST(DuctSearch, FindsByLiningAndSides) {
    TextGrid grid = NewCatalogueListGrid(CatalogueListKind::Ducts);
    const char *rows[][2] = {{"25", "300x500"}, {"50", "100x100"}, {"50", "300x300"},
                             {"50", "300x500"}, {"50", "500x500"}, {"100", "300x500"}};
    grid.setRowCount(7);
    for (int r = 0; r < 6; ++r) {
        grid.setCell(0, r + 1, rows[r][0]);
        grid.setCell(1, r + 1, rows[r][1]);
    }
    grid.setCell(0, 7, "");
    // Linings appear in first-seen order without repeats, and the empty lining in row 7 is not
    // listed.
    EXPECT_EQ(SearchLinings(grid), (std::vector<std::string>{"25", "50", "100"}));
    const auto comma = NumberFormat::comma();
    // Lining alone finds its first row, 50:100x100 at row 2. A first side of 300 finds 300x300,
    // and a second side of 500 alone finds 300x500.
    EXPECT_EQ(SearchDim(grid, "50", "", "", comma).row, 2);
    EXPECT_EQ(SearchDim(grid, "50", "300", "", comma).row, 3);
    EXPECT_EQ(SearchDim(grid, "50", "", "500", comma).row, 4);
    // Sides given largest first come back swapped as 300 and 500, and still find row 4.
    const auto swapped = SearchDim(grid, "50", "500", "300", comma);
    EXPECT_EQ(swapped.side1, "300");
    EXPECT_EQ(swapped.side2, "500");
    EXPECT_EQ(swapped.row, 4);
    // No match gives row -1, and an unreadable side gives an error text.
    EXPECT_EQ(SearchDim(grid, "50", "400", "", comma).row, -1);
    EXPECT_EQ(SearchDim(grid, "100", "300", "500", comma).row, 6);
    EXPECT_FALSE(SearchDim(grid, "50", "a", "500", comma).error.empty());
}

TEST(DuctBendPanels, NegativeLengthsAndCountsThatAreNoWholeBendsBuildNoRows) {
    TempDir dir;
    ASSERT_TRUE(WriteDuctFile(dir.str() + "/Kanaler.am3", {Side("50", "100", "1", "1")}).ok);
    ASSERT_TRUE(
        WriteBendFile(dir.str() + "/kanalböj.am4", {Bend("Rekt", "100", "1", "1", "1")}).ok);
    DuctBendPanels panels(dir.str(), NumberFormat::comma());

    struct Case {
        const char *text;
        bool refused;
    };
    for (const Case c :
         {Case{"-3", true}, Case{"-0,5", true}, Case{"0", false}, Case{"2,5", false}}) {
        panels.LangdKanalChange("2", true); // rows of an earlier length must not stay
        const auto change = panels.LangdKanalChange(c.text, true);
        EXPECT_EQ(change.build.status == ListBuild::Refused, c.refused) << c.text;
        EXPECT_EQ(change.fieldRed(), c.refused) << c.text;
        EXPECT_EQ(panels.KanalGrid().cell(1, 1).empty(), c.refused) << c.text;
        EXPECT_EQ(panels.KanalGrid().rowCount(), 2) << c.text;
    }
    for (const Case c : {Case{"0", true}, Case{"-2", true}, Case{"1,5", true}, Case{"0,0", true},
                         Case{"2", false}, Case{"2,0", false}}) {
        // A count must be a whole number above zero: 0, -2, 1,5 and 0,0 are refused and empty the
        // grid. The counts 2 and 2,0 give 2 x (1 + 1 + 1) = 6.
        panels.BojAntalChange("1", true, true);
        const auto change = panels.BojAntalChange(c.text, true, true);
        EXPECT_EQ(change.build.status == ListBuild::Refused, c.refused) << c.text;
        EXPECT_EQ(change.fieldRed(), c.refused) << c.text;
        EXPECT_EQ(panels.BojGrid().cell(2, 1), c.refused ? "" : "6") << c.text;
    }
    // A count in the other decimal format is no number to this machine: a conversion error.
    EXPECT_EQ(panels.BojAntalChange("1.5", true, true).build.status, ListBuild::ConversionError);
}

TEST(DuctBendPanels, ListsOwnedByAViewAreSetUpInPlace) {
    TempDir dir;
    ASSERT_TRUE(WriteDuctFile(dir.str() + "/Kanaler.am3", {Side("50", "100", "1", "1")}).ok);
    TextGrid kanal(3, 7), boj(10, 1);
    kanal.setCell(0, 5, "old");
    // Grids passed in by a view are reshaped in place to ten columns, a header and one row, with
    // the header texts set. The panels keep using those same objects.
    DuctBendPanels panels(dir.str(), NumberFormat::comma(), kanal, boj);
    EXPECT_EQ(&panels.KanalGrid(), &kanal);
    EXPECT_EQ(kanal.columnCount(), 10);
    EXPECT_EQ(kanal.rowCount(), 2);
    EXPECT_EQ(kanal.cell(0, 0), "Isolering");
    EXPECT_EQ(boj.cell(1, 0), "Fritt mått b-sida");
    panels.LangdKanalChange("1", false);
    // The duct grid passed in is the one filled on a length change, with side 100 paired with
    // itself.
    EXPECT_EQ(kanal.cell(1, 1), "100x100");
}
