#pragma once
// Libraries: the folders projects live in. Deleting one ("Radera Bibl") removes an empty
// folder only, named by its full path; a file-system root is never offered. A user's last
// library is recorded only when the user list can hold the path exactly.

#include <filesystem>
#include <optional>
#include <string>

namespace aurelix {

struct LibraryDeletion {
    std::filesystem::path folder; // the folder to remove, as the folder list names it
    std::filesystem::path parent; // where the folder list moves before the removal
    std::string name;             // its last part, shown in the question
    std::string question;         // "Radera " + name + " ?"
};

// What "Radera" would remove when the folder list shows `folder`; nothing for an empty
// path or a file-system root (it has no last part).
std::optional<LibraryDeletion> PlanLibraryDeletion(const std::filesystem::path &folder);

// Removes `folder` when it is an empty folder (not a link, not a file). Empty when it was
// removed; otherwise the message saying why it stays.
std::string RemoveEmptyLibrary(const std::filesystem::path &folder);

// True when `folder` reads back identically from a user's last-library field: at most 255
// characters, all of them in Windows-1252.
bool LibraryPathStorable(const std::string &folder);

} // namespace aurelix
