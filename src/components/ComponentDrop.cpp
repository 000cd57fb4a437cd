/*
 * Routes a catalogue entry into the room's grids. AcceptDrop answers the drag-over by target, and
 * DropComponent checks it again before placing, sending terminals to the terminal and correction
 * grids and every other kind to the attenuation list. The overload that takes a prompt drops once
 * without an answer and, only when that drop returns a question, drops a second time with the
 * user's answer. PlaceTarget and PlaceTargetRow give the double-click its target, and
 * OfferTypedComponents hands the room's typed rows to the project's catalogues.
 */
#include "components/ComponentDrop.h"

namespace aurelix {

bool AcceptDrop(const DropSource &source, DropTarget target, int targetRow,
                const RoomDropGrids &grids) {
    const bool terminal = source.kind == CatalogueListKind::Terminals;
    switch (target) {
    case DropTarget::DonDataGrid:
        return terminal && DonDataGridDragOver(source.list, source.row, targetRow);
    case DropTarget::KorrektionGrid:
        return terminal && KorrektionGridDragOver(source.list, source.row, targetRow);
    // Any target other than the two terminal grids is the attenuation list, and its own check
    // receives the source kind.
    default:
        return DampningsGridDragOver(source.kind, source.list, source.row, grids.DampningsGrid,
                                     targetRow);
    }
}

DropResult DropComponent(const DropSource &source, DropTarget target, int targetRow,
                         RoomDropGrids &grids, const NumberFormat &fmt,
                         std::optional<Answer> answer) {
    DropResult result;
    // The drop repeats the drag-over check so that it never places what the drag-over refuses; the
    // default result means nothing changed.
    if (!AcceptDrop(source, target, targetRow, grids))
        return result;
    if (source.kind == CatalogueListKind::Terminals) {
        // targetRow plays no part here, because a terminal always fills DonDataRow.
        if (DonDataGridDragDrop(source.list, source.row, grids.DonDataGrid, grids.KorrektionGrid)) {
            result.status = DropResult::Placed;
            result.row = DonDataRow;
        }
        return result;
    }
    const auto entry = DampningsEntry(source.kind, source.list, source.row, source.panels);
    return DampningsGridDragDrop(grids.DampningsGrid, grids.ErrorCellsDampningsGrid, *entry,
                                 targetRow, fmt, answer);
}

DropResult DropComponent(const DropSource &source, DropTarget target, int targetRow,
                         RoomDropGrids &grids, const NumberFormat &fmt, const Prompt &prompt) {
    DropResult result = DropComponent(source, target, targetRow, grids, fmt);
    if (result.status != DropResult::Question)
        return result;
    // Without a prompt the question counts as Cancel, and the second drop still runs with that
    // answer.
    const Answer answer = prompt ? prompt(result.question, Buttons::YesNoCancel) : Answer::Cancel;
    return DropComponent(source, target, targetRow, grids, fmt, answer);
}

DropTarget PlaceTarget(CatalogueListKind kind) {
    return kind == CatalogueListKind::Terminals ? DropTarget::DonDataGrid
                                                : DropTarget::DampningsGrid;
}

int PlaceTargetRow(CatalogueListKind kind, const RoomDropGrids &grids) {
    return kind == CatalogueListKind::Terminals ? DonDataRow : PlaceTargetRow(grids.DampningsGrid);
}

void OfferTypedComponents(const TextGrid &dampningsGrid, int currentRow,
                          const TextGrid &donDataGrid, const TextGrid &korrektionGrid,
                          CatalogueLists &lists) {
    // The attenuation row is offered before the terminal.
    DamparDataBas(dampningsGrid, currentRow, lists);
    TerminalGroupExit(donDataGrid, korrektionGrid, lists);
}

} // namespace aurelix
