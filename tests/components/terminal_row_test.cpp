/*
 * Tests the terminal rows: dragging a catalogue terminal into DonDataGrid and KorrektionGrid,
 * adding a typed terminal to the catalogue when the group is left, and importing used-material
 * catalogues from another project. Terminal builds records with distinct band values.
 * TerminalGrids holds the two target grids, pre-filled with typed values so the tests can check
 * what a drop keeps. ListTypes reads the type column of a catalogue list. Catalogues are written
 * to a temporary directory and loaded into CatalogueLists with HamtaProdukt before the checks.
 */
#include "components/TerminalRow.h"
#include "data/CatalogueFiles.h"

#include "RecordingPrompts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {

using support::ReadBytes;
using support::TempDir;
using support::WriteBytes;
using Texts = std::vector<std::string>;

using QuietSink = support::RecordingPrompts;

const NumberFormat Comma = NumberFormat::comma();

TTerminalRecord Terminal(const std::string &maker, const std::string &type) {
    TTerminalRecord r;
    r.Fabrikat = maker;
    r.TypStorlek = type;
    for (int k = 0; k < 8; ++k) {
        // KorrDampn k gets k+1 and KorrFaktor k gets "-k", so each band and row can be told apart;
        // band 1's factor is "-0".
        r.KorrDampn[k] = std::to_string(k + 1);
        r.KorrFaktor[k] = "-" + std::to_string(k);
    }
    return r;
}

TSilencerRecord Silencer(const std::string &maker, const std::string &type) {
    TSilencerRecord r;
    r.Fabrikat = maker;
    r.TypStorlek = type;
    return r;
}

// DonDataGrid (7 x 3) with the typed Lw, flow and pressures, KorrektionGrid (9 x 3).
struct TerminalGrids {
    TextGrid don{7, 3};
    TextGrid korr{9, 3};
    // Columns 2 to 6 of the data row hold the typed values that a drop must keep. KorrektionGrid
    // rows 1 and 2 start at 0 in bands 1 to 8, so a drop into them is visible.
    TerminalGrids() {
        const Texts typed = {"Old", "O 1", "30", "50", "20", "10", "60"};
        for (int c = 0; c < 7; ++c)
            don.setCell(c, DonDataRow, typed[c]);
        for (int b = 1; b <= 8; ++b) {
            korr.setCell(b, 1, "0");
            korr.setCell(b, 2, "0");
        }
    }
    Texts donRow() const {
        Texts out;
        for (int c = 0; c < 7; ++c)
            out.push_back(don.cell(c, DonDataRow));
        return out;
    }
    Texts korrRow(int row) const {
        Texts out;
        for (int b = 1; b <= 8; ++b)
            out.push_back(korr.cell(b, row));
        return out;
    }
};

Texts ListTypes(const TextGrid &list) {
    Texts out;
    // Row 0 is the heading. In these tests each catalogue entry takes two rows, the second with an
    // empty type.
    for (int r = 1; r < list.rowCount(); ++r)
        out.push_back(list.cell(1, r));
    return out;
}

} // namespace

