/*
 * Tests how a project record is laid out and how a project file is read and written. A record
 * holds length-prefixed Windows-1252 texts, one-byte booleans and little-endian 32-bit integers at
 * fixed offsets. The general part ends before offset 381, where the room part begins.
 * EncodeGeneral/DecodeGeneral and EncodeRoom/DecodeRoom convert between those bytes and the data
 * structs, and projectfile reads and writes whole records by index. LoadProject takes record 0 as
 * the general part and each later record as a room. It refuses a file whose size is not whole
 * records or whose version is not 1.
 */
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::TempDir;

// Reads the text at off as a length byte followed by that many raw bytes, with no decoding, so
// tests see exactly what was stored.
std::string RawText(const RecordBytes &rec, size_t off) {
    return std::string(reinterpret_cast<const char *>(rec.data() + off + 1), rec[off]);
}

} // namespace

// Each text has a fixed capacity, and longer text is cut to it without error.
TEST(ProjectRecord, FieldsLandAtTheirOffsetsInWindows1252) {
    RecordBytes rec{};
    TRoomData room;
    room.RumsNrNamn = "Rum 12 Förråd";
    room.Hojd = "2,7";
    room.Bredd = "4,2";
    room.StandardRum = "Större samlingssal"; // 18 characters, stored as the first 15
    room.RumTypRadioGroup = 6;
    room.Filter = -1;
    room.Tilluftdon = true;
    room.KorrFaktor[7] = "-3";
    room.DampningsGrid[49][9] = "12,5";
    room.DampningsGrid[0][1] = "Böj 90°";
    EncodeRoom(room, rec);

    // Each of ö and å becomes a single byte, so the stored length is 13, the same as the character
    // count.
    EXPECT_EQ(RawText(rec, 381), "Rum 12 F\xF6rr\xE5" "d");
    EXPECT_EQ(RawText(rec, 479), "2,7"); // height before width
    EXPECT_EQ(RawText(rec, 485), "4,2");
    EXPECT_EQ(RawText(rec, 413), "St\xF6rre samlings");
    EXPECT_EQ(rec[461], 1);
    // The radio group is stored as a four-byte integer, so 6 occupies offsets 465 to 468.
    EXPECT_EQ(ReadInt32(rec.data() + 465), 6);
    EXPECT_EQ(rec[469], 0xFF); // -1 little-endian
    // Correction slots are 6 bytes apart from 665, so slot 7 starts at 665 + 42 = 707.
    EXPECT_EQ(RawText(rec, 665 + 6 * 7), "-3");
    // The damping grid is stored column by column from 713, with 1071 bytes per column and 21
    // bytes per row. Cell [49][9] is therefore at 713 + 9639 + 1029 = 11381.
    EXPECT_EQ(RawText(rec, 713 + 1071 * 9 + 21 * 49), "12,5");
    EXPECT_EQ(RawText(rec, 713 + 1071 * 1), "B\xF6j 90\xB0");
    // Ten columns of 1071 bytes end at 713 + 10710 = 11423, so everything from there to the
    // record's end is left zero.
    for (size_t i = 11423; i < ProjectRecordSize; ++i)
        ASSERT_EQ(rec[i], 0) << "column block 10 is never touched";

    TRoomData back = DecodeRoom(rec);
    EXPECT_EQ(back.StandardRum, "Större samlings");
    // Only the cut text differs, so restoring it lets one comparison prove that every other field
    // round-trips.
    back.StandardRum = room.StandardRum;
    EXPECT_EQ(back, room);
}

// Filling the record with 0xAB shows which bytes an encode leaves as they were.
TEST(ProjectRecord, GeneralPartRoundTripsAndLeavesReservedBytesAlone) {
    RecordBytes rec;
    rec.fill(0xAB);
    TGeneralData g;
    g.Version = "1";
    g.Anl1 = std::string(70, 'x'); // cut to 60
    g.Signatur = "Åsa Öberg";
    g.System = 1;
    g.FanRadioGroup = 3;
    g.Luftflow = "1,2";
    g.FlaktDataGrid = {"80", "78", "75", "72", "70", "66", "62", "58"};
    EncodeGeneral(g, rec);
    EXPECT_EQ(rec[6], 0xAB);   // reserved
    EXPECT_EQ(rec[277], 0xAB); // reserved
    // Encoding writes only the length byte and the text's characters, and leaves the unused
    // capacity as it was rather than zeroing it.
    EXPECT_EQ(rec[1 + 1], 0xAB) << "bytes after a text's length keep their content";
    EXPECT_EQ(rec[381], 0xAB) << "the room part is not touched";
    // The fan grid's eight slots are 6 bytes apart from 333, so slot 7 is at 375, and the grid
    // ends at 333 + 48 = 381, where the room part starts.
    EXPECT_EQ(RawText(rec, 333 + 6 * 7), "58");
    const TGeneralData back = DecodeGeneral(rec);
    EXPECT_EQ(back.Anl1, std::string(60, 'x'));
    EXPECT_EQ(back.Signatur, "Åsa Öberg");
    EXPECT_EQ(back.System, 1);
    EXPECT_EQ(back.FanRadioGroup, 3);
    EXPECT_EQ(back.FlaktDataGrid, g.FlaktDataGrid);
}

