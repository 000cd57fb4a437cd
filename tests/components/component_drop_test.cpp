/*
 * Checks how a catalogue list entry is dropped onto a room's grids. AcceptDrop decides which list
 * kind fits which target. DropComponent places the entry and reports a status and a row, asking
 * through a Prompt only when the target row is in use. PlaceTarget and PlaceTargetRow choose where
 * a double-click places an entry. A Room bundles the target grids, and OfferTypedComponents passes
 * components typed into them on to the catalogue lists and their files.
 */
#include "components/ComponentDrop.h"
#include "data/CatalogueFiles.h"

#include "RecordingPrompts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {

// A catalogue list of one entry of ten texts in row 1 (and a second row for terminals).
TextGrid OneEntryList(const std::string &maker, const std::string &type) {
    // Ten columns and three rows: a header, entry row 1 with "1" in columns 2-9, and a second row
    // with "-1" in those columns, as a terminal entry has.
    TextGrid list(10, 3);
    list.setCell(0, 1, maker);
    list.setCell(1, 1, type);
    for (int c = 2; c < 10; ++c) {
        list.setCell(c, 1, "1");
        list.setCell(c, 2, "-1");
    }
    return list;
}

// grids is declared last because members are initialized in declaration order, so the grids it is
// built from already exist when it is constructed.
struct Room {
    TextGrid dampning = MakeDampningsGrid();
    DampningsErrorCells marks;
    TextGrid don{7, 3};
    TextGrid korr{9, 3};
    RoomDropGrids grids{dampning, marks, don, korr};
};

const NumberFormat Comma = NumberFormat::comma();

} // namespace

TEST(DropComponent, EachListGoesToItsOwnTarget) {
    Room room;
    const TextGrid terminals = OneEntryList("Donab", "TD 1");
    const TextGrid silencers = OneEntryList("Dämpab", "LD 1");
    const DropSource terminal{CatalogueListKind::Terminals, terminals, 1, {}};
    const DropSource silencer{CatalogueListKind::Silencers, silencers, 1, {}};

    EXPECT_TRUE(AcceptDrop(terminal, DropTarget::DonDataGrid, DonDataRow, room.grids));
    EXPECT_TRUE(AcceptDrop(terminal, DropTarget::KorrektionGrid, KorrFaktorRow, room.grids));
    // A terminal is refused by the dampning grid, and a silencer is refused by the DonData grid.
    EXPECT_FALSE(AcceptDrop(terminal, DropTarget::DampningsGrid, 2, room.grids));
    EXPECT_FALSE(AcceptDrop(silencer, DropTarget::DonDataGrid, DonDataRow, room.grids));
    EXPECT_TRUE(AcceptDrop(silencer, DropTarget::DampningsGrid, 2, room.grids));
    EXPECT_EQ(
        DropComponent(silencer, DropTarget::DonDataGrid, DonDataRow, room.grids, Comma).status,
        DropResult::Unchanged);

    // A drop on the correction grid fills the terminal row as well.
    const DropResult t =
        DropComponent(terminal, DropTarget::KorrektionGrid, KorrDampnRow, room.grids, Comma);
    EXPECT_EQ(t.status, DropResult::Placed);
    EXPECT_EQ(room.don.cell(1, DonDataRow), "TD 1");
    EXPECT_EQ(room.korr.cell(8, KorrFaktorRow), "-1");

    // The double-click gesture aims where a drop would go.
    EXPECT_EQ(PlaceTarget(CatalogueListKind::Terminals), DropTarget::DonDataGrid);
    EXPECT_EQ(PlaceTarget(CatalogueListKind::Bends), DropTarget::DampningsGrid);
    // Row 2 is the first free row of the dampning grid; after a placement there, the next free row
    // is 3.
    EXPECT_EQ(PlaceTargetRow(CatalogueListKind::Silencers, room.grids), 2);
    const DropResult s =
        DropComponent(silencer, DropTarget::DampningsGrid,
                      PlaceTargetRow(CatalogueListKind::Silencers, room.grids), room.grids, Comma);
    EXPECT_EQ(s.row, 2);
    EXPECT_EQ(room.dampning.cell(2, 0), "1");
    EXPECT_EQ(PlaceTargetRow(CatalogueListKind::Silencers, room.grids), 3);
}

TEST(DropComponent, AsksThroughThePromptOnlyWhenTheRowIsInUse) {
    Room room;
    const TextGrid silencers = OneEntryList("Dämpab", "LD 1");
    const DropSource silencer{CatalogueListKind::Silencers, silencers, 1, {}};
    std::vector<std::string> asked;
    Answer answer = Answer::No;
    const Prompt prompt = [&](const std::string &text, Buttons b) {
        EXPECT_EQ(b, Buttons::YesNoCancel);
        asked.push_back(text);
        return answer;
    };
    // Row 2 is empty, so the entry is placed without a question.
    EXPECT_EQ(DropComponent(silencer, DropTarget::DampningsGrid, 2, room.grids, Comma, prompt).row,
              2);
    EXPECT_TRUE(asked.empty());
    // Row 2 is now in use. The prompt asks with YesNoCancel, and the answer No places the entry in
    // row 3 instead.
    EXPECT_EQ(DropComponent(silencer, DropTarget::DampningsGrid, 2, room.grids, Comma, prompt).row,
              3);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("Skall\nDämpabLD 1\nErättas med\nDämpabLD 1 ?\n", 0), 0u);
    // Cancel leaves every grid unchanged, so cell(2, 0) still shows the value written by the
    // second drop.
    answer = Answer::Cancel;
    EXPECT_EQ(
        DropComponent(silencer, DropTarget::DampningsGrid, 2, room.grids, Comma, prompt).status,
        DropResult::Unchanged);
    EXPECT_EQ(room.dampning.cell(2, 0), "2");
}

TEST(OfferTypedComponents, TheRowAndTheTerminalJoinTheirCatalogues) {
    support::RecordingPrompts sink;
    support::TempDir dir;
    CatalogueLists lists(Comma, sink);
    lists.HamtaProdukt(dir / "P");
    Room room;
    room.dampning.setCell(0, 3, "Dämpab");
    room.dampning.setCell(1, 3, "LD 9");
    room.don.setCell(1, DonDataRow, "TD 9");
    // Row 3 holds a typed silencer and the DonData row holds a typed terminal. Each is appended to
    // its list and written as one record to the project's file.
    OfferTypedComponents(room.dampning, 3, room.don, room.korr, lists);
    EXPECT_EQ(lists.LjuddamparGrid().cell(1, 1), "LD 9");
    EXPECT_EQ(lists.DonGrid().cell(1, 1), "TD 9");
    EXPECT_EQ(ReadSilencerCatalogue(dir / "P", Comma).records.size(), 1u);
    EXPECT_EQ(ReadTerminalCatalogue(dir / "P", Comma).records.size(), 1u);
}
