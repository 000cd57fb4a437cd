// Any bytes as the user list Custom.aoi: start-up, the lookups of the first name, adding a
// user and recording a project folder.
#include "FuzzSupport.h"

#include "data/UserList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace aurelix;
    const std::string folder = fuzz::ScratchFolder();
    fuzz::WriteFile(fuzz::ScratchFile(UserListName), data, size);
    const UserList users(folder);
    const auto names = users.StartUpLoad();
    const std::string name = names.empty() ? std::string("Anna") : names.front();
    users.LibraryOf(name);
    users.LastLibraryMessage(name);
    users.SurnavelUpDate(name, folder + "/Projekt");
    users.AddUser("Ny användare", folder + "/Projekt");
    users.StartUpLoad();
    return 0;
}