TEST(TerminalDrop, FillsMakerTypeAndBandRowsAndKeepsTheTypedValues) {
    TempDir dir;
    QuietSink sink;
    ASSERT_TRUE(
        WriteTerminalCatalogue(dir / "P", {Terminal("Alfa", "A 100"), Terminal("", "B 200")}).ok);
    CatalogueLists lists(Comma, sink);
    lists.HamtaProdukt(dir / "P");
    const TextGrid &list = lists.DonGrid();

    TerminalGrids g;
    ASSERT_TRUE(DonDataGridDragOver(list, 1, DonDataRow));
    // The drop replaces maker and type but keeps the typed values. It copies KorrDampn into row 1
    // and KorrFaktor into row 2.
    ASSERT_TRUE(DonDataGridDragDrop(list, 1, g.don, g.korr));
    EXPECT_EQ(g.donRow(), (Texts{"Alfa", "A 100", "30", "50", "20", "10", "60"}));
    EXPECT_EQ(g.korrRow(1), (Texts{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(g.korrRow(2), (Texts{"-0", "-1", "-2", "-3", "-4", "-5", "-6", "-7"}));

    // The second row of an entry is no drag source, nor is the heading or a missing row.
    TerminalGrids h;
    // Row 0 is the heading, rows 2 and 4 are the second rows of entries, and row 5 lies past the
    // two entries.
    for (int row : {0, 2, 4, 5}) {
        EXPECT_FALSE(DonDataGridDragOver(list, row, DonDataRow)) << row;
        EXPECT_FALSE(KorrektionGridDragOver(list, row, 1)) << row;
        EXPECT_FALSE(DonDataGridDragDrop(list, row, h.don, h.korr)) << row;
    }
    // Failed drops leave the target grid untouched.
    EXPECT_EQ(h.donRow()[0], "Old");
    // Only over the data rows.
    EXPECT_FALSE(DonDataGridDragOver(list, 1, 1));
    // KorrektionGrid accepts its data rows 1 and 2 as targets, but not the heading row 0.
    EXPECT_TRUE(KorrektionGridDragOver(list, 1, 2));
    EXPECT_FALSE(KorrektionGridDragOver(list, 1, 0));

    // A terminal typed without a maker can be used once it is in the catalogue.
    ASSERT_EQ(list.cell(1, 3), "B 200");
    EXPECT_TRUE(DonDataGridDragOver(list, 3, DonDataRow));
    EXPECT_TRUE(DonDataGridDragDrop(list, 3, h.don, h.korr));
    EXPECT_EQ(h.donRow(), (Texts{"", "B 200", "30", "50", "20", "10", "60"}));
}

TEST(TerminalGroupExit, ATypedTerminalJoinsTheCatalogueOnceInSortedPlace) {
    TempDir dir;
    QuietSink sink;
    ASSERT_TRUE(WriteTerminalCatalogue(dir / "P", {Terminal("Beta", "B 1")}).ok);
    CatalogueLists lists(Comma, sink);
    lists.HamtaProdukt(dir / "P");

    TerminalGrids g;
    // An empty maker together with a 20-character type.
    g.don.setCell(0, DonDataRow, "");
    g.don.setCell(1, DonDataRow, "Typ utan tillverkare"); // 20 characters, no maker
    g.korr.setCell(1, 1, "4");
    g.korr.setCell(8, 2, "-9");
    // True means the terminal was added; it appears as the second entry, in rows 3 and 4.
    EXPECT_TRUE(TerminalGroupExit(g.don, g.korr, lists));
    EXPECT_EQ(ListTypes(lists.DonGrid()), (Texts{"B 1", "", "Typ utan tillverkare", ""}));
    EXPECT_FALSE(TerminalGroupExit(g.don, g.korr, lists)); // leaving again adds nothing

    auto read = ReadTerminalCatalogue(dir / "P", Comma);
    ASSERT_EQ(read.records.size(), 2u);
    // The file keeps only the first 15 characters of the type, while the band values are stored as
    // typed.
    EXPECT_EQ(read.records[1].TypStorlek, "Typ utan tillve");
    EXPECT_EQ(read.records[1].KorrDampn[0], "4");
    EXPECT_EQ(read.records[1].KorrFaktor[7], "-9");

    // After a reopen the catalogue holds 15 characters of the type: still no second entry.
    CatalogueLists reopened(Comma, sink);
    reopened.HamtaProdukt(dir / "P");
    // The reopened list holds the truncated type, which still matches the typed one, so nothing is
    // added.
    EXPECT_FALSE(TerminalGroupExit(g.don, g.korr, reopened));
    EXPECT_EQ(ReadTerminalCatalogue(dir / "P", Comma).records.size(), 2u);

    g.don.setCell(1, DonDataRow, "");
    // Without a type nothing is added.
    EXPECT_FALSE(TerminalGroupExit(g.don, g.korr, reopened));
    EXPECT_TRUE(sink.messages.empty());
}

TEST(UsedMtrlRutin, FollowsTheBoxesOnlyWithAProject) {
    struct Case {
        bool valid, don, ljud, before, after;
    };
    // Without a valid project the earlier state comes back unchanged. With one, these cases give
    // true when either box is ticked and false when neither is.
    for (const Case c :
         {Case{true, true, false, false, true}, Case{true, false, true, false, true},
          Case{true, false, false, true, false}, Case{false, true, true, false, false},
          Case{false, false, false, true, true}})
        EXPECT_EQ(UsedMtrlRutin(c.valid, c.don, c.ljud, c.before), c.after);
}

TEST(UsedMtrlImport, OnlyTheTickedListsComeAndARefusalEndsTheImport) {
    TempDir dir;
    QuietSink sink;
    ASSERT_TRUE(WriteTerminalCatalogue(dir / "P", {Terminal("Own", "T")}).ok);
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "P", {Silencer("Own", "S")}).ok);
    ASSERT_TRUE(WriteTerminalCatalogue(dir / "Src", {Terminal("Z", "Z1")}).ok);
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "Src", {Silencer("Z", "Z2"), Silencer("A", "A2")}).ok);
    CatalogueLists lists(Comma, sink);
    lists.HamtaProdukt(dir / "P");
    // The raw bytes of the own terminal file, kept to show that the import does not touch it.
    const std::string ownTerminals = ReadBytes(dir / "P.am1");

    // With an empty path no list changes.
    UsedMtrlImport(lists, "", true, true); // the dialog was cancelled
    EXPECT_EQ(ListTypes(lists.LjuddamparGrid()), Texts{"S"});

    UsedMtrlImport(lists, dir / "Src.adi", false, true); // only "Ljuddämpare" ticked
    // The source's silencers replace the own list in the source's order, and the silencer file now
    // holds those two records.
    EXPECT_EQ(ListTypes(lists.LjuddamparGrid()), (Texts{"Z2", "A2"}));
    EXPECT_EQ(ListTypes(lists.DonGrid()), (Texts{"T", ""}));
    EXPECT_EQ(ReadBytes(dir / "P.am1"), ownTerminals);
    EXPECT_EQ(ReadSilencerCatalogue(dir / "P", Comma).records.size(), 2u);

    // A refused terminal catalogue ends the whole import: the silencers stay too.
    TTerminalRecord newer = Terminal("N", "N1");
    newer.Version = "2,0";
    ASSERT_TRUE(WriteTerminalFile(dir / "New.am1", {newer}).ok);
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "New", {Silencer("N", "N2")}).ok);
    // The New terminal file carries version 2,0, and the import refuses it with one message. The
    // silencer list keeps its earlier Z2 and A2.
    UsedMtrlImport(lists, dir / "New.adi", true, true);
    ASSERT_EQ(sink.messages.size(), 1u);
    // rfind with position 0 can only match at the start, so this checks the message's prefix.
    EXPECT_EQ(sink.messages[0].rfind("Dondata är från version 2,0", 0), 0u);
    EXPECT_EQ(ListTypes(lists.LjuddamparGrid()), (Texts{"Z2", "A2"}));
    EXPECT_EQ(ListTypes(lists.DonGrid()), (Texts{"T", ""}));
}

