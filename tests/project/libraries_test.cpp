/*
 * Tests the library-folder helpers. PlanLibraryDeletion derives the folder, its parent, its last
 * name and a confirmation question from a path, and refuses paths with no last name.
 * RemoveEmptyLibrary removes only an empty real folder and returns "" on success, or a message
 * otherwise. LibraryPathStorable accepts a path only if it survives conversion to Windows-1252 and
 * fits in 255 characters.
 */
#include "project/Libraries.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;
namespace fs = std::filesystem;

TEST(Libraries, PlansTheLastPartOfTheFoldersOwnPath) {
    const auto d = PlanLibraryDeletion("/proj/Gammal");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->folder, fs::path("/proj/Gammal"));
    EXPECT_EQ(d->parent, fs::path("/proj"));
    EXPECT_EQ(d->name, "Gammal");
    EXPECT_EQ(d->question, "Radera Gammal ?");
    // A long name is asked about whole; the folder is never rebuilt from a short field.
    const auto longName = PlanLibraryDeletion("/proj/EttMycketLangtNamn/");
    ASSERT_TRUE(longName);
    EXPECT_EQ(longName->folder, fs::path("/proj/EttMycketLangtNamn"));
    EXPECT_EQ(longName->name, "EttMycketLangtNamn");
    // None of these paths has a last part that names a folder, so no plan is made.
    for (const char *none : {"", "/", "//", "/proj/.."})
        EXPECT_FALSE(PlanLibraryDeletion(none)) << none;
}

TEST(Libraries, RemovesAnEmptyFolderOnly) {
    support::TempDir dir;
    const fs::path empty = dir.path / "Tom";
    const fs::path full = dir.path / "Full";
    fs::create_directories(empty);
    fs::create_directories(full / "Under");
    support::WriteBytes(full / "Hus.adi", "x");
    const fs::path file = dir.path / "fil.adi";
    support::WriteBytes(file, "x");
    // The link points to the empty folder, which the first removal deletes, so by the time it is
    // checked the link dangles.
    fs::create_directory_symlink(empty, dir.path / "Lank");

    EXPECT_EQ(RemoveEmptyLibrary(empty), "");
    EXPECT_FALSE(fs::exists(empty));

    const std::string refused = RemoveEmptyLibrary(full);
    EXPECT_NE(refused.find("inte tomt"), std::string::npos) << refused;
    EXPECT_TRUE(fs::exists(full / "Hus.adi"));
    EXPECT_TRUE(fs::exists(full / "Under"));
    EXPECT_FALSE(RemoveEmptyLibrary(file).empty());
    EXPECT_TRUE(fs::exists(file));
    // A link is refused and kept rather than removed in place of a folder.
    EXPECT_FALSE(RemoveEmptyLibrary(dir.path / "Lank").empty());
    EXPECT_TRUE(fs::is_symlink(dir.path / "Lank"));
    EXPECT_FALSE(RemoveEmptyLibrary(dir.path / "Saknas").empty());
}

TEST(Libraries, APathIsStorableOnlyWhenItReadsBackIdentically) {
    EXPECT_TRUE(LibraryPathStorable("/proj/Åsa/Hus"));
    // The limit is 255 characters; one more is refused.
    EXPECT_TRUE(LibraryPathStorable(std::string(255, 'a')));
    EXPECT_FALSE(LibraryPathStorable(std::string(256, 'a')));
    // 1 + 127 + 63 + 1 is 192 characters; ö takes two bytes in UTF-8 but one in Windows-1252.
    EXPECT_TRUE(LibraryPathStorable("/" + std::string(127, 'a') + std::string(63, 'x') + "ö"));
    EXPECT_FALSE(LibraryPathStorable("/proj/Łódź"));     // outside Windows-1252
    EXPECT_FALSE(LibraryPathStorable("/proj/\xff\xfe")); // no UTF-8
}
