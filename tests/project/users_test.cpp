/*
 * Tests the user list kept in a directory. LoadUsers creates the list when it is missing and
 * returns the names, SurnavelUpDate records the library folder of the open project for one user,
 * AddUser appends a user, and UserLibrary reads one user's library back. The file is a run of
 * EncodeUser records, so the tests compare whole file contents byte for byte. A local Prompts
 * records everything shown and answers every question with no.
 */
#include "project/Users.h"

#include "data/UserList.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace aurelix;

namespace {

using support::ReadBytes;
using support::TempDir;
using support::WriteBytes;

// Records what would be shown.
struct RecordingPrompts : Prompts {
    // Beeps are counted apart from texts so a test can check both a refusal's message and its
    // beep.
    int beeps = 0;
    std::vector<std::string> shown;
    void beep() override { ++beeps; }
    void information(const std::string &text) override { shown.push_back(text); }
    void error(const std::string &text) override { shown.push_back(text); }
    // Every question is recorded and answered no.
    bool askYesNo(const std::string &text) override {
        shown.push_back(text);
        return false;
    }
};

// Joins one encoded record per user in the given order, the same layout the list file is compared
// against.
std::string Users(std::initializer_list<TUserRecord> users) {
    std::string bytes;
    for (const TUserRecord &u : users)
        bytes += EncodeUser(u);
    return bytes;
}

} // namespace

TEST(Users, StartUpCreatesTheListAndReadsItQuietly) {
    TempDir dir;
    RecordingPrompts prompts;
    EXPECT_TRUE(LoadUsers(dir.str(), prompts).empty());
    // A missing list is created as a single zero-filled record, which loads as no users.
    EXPECT_EQ(ReadBytes(dir / UserListName), std::string(UserRecordSize, '\0'));

    WriteBytes(dir / UserListName, Users({{"Anna", ""}, {"Bo", "/p"}}));
    EXPECT_EQ(LoadUsers(dir.str(), prompts), (std::vector<std::string>{"Anna", "Bo"}));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(prompts.beeps, 0);
}

TEST(Users, LastLibraryIsRecordedForTheExactNameOnly) {
    TempDir dir;
    RecordingPrompts prompts;
    WriteBytes(dir / UserListName, Users({{"anna", "/gammal"}, {"Anna", "/gammal"}}));
    // The project path /proj/Hus/Hus stores its parent folder /proj/Hus, and only the record named
    // exactly Anna changes; anna keeps /gammal.
    SurnavelUpDate(dir.str(), "Anna", std::filesystem::path("/proj/Hus/Hus"), prompts);
    EXPECT_EQ(ReadBytes(dir / UserListName), Users({{"anna", "/gammal"}, {"Anna", "/proj/Hus"}}));

    // No user in the box, or no project open: nothing is written.
    const std::string before = ReadBytes(dir / UserListName);
    SurnavelUpDate(dir.str(), "", std::filesystem::path("/annan/Fil"), prompts);
    // An empty path stands for no open project.
    SurnavelUpDate(dir.str(), "anna", std::filesystem::path(), prompts);
    EXPECT_EQ(ReadBytes(dir / UserListName), before);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(Users, ADamagedListIsReportedAndLeftAsItIs) {
    TempDir dir;
    RecordingPrompts prompts;
    // The three extra bytes leave a partial record after the whole one; the whole record still
    // loads as Anna.
    const std::string damaged = Users({{"Anna", "/a"}}) + "xyz";
    WriteBytes(dir / UserListName, damaged);
    EXPECT_EQ(LoadUsers(dir.str(), prompts), (std::vector<std::string>{"Anna"}));
    SurnavelUpDate(dir.str(), "Anna", std::filesystem::path("/b/Hus"), prompts);
    EXPECT_EQ(ReadBytes(dir / UserListName), damaged);
    ASSERT_EQ(prompts.shown.size(), 2u);
    // Loading and updating both show the same message, which names the list file, and the update
    // writes nothing.
    EXPECT_EQ(prompts.shown[0], prompts.shown[1]);
    EXPECT_NE(prompts.shown[0].find(UserListName), std::string::npos);
}

TEST(Users, NewUsersCompareATillZWithoutCaseOnly) {
    TempDir dir;
    RecordingPrompts prompts;
    WriteBytes(dir / UserListName, Users({{"åsa", ""}, {"anna", "/a"}}));
    // Åsa is added beside åsa because only A–Z compare without case, while ANNA matches anna and
    // is refused.
    EXPECT_EQ(AddUser(dir.str(), "Åsa", std::filesystem::path("/proj/Hus/Hus"), prompts),
              std::optional<std::string>("Åsa"));
    EXPECT_FALSE(AddUser(dir.str(), "ANNA", std::filesystem::path(), prompts));
    EXPECT_FALSE(AddUser(dir.str(), "", std::filesystem::path(), prompts));
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"Användare med detta namn finns redan",
                                                       "Skriv in användarnamn först"}));
    // One beep for each refusal: the duplicate and the empty name.
    EXPECT_EQ(prompts.beeps, 2);
    EXPECT_EQ(ReadBytes(dir / UserListName),
              Users({{"åsa", ""}, {"anna", "/a"}, {"Åsa", "/proj/Hus"}}));
    EXPECT_EQ(UserLibrary(dir.str(), "Åsa"), std::optional<std::string>("/proj/Hus"));
    // åsa's library is empty, so no value comes back.
    EXPECT_FALSE(UserLibrary(dir.str(), "åsa")); // no library
}

TEST(Users, ALibraryTheListCannotHoldExactlyIsNotRecorded) {
    TempDir dir;
    RecordingPrompts prompts;
    WriteBytes(dir / UserListName, Users({{"Bo", "/gammal"}}));
    // A 261-character folder name, and then a folder with non-ASCII letters, must both leave Bo's
    // record unchanged.
    const std::string tooLong = "/" + std::string(260, 'p');
    SurnavelUpDate(dir.str(), "Bo", std::filesystem::path(tooLong + "/Hus"), prompts);
    SurnavelUpDate(dir.str(), "Bo", std::filesystem::path("/proj/Łódź/Hus"), prompts);
    EXPECT_EQ(ReadBytes(dir / UserListName), Users({{"Bo", "/gammal"}}));
    // A new user then starts without a library rather than with a wrong one.
    EXPECT_EQ(AddUser(dir.str(), "Cy", std::filesystem::path("/proj/Łódź/Hus"), prompts),
              std::optional<std::string>("Cy"));
    // Cy is written with an empty library and no prompt is shown.
    EXPECT_EQ(ReadBytes(dir / UserListName), Users({{"Bo", "/gammal"}, {"Cy", ""}}));
    EXPECT_TRUE(prompts.shown.empty());
}
