#pragma once
// Where the program finds its own files and where it writes the user's.
//
// The program folder holds the default catalogues, the absorption data, the example project
// and the manual. In a build tree or a portable copy it is the folder of the program file;
// an installed program lives in <prefix>/bin with its folder in <prefix>/share/aurelix, found
// relative to the program file so that a moved installation still works.
//
// An installed program folder is read-only for its users: the user list and the user's own
// absorption data then go to the user's data folder, and the open dialog starts in the
// user's documents folder. A writable program folder keeps everything in it.

#include <filesystem>
#include <string>
#include <vector>

namespace aurelix {

// The program folder for a program file in `executableFolder`.
std::filesystem::path ProgramFolderFor(const std::filesystem::path &executableFolder);

// True when a file can be created in `folder` (tried, not guessed from permission bits: a
// read-only mount or another owner both say no).
bool FolderIsWritable(const std::filesystem::path &folder);

// True when the user's files may stay in the program folder: a build tree or a portable
// copy (the program folder is the program's own folder) that can be written. An installed
// program folder (share/aurelix) never takes them, not even when the program runs as root,
// so nothing is written among the packaged files.
bool ProgramFolderTakesUserFiles(const std::filesystem::path &programFolder,
                                 const std::filesystem::path &executableFolder);

struct UserFolders {
    std::filesystem::path userList;                    // folder of Custom.aoi
    std::vector<std::filesystem::path> absorptionData; // listed for *.aab, shipped ones first
    std::filesystem::path openDialogStart;             // with no project open and no library
};

// `userData` and `documents` are only used when the program folder is not writable.
UserFolders ChooseUserFolders(const std::filesystem::path &programFolder,
                              bool programFolderWritable, const std::filesystem::path &userData,
                              const std::filesystem::path &documents);

// The names (without extension) of the *.aab files in `folders`, each folder in its listing
// order; a name already listed from an earlier folder is not repeated.
std::vector<std::string> ListAbsorptionData(const std::vector<std::filesystem::path> &folders);

// The first of `folders` that holds `<name>.aab`; the first folder when none does, so that
// the missing-file message names the program folder.
std::filesystem::path AbsorptionDataFolder(const std::vector<std::filesystem::path> &folders,
                                           const std::string &name);

} // namespace aurelix
