/*
 * Reads another project whole into its own record list and refuses it on a read error or a
 * differing version. Otherwise each room record becomes a row of eleven texts for the copy grid. A
 * double-click goes through CopyListedRoom, which first runs CheckCopiedRoom on the whole row into
 * a local CopiedRoom. Only after that does it call the target's setters, so a row that fails the
 * check changes no field. The column order of the listing must stay in step with the columns in
 * CopiedTexts and the indexes in CheckCopiedRoom.
 */
#include "project/RoomCopy.h"

#include "core/NumberFormat.h"
#include "data/Cp1252.h"
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include <algorithm>

namespace aurelix {

const std::array<const char *, RoomListColumns> RoomListHeadings = {
    "Rumsnr Rumsnamn", "Typ av utrymme", "Längd",  "Bredd",        "Höjd",  "Absorption",
    "StandardRum",     "RumsTyp",        "Sabine", "Max ljudnivå", "Filter"};

RoomListing ListProjectRooms(const std::filesystem::path &file) {
    RoomListing listing;
    std::vector<RecordBytes> records;
    try {
        records = projectfile::ReadAll(file); // a buffer of its own
    } catch (const FileError &e) {
        listing.message = e.what();
        return listing;
    }
    // Record 0 holds the general data; its Version decides whether any room is listed at all.
    const TGeneralData general = DecodeGeneral(records[0]);
    const auto version = ParseVersion(general.Version);
    if (!version) {
        listing.message = BadVersionMessage(general.Version);
        return listing;
    }
    // The parsed Version must equal ProgramMajorVersion exactly; any other value refuses the whole
    // file and lists no room.
    if (*version != ProgramMajorVersion()) {
        listing.message = "Fil från programversion " + general.Version + "\nkonvertering behövs";
        return listing;
    }
    for (size_t i = 1; i < records.size(); ++i) {
        const TRoomData r = DecodeRoom(records[i]);
        // This column order is the one CopiedTexts and CheckCopiedRoom index: column 7 is the room
        // type and column 10 the filter, both written as decimal text.
        listing.rooms.push_back({r.RumsNrNamn, r.Utrymme, r.Langd, r.Bredd, r.Hojd, r.Absorption,
                                 r.StandardRum, std::to_string(r.RumTypRadioGroup), r.Sabine,
                                 r.MaxLjudLevel, std::to_string(r.Filter)});
    }
    return listing;
}

void WriteRoomListHeadings(TextGrid &grid) {
    for (int c = 0; c < RoomListColumns; ++c)
        grid.setCell(c, 0, RoomListHeadings[c]);
}

void ShowRoomListing(const RoomListing &listing, TextGrid &grid) {
    // A shrinking grid keeps the texts of its hidden rows: empty them first.
    grid.clearRows(1);
    const int rows = static_cast<int>(listing.rooms.size());
    // At least one data row stays, so an empty listing gives rows 0 and 1 with row 1 empty.
    grid.setRowCount(1 + std::max(rows, 1));
    // Cleared again after the resize, so every row the new count holds is empty before the rooms
    // are written.
    grid.clearRows(1);
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < RoomListColumns; ++c)
            grid.setCell(c, i + 1, listing.rooms[i][c]);
}

namespace {

// The capacities of the room record's texts the copy writes.
struct TextField {
    int column;
    // Counted in characters through Utf8Length, not in bytes.
    size_t capacity;
    std::string CopiedRoom::*field;
};
const TextField CopiedTexts[] = {
    {1, 15, &CopiedRoom::Utrymme},   {2, 5, &CopiedRoom::Langd},
    {3, 5, &CopiedRoom::Bredd},      {4, 5, &CopiedRoom::Hojd},
    {5, 5, &CopiedRoom::Absorption}, {6, 47, &CopiedRoom::StandardRum},
    {8, 5, &CopiedRoom::Sabine},     {9, 5, &CopiedRoom::MaxLjudLevel},
};

} // namespace

std::string CheckCopiedRoom(const std::vector<std::string> &row, CopiedRoom &out) {
    if (row.size() < RoomListColumns)
        return "Raden innehåller inget rum att kopiera";
    CopiedRoom r;
    for (const TextField &t : CopiedTexts) {
        const std::string &text = row[t.column];
        // A text passes only with at most capacity characters and an unchanged round trip through
        // Windows-1252, so a character that code page lacks fails even when the length fits.
        if (Utf8Length(text) > t.capacity || Cp1252ToUtf8(Utf8ToCp1252(text)) != text)
            return "Rummet kan inte kopieras: \"" + text + "\" (" + RoomListHeadings[t.column] +
                   ") ryms inte i fältet";
        // Written into the local CopiedRoom, so out keeps its old values until every check below
        // passes.
        r.*t.field = text;
    }
    // Columns 7 and 10 hold the room type and filter indexes, checked only after every text column
    // has passed.
    if (!TryToInteger(row[7], r.RumTypRadioGroup))
        return "Rummet kan inte kopieras: rumstypen \"" + row[7] + "\" är inget heltal";
    if (!TryToInteger(row[10], r.Filter))
        return "Rummet kan inte kopieras: filtret \"" + row[10] + "\" är inget heltal";
    out = r;
    return {};
}

bool CopyListedRoom(const TextGrid &grid, int row, int listedRooms, RoomCopyTarget &target,
                    Prompts &prompts) {
    // Row 0 holds the headings, and rows past listedRooms or the grid's row count hold no room,
    // such as the empty row 1 of an empty listing.
    if (row < 1 || row > listedRooms || row >= grid.rowCount())
        return false;
    CopiedRoom r;
    const std::string problem = CheckCopiedRoom(grid.row(row), r);
    if (!problem.empty()) {
        prompts.beep();
        prompts.error(problem);
        return false;
    }
    target.setUtrymme(r.Utrymme);
    target.setLangd(r.Langd);
    target.setBredd(r.Bredd);
    target.setHojd(r.Hojd);
    target.setAbsorption(r.Absorption);
    target.setStandardRum(r.StandardRum);
    target.setRumTyp(r.RumTypRadioGroup);
    target.setSabine(r.Sabine);
    target.setMaxLjudLevel(r.MaxLjudLevel);
    target.setFilter(r.Filter);
    return true;
}

} // namespace aurelix
