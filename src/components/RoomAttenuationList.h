#pragma once
// The room's attenuation list (DampningsGrid) as the user edits it: components dropped from
// the catalogue window, rows inserted, deleted and copied from another room, equal types
// taking the same values, typed silencers joining the project's silencer catalogue, and the
// red marks of rows without a type. The sum row and the transfer to and from the room
// record are core/Attenuation.
//
// No window here: questions go through a Prompt callback, and every call says what the
// window must do afterwards (store the room, set DataChanged, show an error).

#include "components/CatalogueLists.h"
#include "core/Attenuation.h"
#include "core/NumberFormat.h"
#include "core/TextGrid.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace aurelix {

// ---- questions ----

enum class Answer { Yes, No, Cancel };
enum class Buttons {
    Ok,          // a plain message box
    YesCancel,   // a confirmation
    YesNoCancel, // a warning box
};
// Shows `text` ("\n" breaks a line) with `buttons` and returns the answer; an Ok box and a
// closed box answer as their buttons allow (Ok: Yes; closed: Cancel).
using Prompt = std::function<Answer(const std::string &text, Buttons buttons)>;

// ---- texts ----

constexpr int MaxKomponenter = DampningsRows; // 50
constexpr int DampningsFirstDataRow = DampningsFixedRows;
constexpr const char *SkallKomponentenRaderas = "Skall komponenten raderas?";
std::string MaxKomponenterMessage(); // "Det får finnas max 50 komponenter"

// ---- error marks ----

// ErrorCellsDampningsGrid: one flag per cell, columns 0..10 and rows 0..100.
class DampningsErrorCells {
  public:
    static constexpr int Columns = 11, Rows = 101;
    bool operator()(int col, int row) const {
        return col >= 0 && col < Columns && row >= 0 && row < Rows && flags_[col][row];
    }
    void set(int col, int row, bool on) {
        if (col >= 0 && col < Columns && row >= 0 && row < Rows)
            flags_[col][row] = on;
    }

  private:
    std::array<std::array<bool, Rows>, Columns> flags_{};
};

// Clears the marks of columns 1..9 of every data row, then marks those columns of every data
// row without a type: such a row counts for nothing in the sums.
void KontrollDampningsGrid(const TextGrid &grid, DampningsErrorCells &marks);

bool DampningsRowInUse(const TextGrid &grid, int row);

// ---- what a drop brings ----

// The catalogue window's side panels at the moment of the drop.
struct ComponentPanels {
    std::string LangdKanal; // duct length in metres, as typed
    bool IsolKanalCheck = true;
    std::string BojAntal; // number of bends, as typed
    bool InIsolCheckBox = true;
    bool UtIsolCheckBox = true;
};

// "400x500/50, 3 m": size + "/" + (lining when lined, otherwise "0") + ", " + length + " m".
std::string DuctDescription(const std::string &size, const std::string &lining, bool lined,
                            const std::string &length);
// "Böj, b=" + free dimension + ", " + count + " st, " + "Isol.In", "Isol.Ut", "Isol.In+Ut"
// or nothing.
std::string BendDescription(const std::string &freeDimension, const std::string &count, bool inlet,
                            bool outlet);

struct DropEntry {
    CatalogueRow texts; // the ten cells the entry puts into a row
    std::string name;   // how the question names it
};

// The entry of row `sourceRow` of a silencer, duct or bend list: a silencer's ten cells
// (named maker + type without a space); a duct or bend with an empty maker, its description
// as the type and the list's eight values. Nothing for a terminal list, a heading row or a
// row without a maker (lining, bend type) in column 0.
std::optional<DropEntry> DampningsEntry(CatalogueListKind kind, const TextGrid &list, int sourceRow,
                                        const ComponentPanels &panels);

// ---- drop ----

// DampningsGridDragOver: a silencer, duct or bend row with column 0 filled over a data row.
bool DampningsGridDragOver(CatalogueListKind kind, const TextGrid &list, int sourceRow,
                           const TextGrid &grid, int targetRow);

