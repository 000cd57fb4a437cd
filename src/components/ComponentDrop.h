#pragma once
// One entry for everything that puts a catalogue entry into the room: a drag and drop from
// the catalogue window, its double-click gesture and the tests all run these two calls.
//
//   AcceptDrop   the drag-over answer (the window's dragEnter/dragMove)
//   DropComponent the drop: rows placed (store the room), a question to ask (drop again
//                with the answer), or nothing changed

#include "components/RoomAttenuationList.h"
#include "components/TerminalRow.h"

#include <optional>

namespace aurelix {

enum class DropTarget { DampningsGrid, DonDataGrid, KorrektionGrid };

// The room's grids a drop may change.
struct RoomDropGrids {
    TextGrid &DampningsGrid;
    DampningsErrorCells &ErrorCellsDampningsGrid;
    TextGrid &DonDataGrid;
    TextGrid &KorrektionGrid;
};

// Where the drag started: the catalogue list, its SourceRow, and the side panels that
// describe a duct or bend.
struct DropSource {
    CatalogueListKind kind;
    const TextGrid &list;
    int row;
    ComponentPanels panels;
};

bool AcceptDrop(const DropSource &source, DropTarget target, int targetRow,
                const RoomDropGrids &grids);

// A drop on `targetRow` of `target`. Terminals go to DonDataGrid and KorrektionGrid whatever
// their row; silencers, ducts and bends to DampningsGrid (DampningsGridDragDrop). Placed
// means: store the room now.
DropResult DropComponent(const DropSource &source, DropTarget target, int targetRow,
                         RoomDropGrids &grids, const NumberFormat &fmt,
                         std::optional<Answer> answer = std::nullopt);

// The same, asking a question through `prompt` (Yes/No/Cancel) when the drop needs one.
DropResult DropComponent(const DropSource &source, DropTarget target, int targetRow,
                         RoomDropGrids &grids, const NumberFormat &fmt, const Prompt &prompt);

// The target of the catalogue window's double-click on a row of `kind`: the terminal row, or
// PlaceTargetRow of the attenuation list.
DropTarget PlaceTarget(CatalogueListKind kind);
int PlaceTargetRow(CatalogueListKind kind, const RoomDropGrids &grids);

// "NYTT RUM" step 1: the attenuation list's current row and the typed terminal are offered
// to the project's catalogues (DamparDataBas, then TerminalGroupExit).
void OfferTypedComponents(const TextGrid &dampningsGrid, int currentRow,
                          const TextGrid &donDataGrid, const TextGrid &korrektionGrid,
                          CatalogueLists &lists);

} // namespace aurelix
