#pragma once
// The room's terminal ("Dondata ljudalstring"): DonDataGrid's one data row (maker, type, Lw,
// flow and pressures) and KorrektionGrid's two band rows ("Dämpn." and "Korr. om ej
// dB(A)"). A terminal dropped from the catalogue window fills maker, type and both band
// rows; a terminal typed by hand joins the project's terminal catalogue; the used-material
// import brings another project's catalogues.

#include "components/CatalogueLists.h"
#include "core/TextGrid.h"

#include <string>

namespace aurelix {

constexpr int DonDataRow = 2;    // DonDataGrid's data row
constexpr int KorrDampnRow = 1;  // KorrektionGrid "Dämpn."
constexpr int KorrFaktorRow = 2; // KorrektionGrid "Korr. om ej dB(A)"
constexpr const char *UsedMtrlTitleSuffix = " - Kopiera don och ljuddämpare";

// A row of the terminal list that can be dragged: the first row of an entry, the one with a
// type. (A maker is not required: a terminal typed without one enters the catalogue too.)
bool IsTerminalEntryRow(const TextGrid &donList, int row);

// DonDataGridDragOver: a terminal entry's first row over DonDataGrid's data row.
bool DonDataGridDragOver(const TextGrid &donList, int sourceRow, int targetRow);
// The same drag over KorrektionGrid's band rows.
bool KorrektionGridDragOver(const TextGrid &donList, int sourceRow, int targetRow);

// DonDataGridDragDrop: maker and type into DonDataGrid row 2, the entry's attenuation row
// into KorrektionGrid row 1 and its correction row into row 2. Lw, flow and pressures
// (columns 2..6) stay. False (nothing changed) for a row that is no entry's first row. The
// caller stores the room.
bool DonDataGridDragDrop(const TextGrid &donList, int sourceRow, TextGrid &donDataGrid,
                         TextGrid &korrektionGrid);

// TerminalGroupExit (leaving "Dondata ljudalstring"): a typed terminal joins the terminal
// catalogue, sorted, unless its type is listed already (compared on the 15 characters both
// hold). True when added.
bool TerminalGroupExit(const TextGrid &donDataGrid, const TextGrid &korrektionGrid,
                       CatalogueLists &lists);

// UsedMtrlRutin: the import button's new state. With a valid project it is enabled when "Don"
// or "Ljuddämpare" is ticked; without one it keeps `enabled`.
bool UsedMtrlRutin(bool fileValid, bool anvMtrlDon, bool anvMtrlSilencer, bool enabled);

// UsedMtrlButtonClick after the open dialog: the ticked catalogues of the chosen project
// (`chosenFile`, any extension) replace the project's (ImportFil), terminals first. Nothing
// for an empty name (the dialog was cancelled).
void UsedMtrlImport(CatalogueLists &lists, const std::string &chosenFile, bool anvMtrlDon,
                    bool anvMtrlSilencer);

} // namespace aurelix
