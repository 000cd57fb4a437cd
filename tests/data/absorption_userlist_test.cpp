/*
 * Tests two files made of fixed-size binary records. The absorption catalogues (.aab) have
 * 310-byte records that HamtaAbsoptionsData loads into a TextGrid, and VisaMaterial lists them.
 * The user list Custom.aoi has 277-byte records that UserList reads and updates. The tests fix the
 * absorption record layout and show that a file is refused when its first record has another
 * version, while later records' versions are not checked. They also cover how headings and
 * trailing partial records are treated, and show that a damaged user list is read but never
 * changed.
 */
#include "data/AbsorptionData.h"
#include "data/UserList.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::ReadBytes;
using support::TempDir;
using support::WriteBytes;

// Builds one record; an empty value leaves every coefficient unset, which the loader treats as a
// heading row without a running number.
TAbsorptionRecord Entry(const std::string &name, const std::string &value, int16_t version = 1) {
    TAbsorptionRecord r;
    r.Version = version;
    r.Name = name;
    if (!value.empty())
        r.Coefficients.fill(value);
    return r;
}

// Puts the encoded records one after another with nothing between them, as the file stores them.
std::string AbsorptionFile(const std::vector<TAbsorptionRecord> &records) {
    std::string bytes;
    for (const auto &r : records)
        bytes += EncodeAbsorption(r);
    return bytes;
}

} // namespace

TEST(AbsorptionData, LayoutVersionAndNameOffsets) {
    TAbsorptionRecord r = Entry("Betong, målad", "0,02", 0x0201);
    r.Coefficients[5] = "0,95";
    const std::string b = EncodeAbsorption(r);
    // The record is 310 bytes: a two-byte version, the length-prefixed name, then from offset 83
    // six coefficient fields of six bytes each, each a length byte and up to five characters.
    // Coefficient 5 therefore starts its text at 84 + 5 × 6 = 114, and the bytes from 119 on stay
    // zero.
    ASSERT_EQ(b.size(), 310u);
    EXPECT_EQ(b[0], 0x01); // little-endian int16
    EXPECT_EQ(b[1], 0x02);
    EXPECT_EQ(b.substr(3, static_cast<unsigned char>(b[2])), "Betong, m\xE5lad");
    EXPECT_EQ(b.substr(84, 4), "0,02");
    EXPECT_EQ(b.substr(114, 4), "0,95");
    EXPECT_EQ(b.substr(119), std::string(191, '\0'));
    EXPECT_EQ(DecodeAbsorption(b).Version, 0x0201);
}

TEST(AbsorptionData, LoadGivesRunningNumbersForEntriesOnly) {
    TempDir dir;
    // Five whole records plus a trailing fragment that is ignored. Tak carries version 7, yet the
    // file loads because only the first record's version is judged.
    WriteBytes(dir / "Standard.aab",
               AbsorptionFile({Entry("Golv", ""), Entry("Betong", "0,01"), Entry("Parkett", "0,04"),
                               Entry("Tak", "", 7), Entry("Undertak", "0,90")}) +
                   "partial record");
    // The grid starts with 30 rows and stale text at row 20, and the load must cut it to the
    // heading row plus one row per whole record.
    TextGrid grid(8, 30);
    grid.setCell(0, 0, "heading");
    grid.setCell(0, 20, "stale");
    const auto load = HamtaAbsoptionsData(dir.str(), "Standard", NumberFormat::point(), grid);
    ASSERT_EQ(load.status, AbsorptionLoadStatus::Loaded);
    ASSERT_EQ(grid.rowCount(), 6); // headings + one row per whole record
    EXPECT_EQ(grid.cell(0, 0), "heading");
    // Only entries with values get running numbers. Golv and Tak are headings and get none, so
    // Betong, Parkett and Undertak are 1, 2 and 3. Values are shown with the point separator asked
    // for.
    const char *expected[][3] = {{"Golv", "", ""},
                                 {"Betong", "1", "0.01"},
                                 {"Parkett", "2", "0.04"},
                                 {"Tak", "", ""},
                                 {"Undertak", "3", "0.90"}};
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(grid.cell(0, row), expected[row - 1][0]);
        EXPECT_EQ(grid.cell(1, row), expected[row - 1][1]);
        EXPECT_EQ(grid.cell(2, row), expected[row - 1][2]); // DecimalFormat for this machine
        // Entry fills every coefficient with the same text, so column 7 must show what column 2
        // shows.
        EXPECT_EQ(grid.cell(7, row), expected[row - 1][2]);
    }
}

