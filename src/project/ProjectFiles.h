#pragma once
// Whole-project file operations that need no window: the project file name rule, the copy
// of "Spara som" and the deletion of a project with its companion files.

#include <filesystem>
#include <string>
#include <vector>

namespace aurelix {

// ProjectPath of a chosen file name: the name without its extension (whatever the user
// typed, the project file is always ProjectPath + ".adi").
std::filesystem::path ProjectPathOf(const std::filesystem::path &chosen);
// ProjectPath + ".adi".
std::filesystem::path ProjectFileOf(const std::filesystem::path &projectPath);
// The folder a user's last library records for a project.
std::string ProjectFolderOf(const std::filesystem::path &projectPath);

// Copies every record of `from` to `to` in order. `to` is written beside itself and renamed
// into place, so an existing file is replaced whole or not at all; a damaged `from` is
// refused before anything is written. Throws FileError.
void CopyProjectFile(const std::filesystem::path &from, const std::filesystem::path &to);

// The files "Radera Fil" deletes for a chosen file: in its folder, every file whose name is
// the chosen name without extension followed by an extension beginning with "a" (the
// pattern name + ".a*": the project file and its companion catalogues). Sorted by name.
std::vector<std::filesystem::path> ProjectFamilyFiles(const std::filesystem::path &chosen);

// Whether a chosen file is itself one the pattern deletes (its extension begins with "a").
bool IsProjectFamilyFile(const std::filesystem::path &chosen);

// Deletes the files of ProjectFamilyFiles in order and stops at the first that cannot be
// deleted: returns its path (the files after it stay), or an empty path when all went.
std::filesystem::path DeleteProjectFamily(const std::filesystem::path &chosen);

// "Gick ej att radera filen", line break, the file, line break, "radera manuellt".
std::string DeleteFailedMessage(const std::filesystem::path &file);

} // namespace aurelix
