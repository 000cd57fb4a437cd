#pragma once
// The user list as the main window uses it: the names for the user box at start-up and the
// recording of a user's last library, with their messages shown through Prompts.

#include "core/Prompts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace aurelix {

// Start-up: the names of Custom.aoi in file order; the file is created when missing.
std::vector<std::string> LoadUsers(const std::string &programFolder, Prompts &prompts);

// SurnavelUpDate: the folder of `projectPath` becomes the last library of `userName`. Does
// nothing without a user name or an open project, nor for a folder the list cannot hold
// exactly (LibraryPathStorable): the user's previous library then stays.
void SurnavelUpDate(const std::string &programFolder, const std::string &userName,
                    const std::filesystem::path &projectPath, Prompts &prompts);

// "Ny": adds `userName` with the open project's folder as its last library (none when no
// project is open or the folder cannot be stored exactly). Refusals ("Skriv in användarnamn
// först", "Användare med detta namn finns redan", the latter comparing A to Z without case
// only) beep and show their message. The name as it is stored and reads back, or nothing.
std::optional<std::string> AddUser(const std::string &programFolder, const std::string &userName,
                                   const std::filesystem::path &projectPath, Prompts &prompts);

// UserComboBoxClick: the last library of the first record named exactly `userName` that has
// one; nothing for an empty name or none.
std::optional<std::string> UserLibrary(const std::string &programFolder,
                                       const std::string &userName);

// UserComboBoxDblClick: "Senast använda bibliotek är" and the library, for a name in the list.
void ShowLastLibrary(const std::string &programFolder, const std::string &userName,
                     Prompts &prompts);

} // namespace aurelix