TEST(AbsorptionData, MissingFileAndOtherVersionLeaveTheGridAlone) {
    TempDir dir;
    TextGrid grid(8, 3);
    grid.setCell(0, 1, "previous");
    // A missing file gives Missing and a message naming its full path.
    auto load = HamtaAbsoptionsData(dir.str(), "Saknas", NumberFormat::comma(), grid);
    EXPECT_EQ(load.status, AbsorptionLoadStatus::Missing);
    EXPECT_EQ(load.message, "Absorptionsdatafil\n" + dir / "Saknas.aab" + "\nsaknas");

    // The first record has version 2, so the file is refused even though the second record has
    // version 1.
    WriteBytes(dir / "Ny.aab", AbsorptionFile({Entry("X", "0,1", 2), Entry("Y", "0,1", 1)}));
    load = HamtaAbsoptionsData(dir.str(), "Ny", NumberFormat::comma(), grid);
    EXPECT_EQ(load.status, AbsorptionLoadStatus::WrongVersion);
    EXPECT_EQ(load.message, "Fil från programversion 2\n konvertering behövs");

    WriteBytes(dir / "Kort.aab", "abc"); // too short for a record: version 0
    load = HamtaAbsoptionsData(dir.str(), "Kort", NumberFormat::comma(), grid);
    // Fewer bytes than one record read as version 0, so the refusal names version 0.
    EXPECT_EQ(load.message, "Fil från programversion 0\n konvertering behövs");
    // After all three failed loads the grid still has its 3 rows and its old text.
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(0, 1), "previous");
}

TEST(AbsorptionData, VisaMaterialListsMatchingNamesWithoutExtension) {
    TempDir dir;
    for (const char *name : {"Standard.aab", "Akustik.aab", "Kanaler.am3", "notes.aab.txt"})
        WriteBytes(dir / name, "");
    // A folder named like a match, notes.aab.txt and other extensions must all stay out of the
    // list.
    fs::create_directory(dir / "Mapp.aab");
    // Names come back without their extension and in alphabetical order, not in the order the
    // files were written; a missing folder gives an empty list.
    EXPECT_EQ(VisaMaterial(dir.str(), "*.aab"), (std::vector<std::string>{"Akustik", "Standard"}));
    EXPECT_TRUE(VisaMaterial(dir / "saknas", "*.aab").empty());
}

TEST(UserList, FirstStartCreatesOneZeroRecord) {
    TempDir dir;
    // Each UserList works on Custom.aoi in the folder it is given.
    UserList users(dir.str());
    // The first call finds no file, creates it with one all-zero 277-byte record and returns no
    // names. The next call reads that record back as one empty name.
    EXPECT_TRUE(users.StartUpLoad().empty());
    EXPECT_EQ(ReadBytes(dir / "Custom.aoi"), std::string(277, '\0'));
    EXPECT_EQ(users.StartUpLoad(), std::vector<std::string>{""});
}

