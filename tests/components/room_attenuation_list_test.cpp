/*
 * Exercises the room attenuation list: turning catalogue rows into drop entries, dropping them
 * into the list grid with the replace-or-append question, inserting and deleting rows, marking
 * rows without a type, and feeding typed rows back into the silencer catalogue. The helpers build
 * a list grid whose data rows start at DampningsFixedRows. Row 0 holds the eight band sums in
 * columns 2 to 9 and row 1 holds the headings. Functions that may ask the user take either a
 * Prompt built by ScriptedPrompt or an explicit Answer. A first drag-drop call without an answer
 * only returns the question and leaves the grid as it was. Drops and deletions recompute the sums
 * and error marks, which the tests read back through SumRow and the marks object.
 */
#include "components/RoomAttenuationList.h"
#include "data/CatalogueFiles.h"
#include "data/Cp1252.h"

#include "RecordingPrompts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <deque>

using namespace aurelix;

namespace {

using support::TempDir;
using Texts = std::vector<std::string>;

using QuietSink = support::RecordingPrompts;

// Records what was asked and answers from a script (Yes when it runs out).
struct ScriptedPrompt {
    std::vector<std::string> texts;
    std::vector<Buttons> buttons;
    std::deque<Answer> answers;
    // The lambda captures this, so the ScriptedPrompt must outlive every Prompt it returns. The
    // texts and buttons vectors grow on each call, which lets a test check both what was asked and
    // which buttons were offered.
    Prompt fn() {
        return [this](const std::string &text, Buttons b) {
            texts.push_back(text);
            buttons.push_back(b);
            if (answers.empty())
                return Answer::Yes;
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        };
    }
};

// A list with these data rows (maker, type, then band values; missing bands stay empty).
TextGrid List(const std::vector<Texts> &rows, int rowCount = 0) {
    // The row count is the largest of the requested count, the minimum list size and the given
    // rows plus the fixed rows. A short list therefore still shows free rows: two data rows still
    // get the minimum count, which leaves row 4 free after them.
    TextGrid grid = MakeDampningsGrid();
    grid.setRowCount(std::max<int>(
        {rowCount, DampningsMinRowCount, static_cast<int>(rows.size()) + DampningsFixedRows}));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.setCell(static_cast<int>(c), DampningsFixedRows + static_cast<int>(r), rows[r][c]);
    return grid;
}

Texts Types(const TextGrid &grid) {
    Texts out;
    // Column 1 holds the type, which decides whether a data row counts as in use.
    for (int r = DampningsFixedRows; r < grid.rowCount(); ++r)
        out.push_back(grid.cell(1, r));
    return out;
}

Texts SumRow(const TextGrid &grid) {
    Texts out;
    // Columns 2 to 9 of row 0 are the eight band sums.
    for (int c = 2; c < 10; ++c)
        out.push_back(grid.cell(c, 0));
    return out;
}

DropEntry Silencer(const std::string &maker, const std::string &type, const std::string &v) {
    DropEntry e;
    // The same value in all eight bands keeps the expected sums easy to read. The name joins maker
    // and type with no space, the same way the drop question shows it.
    e.texts = {maker, type, v, v, v, v, v, v, v, v};
    e.name = maker + type;
    return e;
}

// Decimal comma, so texts such as "2,5" convert.
const NumberFormat Comma = NumberFormat::comma();

} // namespace

TEST(DampningsDescriptions, DuctsAndBendsAreNamedByWhatThePanelsHold) {
    // The duct's second part comes from the second argument only when the flag is true; otherwise
    // it reads 0.
    EXPECT_EQ(DuctDescription("400x500", "50", true, "3"), "400x500/50, 3 m");
    EXPECT_EQ(DuctDescription("400x500", "50", false, "3"), "400x500/0, 3 m");
    struct Case {
        bool in, out;
        const char *text;
    };
    // Each In/Ut pairing picks its own insulation suffix. With neither flag set, the trailing
    // comma and space remain.
    for (const Case c :
         {Case{true, true, "Böj, b=200, 2 st, Isol.In+Ut"},
          Case{true, false, "Böj, b=200, 2 st, Isol.In"},
          Case{false, true, "Böj, b=200, 2 st, Isol.Ut"}, Case{false, false, "Böj, b=200, 2 st, "}})
        EXPECT_EQ(BendDescription("200", "2", c.in, c.out), c.text);
}