TEST(UsedMtrlImport, FromTheOpenProjectItselfLeavesListsAndFilesIntact) {
    TempDir dir;
    QuietSink sink;
    // Records the lists cannot hold as rows of their own: a terminal without a type, an
    // empty silencer record. Writing the lists back would drop them.
    ASSERT_TRUE(WriteTerminalCatalogue(
                    dir / "P", {Terminal("A", "A1"), Terminal("NoType", ""), Terminal("B", "B1")})
                    .ok);
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "P",
                                       {Silencer("S", "S1"), Silencer("", ""), Silencer("T", "T1")})
                    .ok);
    const std::string am1 = ReadBytes(dir / "P.am1"), am2 = ReadBytes(dir / "P.am2");
    CatalogueLists lists(Comma, sink);
    lists.HamtaProdukt(dir / "P");
    const Texts don = ListTypes(lists.DonGrid()), ljud = ListTypes(lists.LjuddamparGrid());

    // Importing from the open project's own file leaves both files byte for byte as they were, so
    // records the lists cannot show survive.
    UsedMtrlImport(lists, dir / "P.adi", true, true);
    EXPECT_EQ(ReadBytes(dir / "P.am1"), am1);
    EXPECT_EQ(ReadBytes(dir / "P.am2"), am2);
    EXPECT_EQ(ListTypes(lists.DonGrid()), don);
    EXPECT_EQ(ListTypes(lists.LjuddamparGrid()), ljud);
    EXPECT_TRUE(sink.messages.empty());
}
