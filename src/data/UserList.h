#pragma once
// The user list Custom.aoi in the program folder: records of 277 bytes, no header, in the
// order the users were added. Each holds a user name (string[20]) and the folder of the
// project that user last opened or saved (string[255]). Lookups take the first record whose
// name matches; the file itself may hold duplicates.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aurelix {

constexpr int UserRecordSize = 277;
constexpr int UserNameCapacity = 20;
constexpr int UserLibraryCapacity = 255;
constexpr const char *UserListName = "Custom.aoi";

struct TUserRecord {
    std::string Name;    // string[20] at 0
    std::string Library; // string[255] at 21
};

std::string EncodeUser(const TUserRecord &r);
TUserRecord DecodeUser(std::string_view bytes);

// What a command tells the user: `message` empty when there is nothing to show.
struct UserListResult {
    bool ok = true;
    bool beep = false;
    std::string message;
};

class UserList {
  public:
    explicit UserList(std::string programFolder);

    const std::string &path() const { return path_; }

    // Start-up: reads the names in file order; when the file is missing it is created with
    // one record of zero bytes (empty name, empty library) and no name is returned. A
    // trailing part of a record is ignored (and the file is then never written).
    std::vector<std::string> StartUpLoad(UserListResult *result = nullptr) const;

    // UserComboBoxClick: the library of the first record whose name equals `name` exactly
    // and whose library is not empty; nothing for an empty name or no such record.
    std::optional<std::string> LibraryOf(const std::string &name) const;

    // UserComboBoxDblClick: "Senast använda bibliotek är\n" + the library of the first record
    // whose name equals `name`; nothing when there is none.
    std::optional<std::string> LastLibraryMessage(const std::string &name) const;

    // NyAnvButtonClick: refuses an empty name ("Skriv in användarnamn först") and a name that
    // exists when A to Z are lowered in both ("Användare med detta namn finns redan"), both
    // with a beep; otherwise appends the name (cut to 20 characters) with the folder of
    // `projectPath` (empty when no project is open). On success the caller adds the name to
    // the user box.
    UserListResult AddUser(const std::string &name, const std::string &projectPath) const;

    // SurnavelUpDate: the first record whose name equals `name` exactly gets the folder of
    // `projectPath` as its library, written back in place. No match changes nothing.
    UserListResult SurnavelUpDate(const std::string &name, const std::string &projectPath) const;

  private:
    struct Raw {
        std::string nameBytes; // the stored Windows-1252 name, for exact comparisons
        std::string bytes;     // the whole record as stored
        TUserRecord record;
    };
    bool ReadAll(std::vector<Raw> &records, bool &damaged, std::string &error) const;
    // The records whose stored name equals `name` exactly, in file order; none when the list
    // cannot be read.
    std::vector<TUserRecord> ExactMatches(const std::string &name) const;
    // Reads the list before a change: false, with `result` telling why, when it cannot be
    // read or is damaged (a damaged list is never written).
    bool ReadForChange(std::vector<Raw> &records, UserListResult &result) const;

    std::string path_;
};

} // namespace aurelix
