#include "project/RoomRecords.h"

#include "core/NumberFormat.h"
#include "data/Cp1252.h"
#include "data/ProjectFile.h"

#include <algorithm>

namespace aurelix {

namespace fs = std::filesystem;

void DeleteRoomRecord(const fs::path &file, int k) {
    auto records = projectfile::ReadAll(file);
    const int last = static_cast<int>(records.size()) - 1;
    if (k < 1 || k > last)
        throw FileError("Rum " + std::to_string(k) + " finns inte i filen " + file.string() + ".");
    records.erase(records.begin() + k);
    projectfile::WriteAllAtomic(file, records);
}

void OpenRoomGapAfter(const fs::path &file, int k) {
    if (k < 0)
        throw FileError("Inget rum " + std::to_string(k) + " att infoga efter.");
    if (static_cast<size_t>(k) + 1 >= projectfile::RecordCount(file))
        return; // after the last room: the new room is appended when it is stored
    auto records = projectfile::ReadAll(file);
    if (static_cast<size_t>(k) + 1 >= records.size())
        return;
    // Record k+1 is duplicated: the copy above it is the moved room, the one at k+1 is
    // overwritten when the new room is first stored.
    const RecordBytes moved = records[k + 1];
    records.insert(records.begin() + k + 1, moved);
    projectfile::WriteAllAtomic(file, records);
}

namespace {

// Upper and lower case of Windows-1252 made equal: A-Z, the accented letters C0-DE (not the
// multiplication sign) and the pairs S/Z/OE/Y with caron or diaeresis.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<unsigned char>(c + 16);
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

std::string Folded(std::string_view utf8) {
    std::string bytes = Utf8ToCp1252(utf8);
    for (char &c : bytes)
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return bytes;
}

} // namespace

bool RoomNameContains(std::string_view roomName, std::string_view text) {
    return Folded(roomName).find(Folded(text)) != std::string::npos;
}

RoomSearchResult SearchRooms(const fs::path &file, std::string_view numberText,
                             std::string_view name, bool substring) {
    RoomSearchResult result;
    if (!numberText.empty()) {
        int number = 0;
        if (!TryToInteger(numberText, number) || number < 1) {
            result.message = SoktLopnummerFinnsEj;
            return result;
        }
        try {
            const TRoomData room = DecodeRoom(projectfile::ReadRecord(file, number));
            result.matches.push_back({number, room.RumsNrNamn});
        } catch (const FileError &) {
            result.message = SoktLopnummerFinnsEj;
        }
        return result;
    }
    if (name.empty())
        return result;
    std::vector<RecordBytes> records;
    try {
        records = projectfile::ReadAll(file);
    } catch (const FileError &e) {
        result.message = e.what();
        return result;
    }
    for (size_t n = 1; n < records.size(); ++n) {
        const std::string roomName = DecodeRoom(records[n]).RumsNrNamn;
        if (roomName == name || (substring && RoomNameContains(roomName, name)))
            result.matches.push_back({static_cast<int>(n), roomName});
    }
    if (result.matches.empty())
        result.message = HittadeInget;
    return result;
}

std::string CutSearchNumber(std::string_view numberText) {
    return Utf8Left(numberText, 5);
}

} // namespace aurelix
