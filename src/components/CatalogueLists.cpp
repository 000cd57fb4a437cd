/*
 * Keeps the terminal (don) and silencer (dampare) catalogue lists in text grids and moves them to
 * and from the project's catalogue files. Row 0 holds headings. A terminal entry takes two rows,
 * maker, type and attenuation, then a row with no name holding correction factors; a silencer
 * takes one row. HamtaProdukt loads both files and records whether each may be written back. The
 * add, delete and sort methods change a grid, then rewrite its file only when that flag is set.
 * KopieraProdukt imports another project's files, reading everything before writing; messages and
 * yes/no questions go through the sink.
 */
#include "components/CatalogueLists.h"

#include "core/Decibel.h"
#include "data/CatalogueFiles.h"
#include "data/RecordIo.h"

#include <filesystem>
#include <utility>

namespace aurelix {

namespace {

// UTF-8 to UTF-16 code units; a byte that is no valid UTF-8 counts as U+FFFD.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        // Sequence length from the lead byte: 0xxxxxxx adds no bytes, 110xxxxx one, 1110xxxx two,
        // 11110xxx three; any other lead byte gives -1, which is invalid.
        int extra = b0 < 0x80             ? 0
                    : (b0 & 0xE0) == 0xC0 ? 1
                    : (b0 & 0xF0) == 0xE0 ? 2
                    : (b0 & 0xF8) == 0xF0 ? 3
                                          : -1;
        // A sequence cut short by the end of the text is invalid too.
        bool valid = extra >= 0 && i + extra < s.size();
        if (valid) {
            // Keeps the lead byte's payload bits; e.g. 0xC3 0xA9 keeps 0xC3 & 0x1F = 0x03, then
            // (0x03 << 6) | 0x29 = 0xE9.
            cp = extra == 0 ? b0 : b0 & (0x3F >> extra);
            for (int k = 1; k <= extra && valid; ++k) {
                const auto b = static_cast<unsigned char>(s[i + k]);
                valid = (b & 0xC0) == 0x80;
                cp = (cp << 6) | (b & 0x3F);
            }
        }
        // Only the lead byte is skipped, so the bytes after it are decoded afresh.
        if (!valid) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        i += 1 + extra;
        // Code points above U+FFFF become a surrogate pair, e.g. U+1F600 gives 0xF600 after the
        // subtraction, then 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// False when either path is missing or cannot be compared, because equivalent reports errors
// through ec instead of throwing.
bool SameFile(const std::string &a, const std::string &b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

// Exchanges the texts of rows a and b in every column; a == b leaves the row as it was.
void SwapRows(TextGrid &grid, int a, int b) {
    for (int c = 0; c < grid.columnCount(); ++c) {
        std::string ta = grid.cell(c, a);
        std::string tb = grid.cell(c, b);
        grid.setCell(c, a, std::move(tb));
        grid.setCell(c, b, std::move(ta));
    }
}

// The sort key is maker followed by type with no separator, so "A" + "BC" ties with "AB" + "C".
std::string SortText(const TextGrid &grid, int row) {
    return grid.cell(0, row) + grid.cell(1, row);
}

// The exchange sort of the catalogue window over the given list positions: for every i and
// every j, entries at i and j change places when i's text is less than j's.
template <typename Swap>
void ExchangeSort(const std::vector<int> &positions, const TextGrid &grid, Swap swap) {
    // The positions stay fixed; only the row texts move, and each comparison reads the rows as
    // already exchanged. This takes n*n comparisons.
    const size_t n = positions.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (SortTextLess(SortText(grid, positions[i]), SortText(grid, positions[j])))
                swap(positions[i], positions[j]);
}

} // namespace

// Ordered by UTF-16 code unit, so characters above U+FFFF, stored as surrogates 0xD800..0xDFFF,
// sort below U+E000..U+FFFF, unlike in UTF-8 byte order.
bool SortTextLess(std::string_view a, std::string_view b) {
    // u16string compares code unit by code unit, a prefix first.
    return ToUtf16(a) < ToUtf16(b);
}

// Grows the grid to the list's columns and to at least two rows (headings and one row), never
// shrinking it, then writes the heading row.
void SetCatalogueListHeadings(TextGrid &grid, CatalogueListKind kind) {
    if (grid.columnCount() < CatalogueListColumns)
        grid.setColumnCount(CatalogueListColumns);
    if (grid.rowCount() < 2)
        grid.setRowCount(2);
    // Indexed by the kind's integer value, so the rows follow CatalogueListKind's order.
    static const char *const first[][2] = {{"Fabrikat", "Typ-storlek"},
                                           {"Fabrikat", "Typ-storlek"},
                                           {"Isolering", "Storlek"},
                                           {"Typ", "Fritt mått b-sida"}};
    const auto k = static_cast<int>(kind);
    grid.setCell(0, 0, first[k][0]);
    grid.setCell(1, 0, first[k][1]);
    // The columns from 2 on hold the band headings, one per band.
    for (int b = 0; b < BandCount; ++b)
        grid.setCell(2 + b, 0, BandHeadings[b]);
}

TextGrid NewCatalogueListGrid(CatalogueListKind kind) {
    TextGrid grid(CatalogueListColumns, 2);
    SetCatalogueListHeadings(grid, kind);
    return grid;
}

CatalogueLists::CatalogueLists(NumberFormat fmt, MessageSink &sink)
    : CatalogueLists(fmt, sink, ownDon_, ownDampare_) {}

// This form uses the caller's grids, which have to outlive the object.
CatalogueLists::CatalogueLists(NumberFormat fmt, MessageSink &sink, TextGrid &don,
                               TextGrid &dampare)
    : fmt_(fmt), sink_(sink), don_(don), dampare_(dampare) {
    // Set up in place: a view may already watch these grids.
    SetCatalogueListHeadings(don_, CatalogueListKind::Terminals);
    SetCatalogueListHeadings(dampare_, CatalogueListKind::Silencers);
    ClearList(don_);
    ClearList(dampare_);
}

// The empty state of a list: the heading row and one blank row.
void CatalogueLists::ClearList(TextGrid &grid) {
    grid.setRowCount(2);
    grid.clearRow(1);
}

void CatalogueLists::FillTerminals(const std::vector<TTerminalRecord> &records) {
    ClearList(don_);
    // Each record takes rows row and row+1, starting below the headings.
    int row = 1;
    for (const auto &r : records) {
        // The grid grows just enough for the pair; e.g. the first record uses rows 1-2 and the
        // grid goes from 2 to 3 rows, the second uses rows 3-4 and it goes to 5.
        if (row + 1 >= don_.rowCount())
            don_.setRowCount(row + 2);
        don_.setCell(0, row, r.Fabrikat);
        don_.setCell(1, row, r.TypStorlek);
        // Rows shown again after a shrink keep old texts; a second row has no maker or type.
        don_.setCell(0, row + 1, "");
        don_.setCell(1, row + 1, "");
        for (int k = 0; k < 8; ++k) {
            don_.setCell(2 + k, row, r.KorrDampn[k]);
            don_.setCell(2 + k, row + 1, r.KorrFaktor[k]);
        }
        row += 2;
    }
}

void CatalogueLists::FillSilencers(const std::vector<TSilencerRecord> &records) {
    ClearList(dampare_);
    for (const auto &r : records) {
        // The last row; after ClearList that is the blank row 1.
        int row = dampare_.rowCount() - 1;
        // A record goes into the last row while that row has neither maker nor type, so
        // records without both texts (stored empty rows) leave no row behind.
        if (!dampare_.cell(0, row).empty() || !dampare_.cell(1, row).empty()) {
            dampare_.setRowCount(row + 2);
            ++row;
        }
        dampare_.setCell(0, row, r.Fabrikat);
        dampare_.setCell(1, row, r.TypStorlek);
        for (int k = 0; k < 8; ++k)
            dampare_.setCell(2 + k, row, r.Dampning[k]);
    }
}

void CatalogueLists::HamtaProdukt(const std::string &projectPath) {
    // An empty path leaves the lists, the path and both flags unchanged.
    if (projectPath.empty())
        return;
    projectPath_ = projectPath;
    // Both flags start false, so a list that is not loaded below is never written back.
    donWritable_ = false;
    dampareWritable_ = false;
    // A failure here is shown, but the catalogues are still read.
    if (auto prepared = PrepareProjectCatalogues(projectPath); !prepared.ok)
        sink_.information(prepared.error);
    ClearList(don_);
    ClearList(dampare_);

    // Ok and Empty lists may be written back. A damaged file's whole records are shown and
    // the file keeps its bytes until the user mends it. A refused (or unreadable) file shows
    // its message only: false.
    auto load = [this](const auto &read, auto fill, bool &writable) {
        // fill is a member-function pointer so one lambda serves both kinds; for Damaged and any
        // other status, writable stays false.
        switch (read.status) {
        case CatalogueStatus::Ok:
            (this->*fill)(read.records);
            writable = true;
            return true;
        case CatalogueStatus::Empty:
            writable = true;
            return true;
        case CatalogueStatus::Damaged:
            (this->*fill)(read.records);
            sink_.information(read.message);
            return true;
        default:
            sink_.information(read.message);
            return false;
        }
    };
    if (!load(ReadTerminalCatalogue(projectPath, fmt_), &CatalogueLists::FillTerminals,
              donWritable_))
        return; // loading ends here, the silencers are not read either
    load(ReadSilencerCatalogue(projectPath, fmt_), &CatalogueLists::FillSilencers,
         dampareWritable_);
}

void CatalogueLists::KopieraProdukt(const std::string &fil, bool terminals, bool silencers) {
    // Only works once HamtaProdukt has set a project.
    if (projectPath_.empty())
        return;
    // An import replaces the list and its file on purpose; a source without records leaves
    // both alone. False when the source is refused.
    auto take = [this](const auto &read, auto fill, bool &writable, auto save) {
        if (!read.usable()) {
            sink_.information(read.message);
            return false;
        }
        if (read.status == CatalogueStatus::Damaged)
            sink_.information(read.message);
        if (!read.records.empty()) {
            (this->*fill)(read.records);
            writable = true;
            (this->*save)();
        }
        return true;
    };
    // Everything is read before anything is written: the source may be this project itself.
    // Its files then already hold what the lists are refilled from and are left as they are.
    const bool don = terminals && FileExists(TerminalCataloguePath(fil));
    const bool ljud = silencers && FileExists(SilencerCataloguePath(fil));
    const auto donRead = don ? ReadTerminalCatalogue(fil, fmt_) : CatalogueRead<TTerminalRecord>{};
    const auto ljudRead =
        ljud ? ReadSilencerCatalogue(fil, fmt_) : CatalogueRead<TSilencerRecord>{};
    // Counts as self when either catalogue path names the same file as this project's; KeepFile
    // then takes the place of the sorted save.
    const bool self = SameFile(TerminalCataloguePath(fil), TerminalCataloguePath(projectPath_)) ||
                      SameFile(SilencerCataloguePath(fil), SilencerCataloguePath(projectPath_));
    // take sets writable to true even on a self import. keepFlags restores the flags held before,
    // so a list that could not be written still cannot be.
    const bool donWasWritable = donWritable_, ljudWasWritable = dampareWritable_;
    const auto keepFlags = [&] {
        if (self) {
            donWritable_ = donWasWritable;
            dampareWritable_ = ljudWasWritable;
        }
    };
    if (don && !take(donRead, &CatalogueLists::FillTerminals, donWritable_,
                     self ? &CatalogueLists::KeepFile : &CatalogueLists::SparaDonSorterad))
        return keepFlags(); // a refused source ends the whole import
    if (ljud)
        take(ljudRead, &CatalogueLists::FillSilencers, dampareWritable_,
             self ? &CatalogueLists::KeepFile : &CatalogueLists::SparaDampareSorterad);
    keepFlags();
}

std::vector<TTerminalRecord> CatalogueLists::TerminalRecords() const {
    std::vector<TTerminalRecord> records;
    for (int row = 1; row < don_.rowCount(); ++row) {
        // Only a row with a type starts an entry, and row+1 gives its correction factors. A
        // correction row has an empty type and is skipped; a row with a type but no maker still
        // counts.
        if (don_.cell(1, row).empty())
            continue;
        TTerminalRecord r;
        r.Fabrikat = don_.cell(0, row);
        r.TypStorlek = don_.cell(1, row);
        for (int k = 0; k < 8; ++k) {
            r.KorrDampn[k] = don_.cell(2 + k, row);
            r.KorrFaktor[k] = don_.cell(2 + k, row + 1);
        }
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<TSilencerRecord> CatalogueLists::SilencerRecords() const {
    std::vector<TSilencerRecord> records;
    // Every row below the headings becomes a record, blank ones included.
    for (int row = 1; row < dampare_.rowCount(); ++row) {
        TSilencerRecord r;
        r.Fabrikat = dampare_.cell(0, row);
        r.TypStorlek = dampare_.cell(1, row);
        for (int k = 0; k < 8; ++k)
            r.Dampning[k] = dampare_.cell(2 + k, row);
        records.push_back(std::move(r));
    }
    return records;
}

bool CatalogueLists::CanWriteTerminals() {
    // With no project, false comes back with no message; a list whose file was not loaded as Ok or
    // Empty gives a message.
    if (projectPath_.empty())
        return false;
    if (!donWritable_) {
        sink_.information("Dondata sparas inte i\n" + TerminalCataloguePath(projectPath_) + "\n" +
                          "eftersom filen inte kunde läsas in");
        return false;
    }
    return true;
}

bool CatalogueLists::CanWriteSilencers() {
    // With no project, false comes back with no message; a list whose file was not loaded as Ok or
    // Empty gives a message.
    if (projectPath_.empty())
        return false;
    if (!dampareWritable_) {
        sink_.information("Ljuddämpardata sparas inte i\n" + SilencerCataloguePath(projectPath_) +
                          "\n" + "eftersom filen inte kunde läsas in");
        return false;
    }
    return true;
}

void CatalogueLists::SparaDonSorterad() {
    if (!CanWriteTerminals())
        return;
    if (auto w = WriteTerminalCatalogue(projectPath_, TerminalRecords()); !w.ok)
        sink_.information(w.error);
}

void CatalogueLists::SparaDampareSorterad() {
    if (!CanWriteSilencers())
        return;
    if (auto w = WriteSilencerCatalogue(projectPath_, SilencerRecords()); !w.ok)
        sink_.information(w.error);
}

void CatalogueLists::SortTerminalRows() {
    // The positions are the entries' first rows; the swap also exchanges the rows below them, so
    // each correction row moves with its entry.
    std::vector<int> positions;
    for (int row = 1; row < don_.rowCount(); ++row)
        if (!don_.cell(1, row).empty())
            positions.push_back(row);
    ExchangeSort(positions, don_, [this](int a, int b) {
        SwapRows(don_, a, b);
        SwapRows(don_, a + 1, b + 1);
    });
}

void CatalogueLists::SortSilencerRows() {
    std::vector<int> positions;
    // Every row below the headings takes part, blank ones included.
    for (int row = 1; row < dampare_.rowCount(); ++row)
        positions.push_back(row);
    ExchangeSort(positions, dampare_, [this](int a, int b) { SwapRows(dampare_, a, b); });
}

void CatalogueLists::SorteraDon() {
    // Sorts the grid, then rewrites the file in that order if it may be written.
    SortTerminalRows();
    SparaDonSorterad();
}

void CatalogueLists::SorteraDampare() {
    SortSilencerRows();
    SparaDampareSorterad();
}

void CatalogueLists::AddSilencer(const CatalogueRow &texts) {
    int row = dampare_.rowCount() - 1;
    // Reuses the last row when it has no type (e.g. the blank row of a cleared list), otherwise
    // appends a row; row < 1 covers a grid holding only headings.
    if (row < 1 || !dampare_.cell(1, row).empty()) {
        dampare_.setRowCount(dampare_.rowCount() + 1);
        row = dampare_.rowCount() - 1;
    }
    for (int c = 0; c < CatalogueListColumns; ++c)
        dampare_.setCell(c, row, texts[c]);
    // SparaDampare: the new row alone at the end of the file, then the sorted rewrite.
    if (!projectPath_.empty() && dampareWritable_) {
        TSilencerRecord r;
        r.Fabrikat = texts[0];
        r.TypStorlek = texts[1];
        for (int k = 0; k < 8; ++k)
            r.Dampning[k] = texts[2 + k];
        if (auto w = AppendSilencerRecord(projectPath_, r); !w.ok)
            sink_.information(w.error);
    }
    SorteraDampare();
}

void CatalogueLists::AddTerminal(const CatalogueRow &firstRow, const BandTexts &korrFaktor) {
    int row;
    // The list is empty when it has the heading row and one row with no text in any column; the
    // entry then fills row 1 and the grid grows to 3 rows.
    const bool onlyEmptyRow = don_.rowCount() == 2 && [this] {
        for (int c = 0; c < CatalogueListColumns; ++c)
            if (!don_.cell(c, 1).empty())
                return false;
        return true;
    }();
    if (onlyEmptyRow) {
        row = 1;
        don_.setRowCount(3);
    } else {
        // Otherwise the entry goes below the last row, e.g. a 5-row grid grows to 7 with the entry
        // in rows 5 and 6.
        row = don_.rowCount();
        don_.setRowCount(row + 2);
    }
    for (int c = 0; c < CatalogueListColumns; ++c)
        don_.setCell(c, row, firstRow[c]);
    don_.setCell(0, row + 1, "");
    don_.setCell(1, row + 1, "");
    for (int k = 0; k < 8; ++k)
        don_.setCell(2 + k, row + 1, korrFaktor[k]);
    // SparaDon: the new entry alone at the end of the file, then the sorted rewrite.
    if (!projectPath_.empty() && donWritable_) {
        TTerminalRecord r;
        r.Fabrikat = firstRow[0];
        r.TypStorlek = firstRow[1];
        for (int k = 0; k < 8; ++k) {
            r.KorrDampn[k] = firstRow[2 + k];
            r.KorrFaktor[k] = korrFaktor[k];
        }
        if (auto w = AppendTerminalRecord(projectPath_, r); !w.ok)
            sink_.information(w.error);
    }
    SorteraDon();
}

bool CatalogueLists::DeleteSilencerRow(int row) {
    // Row 0 and rows past the end are refused without asking.
    if (row < 1 || row >= dampare_.rowCount())
        return false;
    if (!sink_.askYesNo("Skall visad rad raderas?"))
        return false;
    // The only remaining row is cleared rather than deleted, keeping the two-row empty state.
    if (dampare_.rowCount() == 2)
        dampare_.clearRow(1);
    else
        dampare_.deleteRow(row);
    SparaDampareSorterad();
    return true;
}

bool CatalogueLists::DeleteTerminalEntry(int row) {
    // Only an entry's first row, the one with a type, can be chosen; its correction row is removed
    // with it.
    if (row < 1 || row >= don_.rowCount() || don_.cell(1, row).empty())
        return false;
    if (!sink_.askYesNo("Skall visad rad raderas?"))
        return false;
    // With a single entry the grid keeps its three rows and both entry rows are cleared.
    if (don_.rowCount() == 3) {
        don_.clearRow(1);
        don_.clearRow(2);
    } else {
        don_.deleteRow(row);
        don_.deleteRow(row); // the entry's second row, now at the same place
    }
    SparaDonSorterad();
    return true;
}

} // namespace aurelix
