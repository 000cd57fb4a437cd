/*
 * Tests how the program finds its data folder and where a user's own files go. ProgramFolderFor
 * looks from the program's bin folder for a catalogue beside the program. It then tries
 * share/aurelix under the parent, and otherwise falls back to the program's folder.
 * FolderIsWritable tests by writing and cleaning up. ChooseUserFolders turns the program folder,
 * whether it is writable, the user data folder and the documents folder into the list,
 * absorption-data and dialog-start folders. ListAbsorptionData and AbsorptionDataFolder search the
 * shipped folder first and then the user's.
 */
#include "project/ProgramFolders.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace aurelix {
namespace {

namespace fs = std::filesystem;
using support::TempDir;
using support::WriteBytes;

TEST(ProgramFolder, BesideTheProgramInABuildTreeElseShareAurelixOfAnInstall) {
    TempDir tmp("progfolder");
    const fs::path build = tmp.path / "build" / "bin";
    const fs::path prefix = tmp.path / "opt" / "aurelix";
    fs::create_directories(build);
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "aurelix");
    WriteBytes(build / "Kanaler.am3", "");

    // Kanaler.am3 beside the program marks the folder as the data folder, even when it is empty.
    EXPECT_EQ(ProgramFolderFor(build), build);
    // Found relative to the program, wherever the installation was moved.
    EXPECT_EQ(ProgramFolderFor(prefix / "bin"), prefix / "share" / "aurelix");
    // A portable copy: catalogues beside the program win over a share folder.
    WriteBytes(prefix / "bin" / "Kanaler.am3", "");
    EXPECT_EQ(ProgramFolderFor(prefix / "bin"), prefix / "bin");
    // Neither: the program's own folder, where the missing catalogue is reported.
    EXPECT_EQ(ProgramFolderFor(tmp.path / "bin"), tmp.path / "bin");
}

TEST(ProgramFolder, WritableIsTriedAndLeavesNothingBehind) {
    TempDir tmp("writable");
    EXPECT_TRUE(FolderIsWritable(tmp.path));
    // The test write leaves no file behind.
    EXPECT_TRUE(fs::is_empty(tmp.path));
    EXPECT_FALSE(FolderIsWritable(tmp.path / "saknas"));
    WriteBytes(tmp.path / "fil", "x");
    EXPECT_FALSE(FolderIsWritable(tmp.path / "fil"));
    // A read-only file system refuses even root.
    EXPECT_FALSE(FolderIsWritable("/proc"));
}

TEST(UserFolders, OnlyTheProgramsOwnWritableFolderTakesTheUsersFiles) {
    TempDir tmp("takes");
    const fs::path portable = tmp.path / "portabel";
    const fs::path prefix = tmp.path / "usr";
    fs::create_directories(portable);
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "aurelix");
    EXPECT_TRUE(ProgramFolderTakesUserFiles(portable, portable));
    // Installed: writable here (as root would find /usr/share/aurelix), yet not used.
    EXPECT_FALSE(ProgramFolderTakesUserFiles(prefix / "share" / "aurelix", prefix / "bin"));
    EXPECT_FALSE(ProgramFolderTakesUserFiles("/proc", "/proc"));
}

TEST(UserFolders, WritableProgramFolderKeepsEverythingThere) {
    const UserFolders f =
        ChooseUserFolders("/p", true, "/home/a/.local/share/Aurelix", "/home/a/Dokument");
    EXPECT_EQ(f.userList, fs::path("/p"));
    EXPECT_EQ(f.absorptionData, std::vector<fs::path>{"/p"});
    EXPECT_EQ(f.openDialogStart, fs::path("/p"));
}

TEST(UserFolders, ReadOnlyProgramFolderWritesToTheUserDataFolder) {
    const UserFolders f = ChooseUserFolders("/usr/share/aurelix", false,
                                            "/home/a/.local/share/Aurelix", "/home/a/Dokument");
    EXPECT_EQ(f.userList, fs::path("/home/a/.local/share/Aurelix"));
    // Shipped data is searched first and the user's folder second, and only the user's folder is
    // written.
    EXPECT_EQ(f.absorptionData,
              (std::vector<fs::path>{"/usr/share/aurelix", "/home/a/.local/share/Aurelix"}));
    EXPECT_EQ(f.openDialogStart, fs::path("/home/a/Dokument"));
    // Without a documents folder the dialog starts where it always did.
    EXPECT_EQ(ChooseUserFolders("/p", false, "/u", "").openDialogStart, fs::path("/p"));
    // Without a user data folder nothing moves.
    EXPECT_EQ(ChooseUserFolders("/p", false, "", "/d").userList, fs::path("/p"));
}

TEST(UserFolders, AbsorptionDataFromBothFoldersShippedFirst) {
    TempDir tmp("aab");
    const fs::path shipped = tmp.path / "share", own = tmp.path / "user";
    fs::create_directories(shipped);
    fs::create_directories(own);
    WriteBytes(shipped / "Standard.aab", "");
    WriteBytes(own / "Standard.aab", "");
    WriteBytes(own / "Akustikplattor.aab", "");
    WriteBytes(own / "Custom.aoi", "");
    const std::vector<fs::path> folders{shipped, own};

    // Only .aab files are listed, by stem. Each name appears once, and a name found in the shipped
    // folder stays in that folder's place.
    EXPECT_EQ(ListAbsorptionData(folders),
              (std::vector<std::string>{"Standard", "Akustikplattor"}));
    EXPECT_EQ(AbsorptionDataFolder(folders, "Standard"), shipped);
    EXPECT_EQ(AbsorptionDataFolder(folders, "Akustikplattor"), own);
    // A name found nowhere maps to the first folder.
    EXPECT_EQ(AbsorptionDataFolder(folders, "Saknas"), shipped);
}

} // namespace
} // namespace aurelix
