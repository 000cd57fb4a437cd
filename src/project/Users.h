#pragma once
// The user list as the main window uses it: the names for the user box at start-up and the
// recording of a user's last library, with their messages shown through Prompts.

#include "core/Prompts.h"

#include <filesystem>
#include <string>
#include <vector>

namespace aurelix {

// Start-up: the names of Custom.aoi in file order; the file is created when missing.
std::vector<std::string> LoadUsers(const std::string &programFolder, Prompts &prompts);

// SurnavelUpDate: the folder of `projectPath` becomes the last library of `userName`. Does
// nothing without a user name or an open project.
void SurnavelUpDate(const std::string &programFolder, const std::string &userName,
                    const std::filesystem::path &projectPath, Prompts &prompts);

} // namespace aurelix