TEST(UserList, NyRefusesEmptyAndNamesEqualIgnoringTheCaseOfAToZ) {
    TempDir dir;
    UserList users(dir.str());
    users.StartUpLoad();
    ASSERT_TRUE(users.AddUser("anna", "").ok);
    // The stored library is the parent folder of the path given, so dir/Proj/Hus is kept as
    // dir/Proj.
    ASSERT_TRUE(users.AddUser("åsa", dir / "Proj/Hus").ok);

    auto r = users.AddUser("", "");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.beep);
    EXPECT_EQ(r.message, "Skriv in användarnamn först");
    // ANNA clashes with anna because names are compared ignoring the case of A to Z only.
    r = users.AddUser("ANNA", "");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.beep);
    EXPECT_EQ(r.message, "Användare med detta namn finns redan");
    EXPECT_TRUE(users.AddUser("Åsa", "").ok); // Å and å are different names
    // Names are cut to 20 characters when stored, so this one comes back as "Ett mycket långt
    // anv".
    EXPECT_TRUE(users.AddUser("Ett mycket långt användarnamn", "").ok);

    // The empty first-start record stays first, and the added users follow in the order they were
    // added.
    EXPECT_EQ(users.StartUpLoad(),
              (std::vector<std::string>{"", "anna", "åsa", "Åsa", "Ett mycket långt anv"}));
    // Five 277-byte records: the empty one and the four added.
    EXPECT_EQ(fs::file_size(dir / "Custom.aoi"), 5u * 277u);
    // A user added with no project open has no library: the dialog starts in the program folder.
    EXPECT_FALSE(users.LibraryOf("anna").has_value());
    EXPECT_EQ(users.LibraryOf("åsa"), dir / "Proj");
    // Without a library the message still comes, ending after its newline; an unknown name gives
    // no message at all.
    EXPECT_EQ(users.LastLibraryMessage("anna"), "Senast använda bibliotek är\n");
    EXPECT_FALSE(users.LastLibraryMessage("Okänd").has_value());
    EXPECT_FALSE(users.LibraryOf("Anna").has_value()); // lookups are exact
}

TEST(UserList, SurnavelUpDateRewritesOnlyTheFirstExactMatchInPlace) {
    TempDir dir;
    // Two records share the exact name Per and one differs only in case.
    TUserRecord a{"Per", "/old/a"}, b{"Per", "/old/b"}, c{"per", "/old/c"};
    std::string bytes = EncodeUser(a) + EncodeUser(b) + EncodeUser(c);
    bytes[200] = 'q'; // a byte after the first record's library text
    WriteBytes(dir / "Custom.aoi", bytes);
    UserList users(dir.str());
    // Only the first exact "Per" gets the new library, the parent of the path given, and the file
    // keeps its size.
    EXPECT_TRUE(users.SurnavelUpDate("Per", "/proj/Hus/Kontor").ok);
    const std::string after = ReadBytes(dir / "Custom.aoi");
    ASSERT_EQ(after.size(), bytes.size());
    EXPECT_EQ(DecodeUser(std::string_view(after).substr(0, 277)).Library, "/proj/Hus");
    // Byte 200 keeps its value, so the rewrite does not clear the rest of the record.
    EXPECT_EQ(after[200], 'q');
    // The second Per record and the per record stay byte for byte as before.
    EXPECT_EQ(after.substr(277), bytes.substr(277));
    EXPECT_EQ(users.LibraryOf("Per"), "/proj/Hus");
    EXPECT_EQ(users.LibraryOf("per"), "/old/c");

    // An unknown name is not an error, and the file stays exactly as it was.
    EXPECT_TRUE(users.SurnavelUpDate("Ingen", "/x/y").ok);
    EXPECT_EQ(ReadBytes(dir / "Custom.aoi"), after);
}

TEST(UserList, DamagedListIsReadButNeverWritten) {
    TempDir dir;
    // One whole record plus four stray bytes make the list damaged.
    const std::string bytes = EncodeUser({"Eva", "/a"}) + "tail";
    WriteBytes(dir / "Custom.aoi", bytes);
    UserList users(dir.str());
    UserListResult load;
    // The whole record is still read and its name returned, but the result is not ok.
    EXPECT_EQ(users.StartUpLoad(&load), std::vector<std::string>{"Eva"});
    EXPECT_FALSE(load.ok);
    // Both writing calls refuse, and the file keeps its original bytes.
    EXPECT_FALSE(users.AddUser("Ny", "").ok);
    EXPECT_FALSE(users.SurnavelUpDate("Eva", "/b/c").ok);
    EXPECT_EQ(ReadBytes(dir / "Custom.aoi"), bytes);
}
