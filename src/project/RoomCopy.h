#pragma once
// Copying a room's acoustic data from another project ("Kopiera" on "Indata"): the other
// project's rooms listed into the copy window's grid, and a listed room checked whole before
// any field of the shown room changes. The other project is read into a buffer of its own:
// the open project's record buffer is never touched.

#include "core/Prompts.h"
#include "core/TextGrid.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace aurelix {

// RumsDataGrid: one heading row, then room n on row n, eleven columns.
constexpr int RoomListColumns = 11;
using RoomListRow = std::array<std::string, RoomListColumns>;
extern const std::array<const char *, RoomListColumns> RoomListHeadings;

struct RoomListing {
    std::vector<RoomListRow> rooms; // rooms[0] is room 1
    std::string message;            // why the file was refused; empty when listed
};

// HamtaRumsData: the rooms of `file`, read only. Refuses an empty or damaged file, a Version
// that is no whole number, and another major version ("Fil från programversion " + Version +
// "\nkonvertering behövs").
RoomListing ListProjectRooms(const std::filesystem::path &file);

// Writes the headings into row 0 (FormActivate).
void WriteRoomListHeadings(TextGrid &grid);
// Shows `listing` in `grid`: one row per room and nothing of an earlier listing left, so a
// double-click can only copy a room of the file shown. A refused listing leaves one empty
// row under the headings.
void ShowRoomListing(const RoomListing &listing, TextGrid &grid);

// The values a copy writes into the shown room.
struct CopiedRoom {
    std::string Utrymme, Langd, Bredd, Hojd, Absorption, StandardRum;
    int RumTypRadioGroup = -1;
    std::string Sabine, MaxLjudLevel;
    int Filter = 0;
};

// The shown room's fields, as the window's change handlers take them.
class RoomCopyTarget {
  public:
    virtual ~RoomCopyTarget() = default;
    virtual void setUtrymme(const std::string &text) = 0;
    virtual void setLangd(const std::string &text) = 0;
    virtual void setBredd(const std::string &text) = 0;
    virtual void setHojd(const std::string &text) = 0;
    virtual void setAbsorption(const std::string &text) = 0;
    virtual void setStandardRum(const std::string &text) = 0;
    virtual void setRumTyp(int index) = 0;
    virtual void setSabine(const std::string &text) = 0;
    virtual void setMaxLjudLevel(const std::string &text) = 0;
    virtual void setFilter(int index) = 0;
};

// Every value of a listed row checked before anything is written: the two indexes must be
// whole numbers and the texts must fit their fields. Empty message when the row is usable.
std::string CheckCopiedRoom(const std::vector<std::string> &row, CopiedRoom &out);

// RumsDataGridDblClick for grid row `row` of a listing of `listedRooms` rooms. A row without
// a room does nothing; a row that fails the check shows why and changes nothing; otherwise
// the fields are set in the order of the window's own copy: the room type after the
// absorption and the standard room, so its rules run as when a user picks the type. True
// when the room was copied.
bool CopyListedRoom(const TextGrid &grid, int row, int listedRooms, RoomCopyTarget &target,
                    Prompts &prompts);

} // namespace aurelix
