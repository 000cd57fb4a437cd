/*
 * Edits the room's attenuation list: catalogue rows become drop entries, and drops place them,
 * with a Yes/No/Cancel round trip when the target row is used. Rows can also be inserted, deleted
 * or copied from another room's record, and typed silencers join the silencer catalogue. A row
 * counts as in use only when its type column (1) is filled, and that single test drives the drop
 * questions, the red marks, the 50-row limit and the catalogue additions. Most editing paths end
 * with KontrollDampningsGrid for the marks and Summera for the sum row, which returns the
 * conversion error as text.
 */
#include "components/RoomAttenuationList.h"

#include "data/CatalogueRecords.h"
#include "data/Cp1252.h"
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include <algorithm>

namespace aurelix {

namespace {

// What the catalogue holds of a type: string[15].
constexpr size_t CatalogueTypeLength = 15;

int LastDataRow(const TextGrid &grid) {
    return grid.rowCount() - 1;
}

int DataRowCount(const TextGrid &grid) {
    return grid.rowCount() - DampningsFirstDataRow;
}

// Every public entry point checks this first, so heading rows and indexes past the end change
// nothing.
bool IsDataRow(const TextGrid &grid, int row) {
    return row >= DampningsFirstDataRow && row < grid.rowCount();
}

void PutRow(TextGrid &grid, int row, const CatalogueRow &texts) {
    for (int c = 0; c < DampningsColumns; ++c)
        grid.setCell(c, row, texts[c]);
}

CatalogueRow RowTexts(const TextGrid &grid, int row) {
    CatalogueRow texts;
    for (int c = 0; c < DampningsColumns; ++c)
        texts[c] = grid.cell(c, row);
    return texts;
}

} // namespace

bool CatalogueListHoldsType(const TextGrid &list, const std::string &type) {
    // The room holds 20 characters of a type, the catalogue 15: compare what both can hold,
    // or a long type would be added again every time its row is left after a reopen.
    const std::string key = Utf8Left(type, CatalogueTypeLength);
    for (int r = 1; r < list.rowCount(); ++r)
        if (Utf8Left(list.cell(1, r), CatalogueTypeLength) == key)
            return true;
    return false;
}

std::string MaxKomponenterMessage() {
    return "Det får finnas max " + std::to_string(MaxKomponenter) + " komponenter";
}

// A row with a maker but no type is unused: the sums skip it and a drop overwrites it without a
// question.
bool DampningsRowInUse(const TextGrid &grid, int row) {
    return !grid.cell(1, row).empty();
}

void KontrollDampningsGrid(const TextGrid &grid, DampningsErrorCells &marks) {
    for (int r = DampningsFirstDataRow; r < grid.rowCount(); ++r) {
        const bool unused = !DampningsRowInUse(grid, r);
        for (int c = 1; c < DampningsColumns; ++c)
            marks.set(c, r, unused);
    }
}

// Example: size 400x500, lining 50, length 3 gives 400x500/50, 3 m when lined and 400x500/0, 3 m
// when unlined; the length text is used exactly as typed.
std::string DuctDescription(const std::string &size, const std::string &lining, bool lined,
                            const std::string &length) {
    return size + "/" + (lined ? lining : std::string("0")) + ", " + length + " m";
}

std::string BendDescription(const std::string &freeDimension, const std::string &count, bool inlet,
                            bool outlet) {
    std::string note;
    if (inlet && outlet)
        note = std::string("Isol.In") + "+Ut";
    else if (inlet)
        note = "Isol.In";
    else if (outlet)
        note = "Isol.Ut";
    return "Böj, b=" + freeDimension + ", " + count + " st, " + note;
}

// Columns 2..9 (the eight band values) are copied for every kind. A duct or bend leaves column 0
// empty, so DamparDataBas, which needs a maker, never adds it to the silencer catalogue.
std::optional<DropEntry> DampningsEntry(CatalogueListKind kind, const TextGrid &list, int sourceRow,
                                        const ComponentPanels &panels) {
    if (kind == CatalogueListKind::Terminals || sourceRow < 1 || sourceRow >= list.rowCount() ||
        list.cell(0, sourceRow).empty())
        return std::nullopt;
    DropEntry entry;
    for (int c = 2; c < DampningsColumns; ++c)
        entry.texts[c] = list.cell(c, sourceRow);
    switch (kind) {
    case CatalogueListKind::Silencers:
        entry.texts[0] = list.cell(0, sourceRow);
        entry.texts[1] = list.cell(1, sourceRow);
        entry.name = entry.texts[0] + entry.texts[1];
        break;
    case CatalogueListKind::Ducts:
        entry.texts[1] = DuctDescription(list.cell(1, sourceRow), list.cell(0, sourceRow),
                                         panels.IsolKanalCheck, panels.LangdKanal);
        entry.name = entry.texts[1];
        break;
    default: // bends
        entry.texts[1] = BendDescription(list.cell(1, sourceRow), panels.BojAntal,
                                         panels.InIsolCheckBox, panels.UtIsolCheckBox);
        entry.name = entry.texts[1];
        break;
    }
    return entry;
}

bool DampningsGridDragOver(CatalogueListKind kind, const TextGrid &list, int sourceRow,
                           const TextGrid &grid, int targetRow) {
    return IsDataRow(grid, targetRow) && DampningsEntry(kind, list, sourceRow, {}).has_value();
}

std::string DropQuestion(const TextGrid &grid, int t, const std::string &name) {
    const std::string &maker = grid.cell(0, t);
    const std::string &type = grid.cell(1, t);
    // The full-list text comes once there are 50 data rows and the last one is in use; it omits
    // the NO hint and puts a space between maker and type, which the other text does not.
    if (DataRowCount(grid) >= MaxKomponenter && DampningsRowInUse(grid, LastDataRow(grid)))
        return "Det ryms inte mer komponenter. Max antal = " + std::to_string(MaxKomponenter) +
               "\nSkall\n" + maker + " " + type + "\nErättas med\n" + name + " ?";
    return "Skall\n" + maker + type + "\nErättas med\n" + name + " ?" +
           "\ntryck NO för att lägga till sist i raden";
}

// sumRows writes each column's sum when it finishes that column, so after an error the columns
// before the failing one show new sums and the rest keep their old ones.
std::optional<std::string> Summera(TextGrid &grid, const NumberFormat &fmt) {
    try {
        SummeraDampningsGrid(grid, fmt);
    } catch (const std::exception &e) {
        return e.what();
    }
    return std::nullopt;
}

DropResult DampningsGridDragDrop(TextGrid &grid, DampningsErrorCells &marks, const DropEntry &entry,
                                 int t, const NumberFormat &fmt, std::optional<Answer> answer) {
    DropResult result;
    if (!IsDataRow(grid, t))
        return result;
    int row = t;
    if (DampningsRowInUse(grid, t)) {
        // First call on a used row changes nothing; the caller asks and calls again with the
        // answer. Yes skips the block below and replaces row t.
        if (!answer) {
            result.status = DropResult::Question;
            result.question = DropQuestion(grid, t, entry.name);
            return result;
        }
        if (*answer == Answer::Cancel)
            return result;
        if (*answer == Answer::No) {
            row = t;
            while (row < grid.rowCount() && DampningsRowInUse(grid, row))
                ++row;
            if (row == grid.rowCount()) {
                // With no free row from t down and 50 data rows already, the entry is not placed
                // and the result stays Unchanged.
                if (DataRowCount(grid) >= MaxKomponenter)
                    return result;
                grid.setRowCount(grid.rowCount() + 1);
                grid.clearRow(row); // a row shown again may keep old texts
            }
        }
    }
    PutRow(grid, row, entry.texts);
    // Marks come before sums, so the placed row's marks are set even when the sum row then fails.
    KontrollDampningsGrid(grid, marks);
    result.status = DropResult::Placed;
    result.row = row;
    // The entry stays and the room is stored even when another row's value does not convert:
    // a drop sets no DataChanged, so skipping the store would lose the dropped component.
    result.error = Summera(grid, fmt);
    return result;
}

int PlaceTargetRow(const TextGrid &grid) {
    for (int r = DampningsFirstDataRow; r < grid.rowCount(); ++r)
        if (!DampningsRowInUse(grid, r))
            return r;
    return LastDataRow(grid);
}

// Rows without a maker (ducts, bends, or rows typed without one) never join, and neither does a
// type already listed.
bool DamparDataBas(const TextGrid &grid, int row, CatalogueLists &lists) {
    if (!IsDataRow(grid, row))
        return false;
    const std::string &maker = grid.cell(0, row);
    const std::string &type = grid.cell(1, row);
    if (maker.empty() || type.empty())
        return false;
    if (CatalogueListHoldsType(lists.LjuddamparGrid(), type))
        return false;
    lists.AddSilencer(RowTexts(grid, row));
    return true;
}

std::optional<std::string> DampningsGridSelectCell(TextGrid &grid, int r, int r0,
                                                   CatalogueLists &lists, const NumberFormat &fmt) {
    int f = 0;
    if (IsDataRow(grid, r) && DampningsRowInUse(grid, r)) {
        const std::string type = grid.cell(1, r);
        // This loop always stops at or before r, because row r itself has the type. f is then the
        // first data row of that type, and row r takes its eight band values, which is a no-op
        // when f is r.
        for (f = DampningsFirstDataRow; grid.cell(1, f) != type; ++f) {
        }
        for (int c = 2; c < DampningsColumns; ++c)
            grid.setCell(c, r, grid.cell(c, f));
    }
    if (auto error = Summera(grid, fmt))
        return error;
    // f stays 0 when r is not a used data row, so r0 is then always offered to DamparDataBas; it
    // is skipped only when it is the first row of r's type.
    if (r0 != f)
        DamparDataBas(grid, r0, lists);
    return std::nullopt;
}

std::optional<std::string> DampningsGridExit(TextGrid &grid, int currentRow, CatalogueLists &lists,
                                             const NumberFormat &fmt) {
    if (auto error = Summera(grid, fmt))
        return error;
    DamparDataBas(grid, currentRow, lists);
    return std::nullopt;
}

EditResult InfogaRad(TextGrid &grid, int currentRow, DampningsErrorCells &marks,
                     const Prompt &prompt) {
    EditResult result;
    if (!IsDataRow(grid, currentRow))
        return result;
    // Example: with 50 data rows and the last one free, that row is deleted and the new one
    // inserted, keeping 50. With the last one in use, the message shows (when a prompt exists) and
    // nothing changes.
    if (DataRowCount(grid) >= MaxKomponenter) {
        const int last = LastDataRow(grid);
        if (DampningsRowInUse(grid, last)) {
            if (prompt)
                prompt(MaxKomponenterMessage(), Buttons::Ok);
            return result;
        }
        // Storing shows all 50 rows; a free last row makes room instead of refusing.
        grid.deleteRow(last);
    }
    grid.insertRow(std::min(currentRow + 1, grid.rowCount()));
    KontrollDampningsGrid(grid, marks);
    result.changed = true;
    return result;
}

EditResult RaderaRad(TextGrid &grid, int currentRow, DampningsErrorCells &marks,
                     const NumberFormat &fmt, const Prompt &prompt) {
    EditResult result;
    if (!IsDataRow(grid, currentRow) || !prompt ||
        prompt(SkallKomponentenRaderas, Buttons::YesCancel) != Answer::Yes)
        return result;
    if (DataRowCount(grid) == 1) {
        grid.clearRow(currentRow);
    } else {
        grid.deleteRow(currentRow);
        KontrollDampningsGrid(grid, marks);
    }
    result.changed = true;
    result.error = Summera(grid, fmt);
    return result;
}

EditResult KopieraRumsDampning(const std::filesystem::path &projectFile, int number, TextGrid &grid,
                               DampningsErrorCells &marks, const NumberFormat &fmt) {
    EditResult result;
    TRoomData room;
    try {
        // Checked before the read because ReadRecord takes a size_t, and a negative number would
        // convert to a huge index.
        if (number < 1)
            throw FileError("Rum " + std::to_string(number) + " finns inte");
        room = DecodeRoom(projectfile::ReadRecord(projectFile, static_cast<size_t>(number)));
    } catch (const std::exception &e) {
        // A failed read returns before LoadDampningsGrid, so the grid is untouched and changed
        // stays false.
        result.error = e.what();
        return result;
    }
    LoadDampningsGrid(room, grid); // all 50 rows, then the loading rule's row count
    result.changed = true;
    // The copied list's sums and marks show at once, not only at the next selection.
    KontrollDampningsGrid(grid, marks);
    result.error = Summera(grid, fmt);
    return result;
}

} // namespace aurelix
