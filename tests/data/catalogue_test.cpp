/*
 * Tests the fixed-layout binary records of the four catalogue kinds and the files that hold them.
 * Each text field is a length byte followed by its characters. Encoding cuts text to the field's
 * capacity, and decoding ignores reserved bytes and lengths beyond capacity. The file functions
 * accept or refuse a whole project catalogue by the version text of its first record, keep the
 * whole records of a damaged file without changing it, create missing project files empty, and
 * stamp the program version on every record they write.
 */
#include "data/CatalogueFiles.h"
#include "data/CatalogueRecords.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::ReadBytes;
using support::TempDir;
using support::WriteBytes;

// Reads the length-prefixed text at offset: the byte there gives the length, and the characters
// follow it.
std::string TextAt(const std::string &bytes, size_t offset) {
    return bytes.substr(offset + 1, static_cast<unsigned char>(bytes[offset]));
}

// Builds a terminal record with band values "0" to "7" and "-0" to "-7", so each band's field can
// be told apart by its offset.
TTerminalRecord Terminal(const std::string &version, const std::string &maker) {
    TTerminalRecord r;
    r.Version = version;
    r.Fabrikat = maker;
    r.TypStorlek = "T-" + maker;
    for (int k = 0; k < 8; ++k) {
        r.KorrDampn[k] = std::to_string(k);
        r.KorrFaktor[k] = "-" + std::to_string(k);
    }
    return r;
}

// Builds a terminal file with one record per version, with makers M0, M1 and so on.
std::string TerminalFile(const std::vector<std::string> &versions) {
    std::string bytes;
    for (size_t i = 0; i < versions.size(); ++i)
        bytes += EncodeTerminal(Terminal(versions[i], "M" + std::to_string(i)));
    return bytes;
}

} // namespace

