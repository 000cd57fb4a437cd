/*
 * Reads and changes the user list as fixed 277-byte records. ReadAll loads the whole file and
 * splits it into Raw entries, keeping each stored name's raw bytes for exact comparisons and the
 * whole record for rewrites in place; a trailing part of a record marks the list damaged. Lookups
 * read even a damaged list, while changes go through ReadForChange, which refuses one, and then
 * append a record or overwrite one at index × 277. Every call reads the file afresh; only the path
 * is kept between calls.
 */
#include "data/UserList.h"

#include "data/Cp1252.h"
#include "data/PascalString.h"
#include "data/RecordIo.h"

#include <algorithm>

namespace aurelix {

namespace {

// Only A to Z are lowered: Å and å stay different names.
std::string LowerAZ(std::string bytes) {
    // A byte of 128 or more is never in 'A'..'Z' whether char is signed or not, so Windows-1252
    // letters such as Å keep their case.
    for (char &c : bytes)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return bytes;
}

// The cut comes after the conversion, so it counts stored bytes, one per character: a 25-character
// name is compared by the first 20 characters, the part the name field holds.
std::string StoredBytes(const std::string &text, size_t capacity) {
    std::string bytes = Utf8ToCp1252(text);
    if (bytes.size() > capacity)
        bytes.resize(capacity);
    return bytes;
}

std::string DamagedUserListMessage(const std::string &path) {
    return "Användarfilen " + path + " är skadad och ändras inte";
}

} // namespace

std::string EncodeUser(const TUserRecord &r) {
    // Starting from zeros leaves every byte a field does not use at zero; the library starts at 21
    // because the name takes its length byte plus 20.
    std::string b(UserRecordSize, '\0');
    auto *p = reinterpret_cast<unsigned char *>(b.data());
    WritePascalString(p, UserNameCapacity, r.Name);
    WritePascalString(p + 21, UserLibraryCapacity, r.Library);
    return b;
}

TUserRecord DecodeUser(std::string_view bytes) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    return {ReadPascalString(p, UserNameCapacity), ReadPascalString(p + 21, UserLibraryCapacity)};
}

UserList::UserList(std::string programFolder) : path_(JoinPath(programFolder, UserListName)) {}

bool UserList::ReadAll(std::vector<Raw> &records, bool &damaged, std::string &error) const {
    std::string bytes;
    if (!ReadFileBytes(path_, bytes, error))
        return false;
    const size_t whole = bytes.size() / UserRecordSize;
    for (size_t i = 0; i < whole; ++i) {
        const auto rec = std::string_view(bytes).substr(i * UserRecordSize, UserRecordSize);
        // A damaged length byte is clamped to 20, so the name bytes never reach into the library
        // field.
        const size_t len = std::min<size_t>(static_cast<unsigned char>(rec[0]), UserNameCapacity);
        records.push_back({std::string(rec.substr(1, len)), std::string(rec), DecodeUser(rec)});
    }
    // 600 bytes give two records and 46 leftover bytes: both records are returned and the list
    // counts as damaged.
    damaged = bytes.size() % UserRecordSize != 0;
    return true;
}

std::vector<std::string> UserList::StartUpLoad(UserListResult *result) const {
    std::vector<std::string> names;
    UserListResult local;
    // Only a path with nothing at it is created; a folder or unreadable file goes to ReadAll for
    // its message. The created record is later read like any other and yields one empty name.
    if (PathIsMissing(path_)) {
        std::string error;
        if (!ReplaceFileAtomically(path_, EncodeUser({}), error)) {
            local.ok = false;
            local.message = error;
        }
    } else {
        std::vector<Raw> records;
        bool damaged = false;
        if (!ReadAll(records, damaged, local.message)) {
            local.ok = false;
        } else {
            for (const auto &r : records)
                names.push_back(r.record.Name);
            // The names are still returned for the user box; only the result reports the damage.
            if (damaged) {
                local.ok = false;
                local.message = DamagedUserListMessage(path_);
            }
        }
    }
    if (result)
        *result = local;
    return names;
}

std::vector<TUserRecord> UserList::ExactMatches(const std::string &name) const {
    std::vector<Raw> records;
    bool damaged = false; // a damaged list is still read for lookups
    std::string error;
    std::vector<TUserRecord> found;
    if (!ReadAll(records, damaged, error))
        return found;
    // The query is compared as stored bytes, case included, so a query longer than 20 characters
    // never matches.
    const std::string wanted = Utf8ToCp1252(name);
    for (const auto &r : records)
        if (r.nameBytes == wanted)
            found.push_back(r.record);
    return found;
}

bool UserList::ReadForChange(std::vector<Raw> &records, UserListResult &result) const {
    bool damaged = false;
    if (!ReadAll(records, damaged, result.message)) {
        result.ok = false;
        return false;
    }
    if (damaged) {
        // No beep: the list is damaged, not the input.
        result = {false, false, DamagedUserListMessage(path_)};
        return false;
    }
    return true;
}

std::optional<std::string> UserList::LibraryOf(const std::string &name) const {
    if (name.empty())
        return std::nullopt;
    // A match with an empty library is skipped and the next match is tried.
    for (const auto &r : ExactMatches(name))
        if (!r.Library.empty())
            return r.Library;
    return std::nullopt;
}

std::optional<std::string> UserList::LastLibraryMessage(const std::string &name) const {
    if (name.empty())
        return std::nullopt;
    const auto found = ExactMatches(name);
    if (found.empty())
        return std::nullopt;
    // Unlike LibraryOf, the first match is used even when its library is empty.
    return "Senast använda bibliotek är\n" + found.front().Library;
}

UserListResult UserList::AddUser(const std::string &name, const std::string &projectPath) const {
    UserListResult result;
    if (name.empty())
        return {false, true, "Skriv in användarnamn först"};
    std::vector<Raw> records;
    if (!ReadForChange(records, result))
        return result;
    // Only A to Z are folded here: "ANNA" is refused beside "Anna", while "Åsa" is added beside
    // "åsa".
    const std::string wanted = LowerAZ(StoredBytes(name, UserNameCapacity));
    for (const auto &r : records)
        if (LowerAZ(r.nameBytes) == wanted)
            return {false, true, "Användare med detta namn finns redan"};
    const TUserRecord added{name, projectPath.empty() ? std::string() : FolderOf(projectPath)};
    // On failure the file is cut back to its old size and the message is the write error, with no
    // beep.
    if (!AppendFileBytes(path_, EncodeUser(added), result.message))
        result.ok = false;
    return result;
}

UserListResult UserList::SurnavelUpDate(const std::string &name,
                                        const std::string &projectPath) const {
    UserListResult result;
    if (name.empty())
        return result;
    std::vector<Raw> records;
    if (!ReadForChange(records, result))
        return result;
    // Exact comparison, with no case folding as in AddUser.
    const std::string wanted = Utf8ToCp1252(name);
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].nameBytes != wanted)
            continue;
        // Only the library field changes; the name and any other bytes stay as stored.
        std::string bytes = records[i].bytes;
        WritePascalString(reinterpret_cast<unsigned char *>(bytes.data()) + 21, UserLibraryCapacity,
                          FolderOf(projectPath));
        // The record's offset is its index times 277, so the third record (i = 2) is written at
        // 554; only the first match is changed.
        if (!WriteFileBytesAt(path_, i * UserRecordSize, bytes, result.message))
            result.ok = false;
        return result;
    }
    return result;
}

} // namespace aurelix
