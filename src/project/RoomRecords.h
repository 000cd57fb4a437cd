#pragma once
// Rooms of a project file by position: moving records when a room is inserted or deleted,
// and finding rooms by number or by name. Moves rewrite the file through a temporary file
// and a rename, so an interrupted command leaves either the old or the new project.
// Failures throw FileError with a message fit to show.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace aurelix {

// Deletes room k (1 <= k <= last room): the rooms after it move one record down and the
// file loses its last record. Record 0 is never touched. Throws FileError for k outside
// 1..last room or a damaged file.
void DeleteRoomRecord(const std::filesystem::path &file, int k);

// Makes room for a new room after room k (0 <= k < last room): rooms k+1 .. N move one
// record up. Record k+1 keeps its old content (a copy of what is now room k+2) until the new
// room is stored there. For k at or past the last room nothing moves (the new room is
// appended when it is first stored).
void OpenRoomGapAfter(const std::filesystem::path &file, int k);

struct RoomMatch {
    int number = 0;   // the room's running number (its record index)
    std::string name; // its RumsNrNamn
};

// "Sök strängar": the name field's text occurs anywhere in the room name, ignoring case
// (A to Z and the accented letters of Windows-1252, so "å" finds "Å").
bool RoomNameContains(std::string_view roomName, std::string_view text);

// The search of the room-search dialog. With a number text: that room, or the message
// "Sökt löpnummer finns ej" when the text is not a whole number or names no room (0 and
// record 0 included: record 0 holds no room). With an empty number text and a name: every
// room whose RumsNrNamn equals the name exactly or, with `substring`, contains it
// (RoomNameContains), in room order; none gives "Hittade inget". Both empty: no matches and
// no message (the search ends without a result). A damaged file gives its FileError message.
struct RoomSearchResult {
    std::vector<RoomMatch> matches;
    std::string message; // shown after a beep when not empty
};
RoomSearchResult SearchRooms(const std::filesystem::path &file, std::string_view numberText,
                             std::string_view name, bool substring);

// LastSearchNr keeps at most 5 characters of the chosen number.
std::string CutSearchNumber(std::string_view numberText);

constexpr const char *SoktLopnummerFinnsEj = "Sökt löpnummer finns ej";
constexpr const char *HittadeInget = "Hittade inget";

} // namespace aurelix
