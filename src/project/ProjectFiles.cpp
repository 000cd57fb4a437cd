/*
 * Turns a chosen file name into the project name and its ".adi" file, copies a project file record
 * by record, and finds or deletes a project's family of files. The family is every file in the
 * chosen folder named with the chosen stem plus an extension starting with "a". ProjectFamilyFiles
 * lists the family, and DeleteProjectFamily removes the files in that sorted order.
 */
#include "project/ProjectFiles.h"

#include "data/ProjectFile.h"

#include <algorithm>
#include <system_error>

namespace aurelix {

namespace fs = std::filesystem;

// Calling replace_extension() with no argument drops only the last extension, so "Hall.v2.adi"
// becomes "Hall.v2".
fs::path ProjectPathOf(const fs::path &chosen) {
    fs::path p = chosen;
    p.replace_extension();
    return p;
}

fs::path ProjectFileOf(const fs::path &projectPath) {
    fs::path f = projectPath;
    f += ".adi"; // appended, so a name with dots of its own keeps them
    return f;
}

std::string ProjectFolderOf(const fs::path &projectPath) {
    return projectPath.parent_path().string();
}

void CopyProjectFile(const fs::path &from, const fs::path &to) {
    projectfile::WriteAllAtomic(to, projectfile::ReadAll(from));
}

namespace {

// The size check makes both indexes below valid. With stem "Hall", "Hall.adi" and "Hall.A" match,
// while "Hall2.adi" fails on '2' and "Hall.txt" fails on 't'.
bool ExtensionBeginsWithA(const std::string &fileName, const std::string &stem) {
    if (fileName.size() < stem.size() + 2 || fileName.compare(0, stem.size(), stem) != 0)
        return false;
    return fileName[stem.size()] == '.' &&
           (fileName[stem.size() + 1] == 'a' || fileName[stem.size() + 1] == 'A');
}

} // namespace

std::vector<fs::path> ProjectFamilyFiles(const fs::path &chosen) {
    // A bare name lists the current folder and yields bare names, so results keep the form the
    // caller gave.
    const fs::path folder = chosen.has_parent_path() ? chosen.parent_path() : fs::path(".");
    const std::string stem = chosen.stem().string();
    std::vector<fs::path> files;
    std::error_code ec;
    // If the folder cannot be opened, or an error occurs partway through, the loop ends silently
    // with what was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // A failed type query counts as not a directory, so that entry is still considered.
        if (it->is_directory(typeEc))
            continue;
        const std::string name = it->path().filename().string();
        if (ExtensionBeginsWithA(name, stem))
            files.push_back(chosen.has_parent_path() ? it->path() : it->path().filename());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool IsProjectFamilyFile(const fs::path &chosen) {
    return ExtensionBeginsWithA(chosen.filename().string(), chosen.stem().string());
}

fs::path DeleteProjectFamily(const fs::path &chosen) {
    for (const auto &file : ProjectFamilyFiles(chosen)) {
        std::error_code ec;
        // remove returns false for a file that is already gone, so a file that vanished after
        // listing also counts as the failure.
        if (!fs::remove(file, ec) || ec)
            return file;
    }
    return {};
}

std::string DeleteFailedMessage(const fs::path &file) {
    return "Gick ej att radera filen\n" + file.string() + "\nradera manuellt";
}

} // namespace aurelix