TEST(DampningsEntry, TakesSilencerDuctAndBendRowsWithColumnZero) {
    TextGrid list(10, 3);
    // Each cell of row 1 first gets its column number, so copied band values can be checked by
    // position. Maker and type then overwrite columns 0 and 1, while rows 0 and 2 stay empty.
    for (int c = 0; c < 10; ++c)
        list.setCell(c, 1, std::to_string(c));
    list.setCell(0, 1, "Alfa");
    list.setCell(1, 1, "LD 100");
    ComponentPanels panels;
    panels.LangdKanal = "3";
    panels.IsolKanalCheck = true;
    panels.BojAntal = "2";
    panels.InIsolCheckBox = false;

    auto silencer = DampningsEntry(CatalogueListKind::Silencers, list, 1, panels);
    ASSERT_TRUE(silencer);
    EXPECT_EQ(silencer->name, "AlfaLD 100");
    EXPECT_EQ(silencer->texts[0], "Alfa");
    EXPECT_EQ(silencer->texts[9], "9");

    // For a duct, the list's column 1 becomes the size part and its column 0 becomes the second
    // part, combined with the panel length. The entry's column 0 is left empty and the description
    // doubles as the name.
    auto duct = DampningsEntry(CatalogueListKind::Ducts, list, 1, panels);
    ASSERT_TRUE(duct);
    EXPECT_EQ(duct->texts[0], "");
    EXPECT_EQ(duct->texts[1], "LD 100/Alfa, 3 m");
    EXPECT_EQ(duct->name, duct->texts[1]);
    EXPECT_EQ(duct->texts[2], "2");

    auto bend = DampningsEntry(CatalogueListKind::Bends, list, 1, panels);
    ASSERT_TRUE(bend);
    EXPECT_EQ(bend->texts[1], "Böj, b=LD 100, 2 st, Isol.Ut");

    // No maker (lining, bend type), the heading row, a terminal: no entry, no drag.
    EXPECT_FALSE(DampningsEntry(CatalogueListKind::Silencers, list, 2, panels));
    EXPECT_FALSE(DampningsEntry(CatalogueListKind::Silencers, list, 0, panels));
    EXPECT_FALSE(DampningsEntry(CatalogueListKind::Terminals, list, 1, panels));
    const TextGrid grid = List({});
    // Dragging is allowed only onto a data row below the headings and inside the row count, and
    // only from a source row that yields an entry.
    EXPECT_TRUE(DampningsGridDragOver(CatalogueListKind::Ducts, list, 1, grid, 2));
    EXPECT_FALSE(DampningsGridDragOver(CatalogueListKind::Ducts, list, 1, grid, 1));
    EXPECT_FALSE(DampningsGridDragOver(CatalogueListKind::Ducts, list, 1, grid, grid.rowCount()));
    EXPECT_FALSE(DampningsGridDragOver(CatalogueListKind::Ducts, list, 2, grid, 2));
}

TEST(DampningsGridDragDrop, AFreeRowTakesTheEntryWithoutAQuestion) {
    // Row 3 has a value but no maker or type, so it counts as free and is overwritten without a
    // question.
    TextGrid grid = List({{"A", "1", "2,5"}, {"", "", "9"}});
    DampningsErrorCells marks;
    const DropResult r =
        DampningsGridDragDrop(grid, marks, Silencer("Beta", "LD 2", "2,5"), 3, Comma);
    EXPECT_EQ(r.status, DropResult::Placed);
    EXPECT_EQ(r.row, 3);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(grid.cell(0, 3), "Beta");
    // Column 2 gets 2,5 from row 2 plus Beta's 2,5, giving 5. The other bands hold only Beta's
    // 2,5, which is truncated to 2.
    EXPECT_EQ(SumRow(grid), (Texts{"5", "2", "2", "2", "2", "2", "2", "2"}));
    EXPECT_FALSE(marks(1, 3));
    EXPECT_TRUE(marks(1, 4)); // a free row is marked
}