struct DropResult {
    enum Status {
        Placed,    // the entry is in `row`: store the room now
        Question,  // ask `question` with Yes/No/Cancel, then drop again with the answer
        Unchanged, // Cancel, a full list answered No, or nothing to drop
    };
    Status status = Unchanged;
    int row = -1;
    std::string question;
    std::optional<std::string> error; // the sum row failed: show it, store all the same
};

// The question for a drop of `name` on the used row t; the full-list text when the list has
// 50 data rows and its last row is in use.
std::string DropQuestion(const TextGrid &grid, int t, const std::string &name);

// DampningsGridDragDrop on data row t. A free row takes the entry without a question. A used
// row needs `answer`: without one the question comes back. Yes replaces row t; No puts the
// entry in the first free row from t down, or in a row added at the end while the list has
// fewer than 50 data rows; Cancel changes nothing. After a placement the marks and the sum
// row follow. The room is stored by the caller (which sets the 50 data rows).
DropResult DampningsGridDragDrop(TextGrid &grid, DampningsErrorCells &marks, const DropEntry &entry,
                                 int t, const NumberFormat &fmt,
                                 std::optional<Answer> answer = std::nullopt);

// The row a double-click in the catalogue window aims at: the first data row not in use, or
// the last data row when all are (the drop then asks).
int PlaceTargetRow(const TextGrid &grid);

// ---- editing ----

// SummeraDampningsGrid that reports a number that does not convert instead of throwing.
std::optional<std::string> Summera(TextGrid &grid, const NumberFormat &fmt);

// Whether a row of a terminal or silencer list has this type, compared on the first 15
// characters (all a catalogue record holds).
bool CatalogueListHoldsType(const TextGrid &list, const std::string &type);

// DamparDataBas: row `row` with both maker and type joins the silencer catalogue unless a
// silencer of that type is listed already. Types are compared on the 15 characters the
// catalogue holds, so a longer type typed in a room is added once. True when added.
bool DamparDataBas(const TextGrid &grid, int row, CatalogueLists &lists);

// DampningsGridSelectCell: moving from row r0 to a cell of row r. A row in use takes the
// values of the first row of the same type; the sum row follows; row r0 joins the silencer
// catalogue (DamparDataBas) unless it is that first row. Returns the sum row's error.
std::optional<std::string> DampningsGridSelectCell(TextGrid &grid, int r, int r0,
                                                   CatalogueLists &lists, const NumberFormat &fmt);

// DampningsGridExit: the sum row, then DamparDataBas for the current row (skipped when the
// sum row fails). Returns the sum row's error.
std::optional<std::string> DampningsGridExit(TextGrid &grid, int currentRow, CatalogueLists &lists,
                                             const NumberFormat &fmt);

// After a cell edit (DampningsGridSetEditText): the marks; the window sets DataChanged.
inline void DampningsGridSetEditText(const TextGrid &grid, DampningsErrorCells &marks) {
    KontrollDampningsGrid(grid, marks);
}

struct EditResult {
    bool changed = false;             // set DataChanged (nothing is stored)
    std::optional<std::string> error; // the sum row failed
};

// "Infoga rad": an empty row below `currentRow`. A list of 50 data rows whose last row is in
// use refuses with MaxKomponenterMessage(); with 50 data rows and the last one free, that
// free row goes, so the list never exceeds 50. The sums are not recomputed.
EditResult InfogaRad(TextGrid &grid, int currentRow, DampningsErrorCells &marks,
                     const Prompt &prompt);

// "Radera rad": asks SkallKomponentenRaderas (Yes/Cancel). The only data row is cleared;
// otherwise the row goes and the rows below move up. The sum row follows.
EditResult RaderaRad(TextGrid &grid, int currentRow, DampningsErrorCells &marks,
                     const NumberFormat &fmt, const Prompt &prompt);

// "Sök-kopiera" after the room search chose room `number` of the open project: its 50 rows
// replace the list, the row count follows the loading rule, the marks and the sum row follow
// at once. `error` holds a read failure (the list is then unchanged) or the sum row's.
EditResult KopieraRumsDampning(const std::filesystem::path &projectFile, int number, TextGrid &grid,
                               DampningsErrorCells &marks, const NumberFormat &fmt);

} // namespace aurelix
