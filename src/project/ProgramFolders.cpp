/*
 * Works out where the program's shared files and the user's files live. ProgramFolderFor finds the
 * folder with the catalogues, ProgramFolderTakesUserFiles decides whether that folder may also
 * take user files, and ChooseUserFolders turns that answer into the folders for the user list, the
 * absorption data search and the open dialog. ListAbsorptionData and AbsorptionDataFolder then
 * search those folders in order, and for a name found in several the earlier folder wins.
 */
#include "project/ProgramFolders.h"

#include "data/AbsorptionData.h"
#include "data/CatalogueFiles.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace aurelix {

namespace fs = std::filesystem;

fs::path ProgramFolderFor(const fs::path &executableFolder) {
    std::error_code ec;
    // A build tree or a portable copy: the catalogues lie beside the program.
    if (fs::exists(executableFolder / DuctCatalogueName, ec))
        return executableFolder;
    // "/usr/bin" leads to "/usr/share/aurelix", used only when it exists as a folder.
    if (executableFolder.filename() == "bin") {
        const fs::path installed = executableFolder.parent_path() / "share" / "aurelix";
        if (fs::is_directory(installed, ec))
            return installed;
    }
    return executableFolder;
}

bool FolderIsWritable(const fs::path &folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return false;
    // Creating a real file tests what the process can actually write; the process id keeps two
    // running copies from sharing a probe.
    const fs::path probe = folder / (".aurelix-skrivtest-" + std::to_string(::getpid()));
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out)
            return false;
    }
    // A probe that cannot be removed does not change the answer.
    fs::remove(probe, ec);
    return true;
}

bool ProgramFolderTakesUserFiles(const fs::path &programFolder, const fs::path &executableFolder) {
    std::error_code ec;
    // An error leaves equivalent false, so an installed share folder never takes user files, even
    // when it is writable.
    const bool ownFolder = fs::equivalent(programFolder, executableFolder, ec);
    return ownFolder && FolderIsWritable(programFolder);
}

UserFolders ChooseUserFolders(const fs::path &programFolder, bool programFolderWritable,
                              const fs::path &userData, const fs::path &documents) {
    UserFolders f;
    if (programFolderWritable || userData.empty()) {
        f.userList = programFolder;
        f.absorptionData = {programFolder};
        f.openDialogStart = programFolder;
        return f;
    }
    f.userList = userData;
    f.absorptionData = {programFolder};
    // When both are the same folder it is searched once.
    if (userData != programFolder)
        f.absorptionData.push_back(userData);
    f.openDialogStart = documents.empty() ? programFolder : documents;
    return f;
}

std::vector<std::string> ListAbsorptionData(const std::vector<fs::path> &folders) {
    std::vector<std::string> names;
    for (const fs::path &folder : folders)
        for (std::string &n : VisaMaterial(folder.string(), "*.aab"))
            if (std::find(names.begin(), names.end(), n) == names.end())
                names.push_back(std::move(n));
    return names;
}

fs::path AbsorptionDataFolder(const std::vector<fs::path> &folders, const std::string &name) {
    if (folders.empty())
        return {};
    std::error_code ec;
    for (const fs::path &folder : folders)
        if (fs::exists(folder / (name + ".aab"), ec))
            return folder;
    // A name found nowhere maps to the first folder, which ChooseUserFolders always makes the
    // program folder.
    return folders.front();
}

} // namespace aurelix
