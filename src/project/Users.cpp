// The user list's start-up and last-library commands, their messages through Prompts.

#include "project/Users.h"

#include "data/Cp1252.h"
#include "data/UserList.h"
#include "project/Libraries.h"
#include "project/ProjectFiles.h"

#include <algorithm>

namespace aurelix {

namespace {

// Shows nothing for an empty message; a beep comes first only when the result asks for one, and
// every message goes out as information.
void Show(const UserListResult &result, Prompts &prompts) {
    if (result.message.empty())
        return;
    if (result.beep)
        prompts.beep();
    prompts.information(result.message);
}

} // namespace

std::vector<std::string> LoadUsers(const std::string &programFolder, Prompts &prompts) {
    UserListResult result;
    std::vector<std::string> names = UserList(programFolder).StartUpLoad(&result);
    Show(result, prompts);
    return names;
}

void SurnavelUpDate(const std::string &programFolder, const std::string &userName,
                    const std::filesystem::path &projectPath, Prompts &prompts) {
    // Without a user or an open project, the user list is neither read nor written.
    if (userName.empty() || projectPath.empty())
        return;
    // A folder the list cannot hold exactly is skipped silently, so the user's previous library
    // stays.
    if (!LibraryPathStorable(ProjectFolderOf(projectPath)))
        return;
    Show(UserList(programFolder).SurnavelUpDate(userName, projectPath.string()), prompts);
}

std::optional<std::string> AddUser(const std::string &programFolder, const std::string &userName,
                                   const std::filesystem::path &projectPath, Prompts &prompts) {
    // An unstorable folder goes in as an empty string, so the user is still added, only without a
    // library.
    const bool storable = !projectPath.empty() && LibraryPathStorable(ProjectFolderOf(projectPath));
    const UserListResult result =
        UserList(programFolder).AddUser(userName, storable ? projectPath.string() : std::string());
    Show(result, prompts);
    if (!result.ok)
        return std::nullopt;
    // Rebuilds the name the way the list stores it: converted to Windows-1252, cut to
    // UserNameCapacity bytes and converted back, so a longer name comes back shortened.
    std::string stored = Utf8ToCp1252(userName);
    stored.resize(std::min<size_t>(stored.size(), UserNameCapacity));
    return Cp1252ToUtf8(stored);
}

std::optional<std::string> UserLibrary(const std::string &programFolder,
                                       const std::string &userName) {
    return UserList(programFolder).LibraryOf(userName);
}

void ShowLastLibrary(const std::string &programFolder, const std::string &userName,
                     Prompts &prompts) {
    if (const auto message = UserList(programFolder).LastLibraryMessage(userName))
        prompts.information(*message);
}

} // namespace aurelix