TEST(DampningsGridDragDrop, AUsedRowAsksAndFollowsTheAnswer) {
    // Rows 2 to 6 in use, a drop on row 3.
    const std::vector<Texts> used = {
        {"A", "a", "1"}, {"Alfa", "LD1", "1"}, {"C", "c", "1"}, {"D", "d", "1"}, {"E", "e", "1"}};
    const DropEntry entry = Silencer("Beta", "LD2", "4");
    {
        // With the full row count, free rows already exist after the used ones, so No can append
        // without growing the grid.
        TextGrid grid = List(used, DampningsFullRowCount);
        DampningsErrorCells marks;
        const DropResult q = DampningsGridDragDrop(grid, marks, entry, 3, Comma);
        EXPECT_EQ(q.status, DropResult::Question);
        EXPECT_EQ(q.question, "Skall\nAlfaLD1\nErättas med\nBetaLD2 ?\n"
                              "tryck NO för att lägga till sist i raden");
        EXPECT_EQ(grid.cell(1, 3), "LD1"); // nothing changes before the answer

        const DropResult no = DampningsGridDragDrop(grid, marks, entry, 3, Comma, Answer::No);
        EXPECT_EQ(no.status, DropResult::Placed);
        // No puts the entry on the first free row after the used rows 2 to 6 and leaves row 3
        // alone. The column 2 sum becomes 5 × 1 + 4 = 9.
        EXPECT_EQ(no.row, 7);
        EXPECT_EQ(grid.cell(1, 3), "LD1");
        EXPECT_EQ(grid.cell(1, 7), "LD2");
        EXPECT_EQ(grid.cell(2, 0), "9");
    }
    {
        // With no free row shown, No adds one at the end.
        TextGrid grid = List(used);
        DampningsErrorCells marks;
        const DropResult no = DampningsGridDragDrop(grid, marks, entry, 3, Comma, Answer::No);
        EXPECT_EQ(no.row, 7);
        EXPECT_EQ(grid.rowCount(), 8);
    }
    {
        TextGrid grid = List(used);
        DampningsErrorCells marks;
        // Yes overwrites row 3 in place: four rows of 1 plus Beta's 4 give a column 2 sum of 8.
        EXPECT_EQ(DampningsGridDragDrop(grid, marks, entry, 3, Comma, Answer::Yes).row, 3);
        EXPECT_EQ(Types(grid), (Texts{"a", "LD2", "c", "d", "e"}));
        EXPECT_EQ(grid.cell(2, 0), "8");
    }
    {
        TextGrid grid = List(used);
        grid.setCell(2, 0, "old");
        DampningsErrorCells marks;
        EXPECT_EQ(DampningsGridDragDrop(grid, marks, entry, 3, Comma, Answer::Cancel).status,
                  DropResult::Unchanged);
        // Cancel reports Unchanged and leaves every type where it was.
        EXPECT_EQ(Types(grid), (Texts{"a", "LD1", "c", "d", "e"}));
        EXPECT_EQ(grid.cell(2, 0), "old"); // no sums either
    }
}

TEST(DampningsGridDragDrop, AFullListAsksWhetherToReplace) {
    std::vector<Texts> rows;
    // MaxKomponenter data rows fill the list, so no free row exists and there is nowhere to
    // append.
    for (int i = 0; i < MaxKomponenter; ++i)
        rows.push_back({"M" + std::to_string(i), "T" + std::to_string(i), "1"});
    const DropEntry entry = Silencer("Beta", "LD2", "4");
    TextGrid grid = List(rows);
    DampningsErrorCells marks;
    const DropResult q = DampningsGridDragDrop(grid, marks, entry, 4, Comma);
    // The full-list question names the row dropped on, with its maker and type separated by a
    // space.
    EXPECT_EQ(q.question, "Det ryms inte mer komponenter. Max antal = 50\nSkall\nM2 T2\n"
                          "Erättas med\nBetaLD2 ?");
    // With the list full, No cannot append and so behaves like Cancel: the status is Unchanged and
    // both the row count and row 4 are kept.
    for (Answer a : {Answer::No, Answer::Cancel}) {
        EXPECT_EQ(DampningsGridDragDrop(grid, marks, entry, 4, Comma, a).status,
                  DropResult::Unchanged);
        EXPECT_EQ(grid.rowCount(), DampningsFullRowCount);
        EXPECT_EQ(grid.cell(1, 4), "T2");
    }
    EXPECT_EQ(DampningsGridDragDrop(grid, marks, entry, 4, Comma, Answer::Yes).row, 4);
    EXPECT_EQ(grid.cell(1, 4), "LD2");
    // 49 remaining rows of 1 plus Beta's 4 give 53.
    EXPECT_EQ(grid.cell(2, 0), "53");
}