// Every length byte of 255 is clamped to its field's capacity, and every non-zero boolean byte
// reads as true.
TEST(ProjectRecord, DamagedBytesDecodeSafely) {
    RecordBytes rec;
    rec.fill(0xFF); // length bytes of 255, booleans of 255
    const TRoomData room = DecodeRoom(rec);
    EXPECT_TRUE(room.Tilluftdon);
    // Byte 0xFF decodes to a character that needs two bytes in UTF-8, so 15 stored bytes give a
    // 30-byte string.
    EXPECT_EQ(room.RumsNrNamn.size(), 15u * 2); // 15 characters of ÿ, two UTF-8 bytes each
    TRoomData copy = room;
    RecordBytes out{};
    EncodeRoom(copy, out);
    EXPECT_EQ(out[461], 1) << "a true stored as any non-zero byte is written back as 1";
    TRoomData unknown;
    unknown.RumsNrNamn = "Rum \u4E2D";
    EncodeRoom(unknown, out);
    // A character with no Windows-1252 byte is stored as a question mark.
    EXPECT_EQ(RawText(out, 381), "Rum ?");
}

TEST(ProjectFile, VersionRule) {
    EXPECT_EQ(ProgramMajorVersion(), 1);
    EXPECT_EQ(ParseVersion("1"), 1);
    EXPECT_EQ(ParseVersion("2"), 2);
    // Only a whole number counts as a version. A decimal such as the program's own "1,15" yields
    // no value.
    EXPECT_FALSE(ParseVersion("1,15"));
    EXPECT_FALSE(ParseVersion(""));
    EXPECT_EQ(VersionRefusalMessage(2),
              "Filen är skapad av programversion 2.x. Konvertering till denna programversion 1,15 "
              "behövs. Använd medföljande konverteringsprogram. Se manual");
}

TEST(ProjectFile, ShapeChecksAndRecordAccess) {
    TempDir dir;
    const fs::path file = dir.path / "Hus.adi";
    projectfile::CreateEmpty(file);
    // CheckShape returns a message when the shape is wrong, and an empty file with no records
    // already counts as wrong.
    EXPECT_TRUE(projectfile::CheckShape(file).has_value()) << "no records";
    EXPECT_THROW(projectfile::ReadRecord(file, 0), FileError);

    RecordBytes general{};
    TGeneralData g;
    g.Version = "1";
    EncodeGeneral(g, general);
    projectfile::WriteRecord(file, 0, general);
    RecordBytes room{};
    projectfile::WriteRecord(file, 1, room);
    EXPECT_EQ(fs::file_size(file), 2 * ProjectRecordSize);
    EXPECT_FALSE(projectfile::CheckShape(file).has_value());
    // With two records stored, index 3 would leave a gap. A write may only replace an existing
    // record or append right after the last one.
    EXPECT_THROW(projectfile::WriteRecord(file, 3, room), FileError) << "no gaps";
    EXPECT_THROW(projectfile::ReadRecord(file, 2), FileError) << "read past the end";
    // Record 0 is the general part, so two records give one room.
    EXPECT_EQ(LoadProject(file).rooms.size(), 1u);

    // One extra byte makes the size no longer a whole number of records.
    std::ofstream(file, std::ios::binary | std::ios::app) << "x";
    const auto before = fs::file_size(file);
    EXPECT_TRUE(projectfile::CheckShape(file).has_value());
    EXPECT_THROW(LoadProject(file), FileError);
    EXPECT_EQ(fs::file_size(file), before) << "nothing written to a damaged file";
}

TEST(ProjectFile, RefusesOtherVersionsAndNonNumbers) {
    TempDir dir;
    const fs::path file = dir.path / "Gammal.adi";
    // "2" is a valid number but a different version, while "x1" is not a number at all. Each case
    // is refused with its own message.
    for (const char *version : {"2", "x1"}) {
        RecordBytes rec{};
        TGeneralData g;
        g.Version = version;
        EncodeGeneral(g, rec);
        projectfile::WriteAllAtomic(file, {rec, rec});
        try {
            LoadProject(file);
            FAIL() << version;
        } catch (const FileError &e) {
            const std::string msg = e.what();
            if (std::string(version) == "2")
                EXPECT_NE(msg.find("programversion 2.x. Konvertering"), std::string::npos);
            else
                EXPECT_NE(msg.find("x1"), std::string::npos);
        }
    }
}

TEST(ProjectFile, ReplacingAFileKeepsItsModeAndLeavesOtherFilesAlone) {
    TempDir dir;
    const fs::path file = dir.path / "Hus.adi";
    RecordBytes rec{};
    TGeneralData g;
    g.Version = "1";
    EncodeGeneral(g, rec);
    projectfile::WriteAllAtomic(file, {rec, rec, rec});
    // These permissions are 0640, a mode a freshly created file would not normally get, so the
    // check below shows the mode was copied.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A file of the user's that happens to carry the name a fixed temporary name would take.
    std::ofstream(dir.path / "Hus.adi.tmp", std::ios::binary) << "the user's own notes";

    projectfile::WriteAllAtomic(file, {rec, rec});
    EXPECT_EQ(fs::file_size(file), 2 * ProjectRecordSize);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(fs::exists(dir.path / "Hus.adi.tmp"));
    // "the user's own notes" is 20 bytes, so a size of 20 shows the file was neither overwritten
    // nor removed.
    EXPECT_EQ(fs::file_size(dir.path / "Hus.adi.tmp"), 20u);

    // A target that cannot be replaced is reported with the reason, and the folder keeps no
    // half-written copy.
    const fs::path folder = dir.path / "Mapp.adi";
    fs::create_directories(folder / "inne");
    try {
        projectfile::WriteAllAtomic(folder, {rec});
        FAIL() << "a folder was replaced";
    } catch (const FileError &e) {
        // The reason must come from the actual failure. "Success" would mean an unset error number
        // was reported.
        EXPECT_EQ(std::string(e.what()).find("Success"), std::string::npos) << e.what();
    }
    size_t files = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(dir.path))
        ++files;
    // Counting the folder's entries shows that no temporary file from the failed replace was left
    // behind.
    EXPECT_EQ(files, 3u); // Hus.adi, Hus.adi.tmp, Mapp.adi
}
