#pragma once
// The project's terminal and silencer lists of the catalogue window ("Använt material"),
// without the window: loading them from the project's catalogue files, adding, sorting,
// deleting and importing another project's lists. The window shows DonGrid and
// LjuddamparGrid as they are; every change here that stores (adding, sorting, deleting,
// importing) rewrites the catalogue file so that it mirrors the list.
//
// Lists are grids of 10 columns with the headings in row 0 and at least one data row.
// Terminals take two rows per entry: the first holds maker, type and the eight attenuation
// values (columns 2..9), the second the eight correction values; the first row is the one
// with a non-empty type. Silencers take one row each.

#include "components/MessageSink.h"
#include "core/NumberFormat.h"
#include "core/TextGrid.h"
#include "data/CatalogueRecords.h"

#include <array>
#include <string>
#include <string_view>

namespace aurelix {

constexpr int CatalogueListColumns = 10;

enum class CatalogueListKind { Terminals, Silencers, Ducts, Bends };

// A new list: the headings of its kind in row 0 and one empty data row.
TextGrid NewCatalogueListGrid(CatalogueListKind kind);
void SetCatalogueListHeadings(TextGrid &grid, CatalogueListKind kind);

// Sort order of the lists: character by character by UTF-16 code values, a prefix first.
// So upper case comes before lower case, and å, ä, ö come after z (in that order).
bool SortTextLess(std::string_view a, std::string_view b);

using CatalogueRow = std::array<std::string, CatalogueListColumns>;

class CatalogueLists {
  public:
    CatalogueLists(NumberFormat fmt, MessageSink &sink);
    // Works on grids owned elsewhere (the window's own grids, so the lists are what it shows).
    CatalogueLists(NumberFormat fmt, MessageSink &sink, TextGrid &don, TextGrid &dampare);
    CatalogueLists(const CatalogueLists &) = delete;
    CatalogueLists &operator=(const CatalogueLists &) = delete;

    TextGrid &DonGrid() { return don_; }
    TextGrid &LjuddamparGrid() { return dampare_; }
    const TextGrid &DonGrid() const { return don_; }
    const TextGrid &LjuddamparGrid() const { return dampare_; }

    const std::string &projectPath() const { return projectPath_; }

    // HamtaProdukt: loads both catalogues of the project at `projectPath` (full path without
    // extension); creates missing files empty. Does nothing for an empty path.
    void HamtaProdukt(const std::string &projectPath);

    // KopieraProdukt (through ImportFil): replaces the terminal and/or silencer list and
    // file by those of the project at `fil` (path without extension), terminals first. A
    // missing or empty source leaves that list alone; a refused source ends the import.
    void KopieraProdukt(const std::string &fil, bool terminals, bool silencers);
    void ImportFil(const std::string &fil, bool terminals, bool silencers) {
        KopieraProdukt(fil, terminals, silencers);
    }

    // Adds a silencer row (maker, type, 8 values), stores it and sorts (SparaDampare,
    // SorteraDampare).
    void AddSilencer(const CatalogueRow &row);
    // Adds a terminal entry: maker, type and 8 attenuation values in the first row, the 8
    // correction values in the second; stores it and sorts (SparaDon, SorteraDon).
    void AddTerminal(const CatalogueRow &firstRow, const BandTexts &korrFaktor);

    // SorteraDon, SorteraDampare: exchange sort by maker + type, then rewrite the file.
    void SorteraDon();
    void SorteraDampare();

    // The Delete key (FormKeyDown) on `row` of a list: asks "Skall visad rad raderas?" and
    // on Yes removes the row (the terminal entry), then rewrites the file. A row that is not
    // the first row of a terminal entry does nothing. Returns whether something was removed.
    bool DeleteSilencerRow(int row);
    bool DeleteTerminalEntry(int row);

    // The records the lists stand for, in list order (what the files are written from).
    std::vector<TTerminalRecord> TerminalRecords() const;
    std::vector<TSilencerRecord> SilencerRecords() const;

    // Whether the list may be written to its file: false after the file was refused, was
    // damaged or was not read, so that a store never writes over data the list lacks.
    bool terminalFileWritable() const { return donWritable_; }
    bool silencerFileWritable() const { return dampareWritable_; }

    // The cell where the last drag in any of the four lists started.
    int SourceCol = 0;
    int SourceRow = 0;

  private:
    void ClearList(TextGrid &grid);
    void FillTerminals(const std::vector<TTerminalRecord> &records);
    void FillSilencers(const std::vector<TSilencerRecord> &records);
    void SortTerminalRows();
    void SortSilencerRows();
    void SparaDonSorterad();
    void SparaDampareSorterad();
    void KeepFile() {} // an import from the project itself writes nothing
    bool CanWriteTerminals();
    bool CanWriteSilencers();

    NumberFormat fmt_;
    MessageSink &sink_;
    TextGrid ownDon_;
    TextGrid ownDampare_;
    TextGrid &don_;
    TextGrid &dampare_;
    std::string projectPath_;
    bool donWritable_ = false;
    bool dampareWritable_ = false;
};

} // namespace aurelix