TEST(DampningsGridDragDrop, TheEntryStaysWhenAnotherRowDoesNotConvert) {
    TextGrid grid = List({{"A", "a", "x"}});
    DampningsErrorCells marks;
    // Row 2 holds "x", which does not convert with a decimal comma, so the sum pass sets error.
    // The dropped row is still written to row 3.
    const DropResult r = DampningsGridDragDrop(grid, marks, Silencer("B", "b", "1"), 3, Comma);
    EXPECT_EQ(r.status, DropResult::Placed); // still stored by the caller
    EXPECT_TRUE(r.error);
    EXPECT_EQ(grid.cell(1, 3), "b");
}

TEST(PlaceTargetRow, FirstFreeRowOrTheLast) {
    // Row 3 has no maker and no type, so it is chosen. In the second list rows 2 to 4 are all in
    // use, so the last row, 4, is returned.
    EXPECT_EQ(PlaceTargetRow(List({{"A", "a"}, {"", ""}, {"C", "c"}})), 3);
    EXPECT_EQ(PlaceTargetRow(List({{"A", "a"}, {"B", "b"}, {"C", "c"}})), 4);
}

TEST(KontrollDampningsGrid, MarksRowsWithoutTypeThatTheSumsIgnore) {
    // Row 3 has a maker but no type, and that is the row that gets marked. Rows 4 and 5 have a
    // type without a maker and count as in use.
    TextGrid grid = List({{"A", "a", "2,5"}, {"B", "", "7"}, {"", "b", "2,5"}, {"", "c", "2,5"}});
    DampningsErrorCells marks;
    marks.set(1, 2, true); // stale
    // Marks are reset before the check, so the stale mark on row 2 disappears.
    KontrollDampningsGrid(grid, marks);
    EXPECT_FALSE(marks(1, 2));
    EXPECT_TRUE(marks(2, 3));
    EXPECT_TRUE(marks(9, 3));
    EXPECT_FALSE(marks(0, 3)); // the maker column is not marked
    EXPECT_FALSE(marks(2, 4));
    EXPECT_FALSE(Summera(grid, Comma));
    EXPECT_EQ(grid.cell(2, 0), "7"); // 7.5 truncated; the row without type counts nothing
}

TEST(InfogaRad, AddsAnEmptyRowBelowTheCurrentOne) {
    ScriptedPrompt prompt;
    DampningsErrorCells marks;
    TextGrid grid = List({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}});
    // Inserting below the last row appends one empty row. No prompt is shown while the list has
    // room.
    EditResult r = InfogaRad(grid, 6, marks, prompt.fn()); // the last of 5 rows
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(Types(grid), (Texts{"a", "b", "c", "d", "e", ""}));
    // Inserting below row 3 pushes c, d and e down one row, and the new empty row 4 gets an error
    // mark.
    InfogaRad(grid, 3, marks, prompt.fn());
    EXPECT_EQ(Types(grid), (Texts{"a", "b", "", "c", "d", "e", ""}));
    EXPECT_TRUE(marks(1, 4));
    EXPECT_TRUE(prompt.texts.empty());
}

