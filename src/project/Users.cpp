// The user list's start-up and last-library commands, their messages through Prompts.

#include "project/Users.h"

#include "data/UserList.h"

namespace aurelix {

namespace {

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
    if (userName.empty() || projectPath.empty())
        return;
    Show(UserList(programFolder).SurnavelUpDate(userName, projectPath.string()), prompts);
}

} // namespace aurelix
