/*
 * Moves terminals between the catalogue window's terminal list and the room's two terminal grids.
 * A list entry spans two rows: the first holds maker, type and the eight attenuation values in
 * columns 2..9, and the next holds the eight correction values in the same columns. A drop copies
 * both rows into KorrektionGrid's two band rows, and the group exit rebuilds both rows for
 * AddTerminal.
 */
#include "components/TerminalRow.h"

#include "components/RoomAttenuationList.h"

#include <filesystem>

namespace aurelix {

bool IsTerminalEntryRow(const TextGrid &donList, int row) {
    // row + 1 < rowCount requires the correction row below the entry to exist; row 0 is never an
    // entry.
    return row >= 1 && row + 1 < donList.rowCount() && !donList.cell(1, row).empty();
}

bool DonDataGridDragOver(const TextGrid &donList, int sourceRow, int targetRow) {
    return targetRow == DonDataRow && IsTerminalEntryRow(donList, sourceRow);
}

bool KorrektionGridDragOver(const TextGrid &donList, int sourceRow, int targetRow) {
    return (targetRow == KorrDampnRow || targetRow == KorrFaktorRow) &&
           IsTerminalEntryRow(donList, sourceRow);
}

bool DonDataGridDragDrop(const TextGrid &donList, int sourceRow, TextGrid &donDataGrid,
                         TextGrid &korrektionGrid) {
    if (!IsTerminalEntryRow(donList, sourceRow))
        return false;
    donDataGrid.setCell(0, DonDataRow, donList.cell(0, sourceRow));
    donDataGrid.setCell(1, DonDataRow, donList.cell(1, sourceRow));
    // List column 2 + b goes to KorrektionGrid column 1 + b, one place to the left.
    for (int b = 0; b < 8; ++b) {
        korrektionGrid.setCell(1 + b, KorrDampnRow, donList.cell(2 + b, sourceRow));
        korrektionGrid.setCell(1 + b, KorrFaktorRow, donList.cell(2 + b, sourceRow + 1));
    }
    return true;
}

bool TerminalGroupExit(const TextGrid &donDataGrid, const TextGrid &korrektionGrid,
                       CatalogueLists &lists) {
    const std::string &type = donDataGrid.cell(1, DonDataRow);
    if (type.empty())
        return false;
    if (CatalogueListHoldsType(lists.DonGrid(), type))
        return false;
    CatalogueRow first;
    BandTexts korrFaktor;
    first[0] = donDataGrid.cell(0, DonDataRow);
    first[1] = type;
    for (int b = 0; b < 8; ++b) {
        first[2 + b] = korrektionGrid.cell(1 + b, KorrDampnRow);
        korrFaktor[b] = korrektionGrid.cell(1 + b, KorrFaktorRow);
    }
    lists.AddTerminal(first, korrFaktor);
    return true;
}

bool UsedMtrlRutin(bool fileValid, bool anvMtrlDon, bool anvMtrlSilencer, bool enabled) {
    if (!fileValid)
        return enabled;
    return anvMtrlDon || anvMtrlSilencer;
}

void UsedMtrlImport(CatalogueLists &lists, const std::string &chosenFile, bool anvMtrlDon,
                    bool anvMtrlSilencer) {
    if (chosenFile.empty())
        return;
    // replace_extension() with no argument strips the extension, so proj.abc becomes proj, the
    // name ImportFil receives.
    const std::string fil = std::filesystem::path(chosenFile).replace_extension().string();
    lists.ImportFil(fil, anvMtrlDon, anvMtrlSilencer);
}

} // namespace aurelix