TEST(InfogaRad, AStoredListWithAFreeLastRowStillTakesARow) {
    // Storing shows all 50 rows, so after a drop the list has 50 data rows.
    ScriptedPrompt prompt;
    DampningsErrorCells marks;
    TextGrid grid = List({{"A", "a", "1"}, {"B", "b", "2"}}, DampningsFullRowCount);
    // With every row shown the count cannot grow, yet the insert still succeeds: b moves down one
    // row and the count stays at DampningsFullRowCount.
    EditResult r = InfogaRad(grid, 2, marks, prompt.fn());
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_EQ(grid.rowCount(), DampningsFullRowCount);
    EXPECT_EQ(Types(grid)[0], "a");
    EXPECT_EQ(Types(grid)[1], "");
    EXPECT_EQ(Types(grid)[2], "b");

    // A full list refuses.
    std::vector<Texts> rows;
    for (int i = 0; i < MaxKomponenter; ++i)
        rows.push_back({"M", "T" + std::to_string(i)});
    TextGrid full = List(rows);
    // With MaxKomponenter typed rows there is no room, so the call only shows the Ok message and
    // leaves the rows and the count as they were.
    r = InfogaRad(full, 2, marks, prompt.fn());
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(prompt.texts, Texts{"Det får finnas max 50 komponenter"});
    EXPECT_EQ(prompt.buttons[0], Buttons::Ok);
    EXPECT_EQ(full.rowCount(), DampningsFullRowCount);
    EXPECT_EQ(full.cell(1, 3), "T1");
}

TEST(RaderaRad, AsksThenRemovesTheRow) {
    ScriptedPrompt prompt;
    DampningsErrorCells marks;
    {
        TextGrid grid = List({{"A", "a", "3"}});
        // Shrinking to three rows leaves exactly one data row, row 2.
        grid.setRowCount(3); // one data row
        SummeraDampningsGrid(grid, Comma);
        prompt.answers = {Answer::Cancel};
        // The scripted Cancel declines the question. The next call finds the script empty and gets
        // Yes.
        EXPECT_FALSE(RaderaRad(grid, 2, marks, Comma, prompt.fn()).changed);
        EXPECT_EQ(grid.cell(1, 2), "a");
        EXPECT_TRUE(RaderaRad(grid, 2, marks, Comma, prompt.fn()).changed);
        // Deleting the only data row keeps the row count and leaves an empty row in its place, so
        // the sums drop to 0.
        EXPECT_EQ(grid.rowCount(), 3);
        EXPECT_EQ(Types(grid), Texts{""});
        EXPECT_EQ(grid.cell(2, 2), "");
        EXPECT_EQ(grid.cell(2, 0), "0");
        EXPECT_EQ(prompt.texts.back(), "Skall komponenten raderas?");
        EXPECT_EQ(prompt.buttons.back(), Buttons::YesCancel);
    }
    {
        TextGrid grid = List({{"A", "a", "3"}, {"B", "b", "4"}, {"C", "c", "5"}});
        // Deleting row 3 removes b, and 3 + 5 leaves the column 2 sum at 8.
        EXPECT_TRUE(RaderaRad(grid, 3, marks, Comma, prompt.fn()).changed);
        EXPECT_EQ(Types(grid), (Texts{"a", "c"}));
        EXPECT_EQ(grid.cell(2, 0), "8");
    }
}

TEST(DampningsGridSelectCell, EqualTypesTakeTheFirstRowsValues) {
    TempDir dir;
    QuietSink sink;
    // Nothing is written under this path, so the silencer list starts without entries.
    CatalogueLists lists(Comma, sink);
    lists.HamtaProdukt(dir / "P");
    TextGrid grid = List({{"", "Böj, b=200", "1", "2"}, {"X", "Y", "5"}, {"", "Böj, b=200", "9"}});
    // Row 4 has the same type as row 2 and takes row 2's band values, so the column 2 sum becomes
    // 1 + 5 + 1 = 7.
    EXPECT_FALSE(DampningsGridSelectCell(grid, 4, 4, lists, Comma));
    EXPECT_EQ(grid.cell(2, 4), "1");
    EXPECT_EQ(grid.cell(3, 4), "2");
    EXPECT_EQ(grid.cell(2, 0), "7");
    // Selecting a free row copies nothing; the row left (maker and type) joins the catalogue.
    EXPECT_FALSE(DampningsGridSelectCell(grid, 5, 3, lists, Comma));
    EXPECT_EQ(lists.LjuddamparGrid().cell(1, 1), "Y");
    // The row left is the first of its type: it is not offered.
    grid.setCell(0, 2, "Maker");
    EXPECT_FALSE(DampningsGridSelectCell(grid, 4, 2, lists, Comma));
    // A row count of 2 means the list holds only the heading and the Y entry added earlier.
    EXPECT_EQ(lists.LjuddamparGrid().rowCount(), 2);
}