TEST(CatalogueRecords, TerminalAndSilencerFieldsLandAtTheirOffsets) {
    TTerminalRecord t = Terminal("1,15", "Lindö");
    t.TypStorlek = "ABCDEFGHIJKLMNOPQR"; // 18 characters: the first 15 are stored
    t.KorrDampn[7] = "12,5";
    t.KorrFaktor[0] = "-3";
    const std::string b = EncodeTerminal(t);
    // The record is 150 bytes: the version at 0 (6 bytes), Fabrikat at 6 and TypStorlek at 22 (16
    // bytes each), a reserved text at 38, then eight KorrDampn fields from 54 and eight KorrFaktor
    // fields from 102, six bytes each. Band 7 of KorrDampn thus starts at 54 + 6 × 7 = 96.
    ASSERT_EQ(b.size(), 150u);
    EXPECT_EQ(TextAt(b, 0), "1,15");
    EXPECT_EQ(TextAt(b, 6), "Lind\xF6"); // Windows-1252
    EXPECT_EQ(TextAt(b, 22), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(b[38], 0); // reserved text written empty
    EXPECT_EQ(TextAt(b, 54 + 6 * 7), "12,5");
    // KorrFaktor band 0 begins where the eight KorrDampn fields end: 54 + 8 × 6 = 102.
    EXPECT_EQ(TextAt(b, 102), "-3");
    EXPECT_EQ(TextAt(b, 102 + 6 * 7), "-7");

    const TTerminalRecord back = DecodeTerminal(b);
    EXPECT_EQ(back.Fabrikat, "Lindö");
    EXPECT_EQ(back.TypStorlek, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(back.KorrDampn, t.KorrDampn);
    EXPECT_EQ(back.KorrFaktor, t.KorrFaktor);

    TSilencerRecord s;
    s.Fabrikat = "Alfa";
    s.TypStorlek = "LD 100";
    s.Dampning[3] = "17";
    std::string sb = EncodeSilencer(s);
    ASSERT_EQ(sb.size(), 150u);
    // A silencer keeps its eight Dampning fields from 54, so band 3 is at 54 + 3 × 6 = 72, and the
    // 48 bytes from 102 are written as zero.
    EXPECT_EQ(TextAt(sb, 54 + 18), "17");
    EXPECT_EQ(sb.substr(102), std::string(48, '\0'));
    // Whatever lies in the reserved bytes is not read.
    sb.replace(38, 16, std::string(16, 'x'));
    sb.replace(102, 48, std::string(48, 'y'));
    EXPECT_EQ(DecodeSilencer(sb).Dampning, s.Dampning);
    EXPECT_EQ(DecodeSilencer(sb).TypStorlek, "LD 100");
}

TEST(CatalogueRecords, DuctAndBendFieldsLandAtTheirOffsets) {
    TDuctRecord d;
    d.Sida = "1200";
    d.Isolering = "Mineralull 50"; // 13 characters: cut to 11
    for (int k = 0; k < 8; ++k) {
        d.Dampning[k] = "b" + std::to_string(k);
        d.IsolDampning[k] = "i" + std::to_string(k);
    }
    const std::string db = EncodeDuct(d);
    // The record is 314 bytes: Sida at 2 (13 bytes), Isolering at 15 (12 bytes, so 11 characters),
    // then for each band a Dampning and an IsolDampning field of six bytes each. Band 7's
    // IsolDampning is thus at 33 + 12 × 7 = 117, and the 191 bytes from 123 are zero.
    ASSERT_EQ(db.size(), 314u);
    EXPECT_EQ(TextAt(db, 2), "1200");
    EXPECT_EQ(TextAt(db, 15), "Mineralull ");
    EXPECT_EQ(TextAt(db, 27), "b0");
    EXPECT_EQ(TextAt(db, 33), "i0");
    // b1 at 39 shows the two lists are interleaved band by band, not stored one after the other.
    EXPECT_EQ(TextAt(db, 39), "b1");
    EXPECT_EQ(TextAt(db, 117), "i7");
    EXPECT_EQ(db.substr(123), std::string(191, '\0'));

    TBendRecord e;
    e.FrittMatt = "400";
    e.BojTyp = "Cirk";
    for (int k = 0; k < 8; ++k) {
        e.Dampning[k] = "d" + std::to_string(k);
        e.IngIsol[k] = "n" + std::to_string(k);
        e.UtgIsol[k] = "u" + std::to_string(k);
    }
    std::string eb = EncodeBend(e);
    // The record is 356 bytes: FrittMatt at 2, BojTyp at 15, then for each band three six-byte
    // fields (Dampning, IngIsol and UtgIsol), an 18-byte stride. Band 7's UtgIsol is thus at 33 +
    // 18 × 7 = 159.
    ASSERT_EQ(eb.size(), 356u);
    EXPECT_EQ(TextAt(eb, 2), "400");
    EXPECT_EQ(TextAt(eb, 15), "Cirk");
    EXPECT_EQ(TextAt(eb, 21), "d0");
    EXPECT_EQ(TextAt(eb, 27), "n0");
    EXPECT_EQ(TextAt(eb, 33), "u0");
    EXPECT_EQ(TextAt(eb, 21 + 18 * 7), "d7");
    EXPECT_EQ(TextAt(eb, 33 + 18 * 7), "u7");
    // Overwriting the first two bytes and the 191 bytes from 165 leaves the decoded fields
    // unchanged, so decoding reads neither range.
    eb.replace(0, 2, "zz");
    eb.replace(165, 191, std::string(191, 'z'));
    const TBendRecord back = DecodeBend(eb);
    EXPECT_EQ(back.FrittMatt, "400");
    EXPECT_EQ(back.UtgIsol, e.UtgIsol);
}

TEST(CatalogueRecords, LengthByteBeyondTheFieldIsCutToItsCapacity) {
    std::string b = EncodeSilencer({});
    // A length byte of 200 cannot fit the 15-character Fabrikat, so decoding takes 15 characters
    // instead of reading into the next field.
    b[6] = static_cast<char>(200); // damaged length byte of Fabrikat (string[15])
    b.replace(7, 15, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(DecodeSilencer(b).Fabrikat, "ABCDEFGHIJKLMNO");
}

TEST(CatalogueFiles, VersionOfRecordZeroDecides) {
    TempDir dir;
    const std::string project = dir / "Hus";
    // The first record's version text decides for the whole file and is read with either
    // separator; a refused file yields no records.
    struct Case {
        std::vector<std::string> versions;
        CatalogueStatus status;
        size_t records;
    } cases[] = {
        {{"1,05", "1,15"}, CatalogueStatus::Ok, 2},
        {{"1,99"}, CatalogueStatus::Ok, 1},
        {{"1.15"}, CatalogueStatus::Ok, 1}, // a point from the other kind of machine
        {{"1,15", "1,15", "1,15", "9,9"}, CatalogueStatus::Ok, 4}, // later versions not judged
        {{"2,0", "1,15"}, CatalogueStatus::Refused, 0},
        {{"0,9"}, CatalogueStatus::Refused, 0},
        {{"abc"}, CatalogueStatus::Refused, 0},
        {{""}, CatalogueStatus::Refused, 0},
    };
    // Each case rewrites Hus.am1 and reads it under both NumberFormats, which must give the same
    // outcome.
    for (const auto &c : cases) {
        WriteBytes(project + ".am1", TerminalFile(c.versions));
        for (auto fmt : {NumberFormat::comma(), NumberFormat::point()}) {
            const auto read = ReadTerminalCatalogue(project, fmt);
            EXPECT_EQ(read.status, c.status) << c.versions[0];
            EXPECT_EQ(read.records.size(), c.records) << c.versions[0];
        }
    }
}

TEST(CatalogueFiles, RefusalMessagesNameTheStoredVersion) {
    TempDir dir;
    const std::string project = dir / "Hus";
    // The refusal message quotes the stored version text as written, together with the program's
    // version, 1,15.
    WriteBytes(project + ".am1", TerminalFile({"2,0"}));
    EXPECT_EQ(ReadTerminalCatalogue(project, NumberFormat::comma()).message,
              "Dondata är från version 2,0\nProgrammet är version 1,15\nKan ej läsa dondata");
    TSilencerRecord s;
    s.Version = "2,5";
    WriteBytes(project + ".am2", EncodeSilencer(s));
    EXPECT_EQ(ReadSilencerCatalogue(project, NumberFormat::comma()).message,
              "Ljuddämpardata är från version 2,5\nProgrammet är version 1,15\n"
              "Kan ej läsa ljuddämpardata");
    // An empty file is Empty, not Damaged, and comes with no message.
    WriteBytes(project + ".am2", "");
    const auto empty = ReadSilencerCatalogue(project, NumberFormat::comma());
    EXPECT_EQ(empty.status, CatalogueStatus::Empty);
    EXPECT_TRUE(empty.message.empty());
}

TEST(CatalogueFiles, DamagedFileGivesItsWholeRecordsAndIsLeftAlone) {
    TempDir dir;
    const std::string project = dir / "Hus";
    // Two whole records plus four stray bytes.
    const std::string bytes = TerminalFile({"1,15", "1,15"}) + "tail";
    WriteBytes(project + ".am1", bytes);
    const auto read = ReadTerminalCatalogue(project, NumberFormat::comma());
    EXPECT_EQ(read.status, CatalogueStatus::Damaged);
    EXPECT_EQ(read.records.size(), 2u);
    EXPECT_NE(read.message.find("skadad"), std::string::npos);
    // The damaged file is neither repaired nor rewritten.
    EXPECT_EQ(ReadBytes(project + ".am1"), bytes);

    // A file shorter than one record is Damaged and gives no records.
    WriteBytes(project + ".am1", "short");
    const auto tiny = ReadTerminalCatalogue(project, NumberFormat::comma());
    EXPECT_EQ(tiny.status, CatalogueStatus::Damaged);
    EXPECT_TRUE(tiny.records.empty());

    // Read-only catalogues: the whole records are used the same way.
    TDuctRecord d;
    d.Sida = "100";
    // A 314-byte duct record followed by 100 stray bytes; the folder's catalogue still counts as
    // usable with its one whole record.
    WriteBytes(dir / "Kanaler.am3", EncodeDuct(d) + std::string(100, 'x'));
    const auto ducts = ReadDuctCatalogue(dir.path.string());
    EXPECT_TRUE(ducts.usable());
    ASSERT_EQ(ducts.records.size(), 1u);
    EXPECT_EQ(ducts.records[0].Sida, "100");
}

TEST(CatalogueFiles, PrepareCreatesMissingFilesEmptyAndKeepsExistingOnes) {
    TempDir dir;
    const std::string project = dir / "Hus";
    WriteBytes(project + ".am1", TerminalFile({"1,15"}));
    // The existing .am1 keeps its 150 bytes, one record, and the missing .am2 is created empty.
    EXPECT_TRUE(PrepareProjectCatalogues(project).ok);
    EXPECT_EQ(fs::file_size(project + ".am1"), 150u);
    ASSERT_TRUE(fs::exists(project + ".am2"));
    EXPECT_EQ(fs::file_size(project + ".am2"), 0u);
    // An empty project path still reports success.
    EXPECT_TRUE(PrepareProjectCatalogues("").ok);
}

TEST(CatalogueFiles, WritesStampTheProgramVersionAndReadBack) {
    TempDir dir;
    const std::string project = dir / "Hus";
    // Record 0 carries version 2,0 and record 1 has none. Reading succeeds, so the write replaced
    // both with the program's version, 1,15.
    std::vector<TTerminalRecord> records = {Terminal("2,0", "A"), Terminal("", "B")};
    ASSERT_TRUE(WriteTerminalCatalogue(project, records).ok);
    const auto read = ReadTerminalCatalogue(project, NumberFormat::comma());
    ASSERT_EQ(read.status, CatalogueStatus::Ok);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[1].Version, "1,15");
    EXPECT_EQ(read.records[1].Fabrikat, "B");
    EXPECT_EQ(read.records[1].KorrFaktor, records[1].KorrFaktor);

    // Appending needs an existing .am2; after writing one record and appending one, the file holds
    // two 150-byte records.
    EXPECT_FALSE(AppendSilencerRecord(project, TSilencerRecord{}).ok); // no .am2 yet
    ASSERT_TRUE(WriteSilencerCatalogue(project, {TSilencerRecord{}}).ok);
    ASSERT_TRUE(AppendSilencerRecord(project, TSilencerRecord{}).ok);
    EXPECT_EQ(fs::file_size(project + ".am2"), 300u);
    // No project open: nothing is written.
    EXPECT_TRUE(WriteSilencerCatalogue("", {TSilencerRecord{}}).ok);
    // No temporary files are left behind.
    size_t files = 0;
    for ([[maybe_unused]] const auto &e : fs::directory_iterator(dir.path))
        ++files;
    // The two files are Hus.am1 and Hus.am2.
    EXPECT_EQ(files, 2u);
}

TEST(CatalogueFiles, MissingDuctAndBendCataloguesNameTheProgramFolder) {
    TempDir dir;
    const std::string folder = dir.path.string();
    const auto ducts = ReadDuctCatalogue(folder);
    EXPECT_EQ(ducts.status, CatalogueStatus::Missing);
    // The messages spell the file names in lower case, kanaler.am3 and kanalböj.am4, under the
    // given folder.
    EXPECT_EQ(ducts.message, "Datafil\n" + folder + "/kanaler.am3\nsaknas");
    const auto bends = ReadBendCatalogue(folder);
    EXPECT_EQ(bends.status, CatalogueStatus::Missing);
    EXPECT_EQ(bends.message, "Datafil\n" + folder + "/kanalböj.am4\nsaknas");
    // Once Kanaler.am3 exists but is empty, the read finds it and reports Empty instead of
    // Missing.
    WriteBytes(dir / "Kanaler.am3", "");
    EXPECT_EQ(ReadDuctCatalogue(folder).status, CatalogueStatus::Empty);
}