TEST(DamparDataBas, ATypedSilencerJoinsTheCatalogueOnceInSortedPlace) {
    TempDir dir;
    QuietSink sink;
    const std::string type20 = "LD 400x500 lång typ!"; // 20 characters, the catalogue keeps 15
    ASSERT_EQ(Utf8Length(type20), 20u);
    // The catalogue starts with a single Beta record.
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "P", {TSilencerRecord{"1,15", "Beta", "B1", {}}}).ok);
    TextGrid grid = List({{"Alfa", type20, "3"}, {"Gamma", "", "3"}});
    {
        CatalogueLists lists(Comma, sink);
        lists.HamtaProdukt(dir / "P");
        // Leaving row 2 adds the Alfa silencer ahead of the existing B1 entry.
        EXPECT_FALSE(DampningsGridExit(grid, 2, lists, Comma));
        EXPECT_EQ(lists.LjuddamparGrid().cell(1, 1), type20);
        EXPECT_EQ(lists.LjuddamparGrid().cell(1, 2), "B1");
        EXPECT_FALSE(DamparDataBas(grid, 2, lists)); // leaving it again adds nothing
        EXPECT_FALSE(DamparDataBas(grid, 3, lists)); // no type
    }
    {
        // After a reopen the catalogue holds the first 15 characters.
        CatalogueLists lists(Comma, sink);
        lists.HamtaProdukt(dir / "P");
        ASSERT_EQ(lists.LjuddamparGrid().cell(1, 1), "LD 400x500 lång");
        // The stored 15-character type still matches the longer typed one, so no duplicate is
        // added.
        EXPECT_FALSE(DamparDataBas(grid, 2, lists));
        EXPECT_FALSE(DampningsGridExit(grid, 2, lists, Comma));
    }
    const auto read = ReadSilencerCatalogue(dir / "P", Comma);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].Fabrikat, "Alfa");
    EXPECT_EQ(read.records[1].Fabrikat, "Beta");
    // No message reached the sink during any of these calls.
    EXPECT_TRUE(sink.messages.empty());
}

TEST(KopieraRumsDampning, CopiesAnotherRoomsListWithItsSums) {
    TempDir dir;
    TRoomData a = support::ExampleRoom("A"), b = support::ExampleRoom("B");
    // Room B's list has a silencer in its row 0 and a bend in its row 5, which land in grid rows 2
    // and 7.
    b.DampningsGrid[0] = {"S", "s", "1", "1", "1", "1", "1", "1", "1", "1"};
    b.DampningsGrid[5] = {"", "Böj, b=200, 2 st, ", "2,5", "", "", "", "", "", "", ""};
    support::WriteProject(dir / "p.adi", support::ExampleGeneral(), {a, b});
    TextGrid grid = List({{"Old", "o", "7"}});
    DampningsErrorCells marks;
    // Room number 2 picks B, the second room written, and the copy replaces the Old row.
    EditResult r = KopieraRumsDampning(dir / "p.adi", 2, grid, marks, Comma);
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(grid.rowCount(), 8); // one more than the last row in use (row 7)
    EXPECT_EQ(grid.cell(1, 2), "s");
    // Column 2 gets 1 + 2,5 = 3,5, truncated to 3. In the other bands the bend adds nothing,
    // leaving 1.
    EXPECT_EQ(SumRow(grid), (Texts{"3", "1", "1", "1", "1", "1", "1", "1"}));
    // The empty rows between the copied rows are marked; the bend row has a type and is not.
    EXPECT_TRUE(marks(1, 3));
    EXPECT_FALSE(marks(1, 7));

    // A room that is not there changes nothing.
    r = KopieraRumsDampning(dir / "p.adi", 3, grid, marks, Comma);
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.error);
    EXPECT_EQ(grid.cell(1, 2), "s");
}
