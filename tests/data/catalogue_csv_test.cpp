/*
 * Tests the conversion between readable CSV text and the binary catalogue files.
 * BuildCatalogueFromCsv writes a catalogue of a given CatalogueKind from CSV, DumpCatalogueCsv
 * turns a catalogue back into CSV, and the Read functions read what was built. Shipped sources
 * must rebuild and dump back to the same bytes. Bad input must be refused with a message naming
 * the CSV line, and the output file must stay untouched. Kinds are found from a name or from a
 * file's extension.
 */
#include "data/CatalogueCsv.h"
#include "data/CatalogueFiles.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::ReadBytes;
using support::TempDir;
using support::WriteBytes;

// The readable sources of the shipped catalogues.
std::string Source(const std::string &name) {
    // AURELIX_CATALOGUE_CSV_DIR is a macro naming the folder of the CSV sources; an unreadable
    // file yields an empty string, which the test rejects.
    return ReadBytes((fs::path(AURELIX_CATALOGUE_CSV_DIR) / name).string());
}

// Returns eight ";v" fields, one for each band column of a CSV row.
std::string Bands(const std::string &v) {
    std::string s;
    for (int k = 0; k < 8; ++k)
        s += ";" + v;
    return s;
}

} // namespace

TEST(CatalogueCsv, ShippedSourcesBuildAndDumpBackByteForByte) {
    TempDir dir;
    // Each case gives a CSV source, the output file name and the expected record count. The dump
    // must equal the source exactly, line endings and number text included.
    struct Case {
        CatalogueKind kind;
        const char *csv, *out;
        size_t records;
    } cases[] = {{CatalogueKind::Duct, "ducts.csv", "Kanaler.am3", 33},
                 {CatalogueKind::Bend, "bends.csv", "kanalböj.am4", 22},
                 {CatalogueKind::Absorption, "absorption.csv", "Standard.aab", 46}};
    for (const auto &c : cases) {
        const std::string csv = Source(c.csv);
        ASSERT_FALSE(csv.empty()) << c.csv;
        const auto built = BuildCatalogueFromCsv(c.kind, csv, dir / c.out);
        ASSERT_TRUE(built.ok) << built.message;
        EXPECT_EQ(built.records, c.records);
        const auto dump = DumpCatalogueCsv(c.kind, dir / c.out);
        ASSERT_TRUE(dump.ok) << dump.message;
        EXPECT_EQ(dump.text, csv) << c.csv;
    }
    // ReadDuctCatalogue takes the folder and finds the Kanaler.am3 built there; record 11 shows
    // that a decimal-comma value survives the round trip.
    const auto ducts = ReadDuctCatalogue(dir.path.string());
    ASSERT_EQ(ducts.records.size(), 33u);
    EXPECT_EQ(ducts.records[11].Isolering, "50");
    EXPECT_EQ(ducts.records[11].Sida, "100");
    EXPECT_EQ(ducts.records[11].IsolDampning[4], "15,8");
}

TEST(CatalogueCsv, ProjectCataloguesKeepTheirVersionColumnWhenNeeded) {
    TempDir dir;
    // The type field LD "100" holds quotes without being quoted, and "A;B" is a quoted field
    // holding the separator. The last row has only a maker, a type and empty bands.
    const std::string plain = "maker;type;att63;att125;att250;att500;att1000;att2000;att4000;"
                              "att8000\r\nBeta;LD \"100\";1;2;3;4;5;6;7;8\r\n\"A;B\";X;;;;;;;;\r\n";
    ASSERT_TRUE(BuildCatalogueFromCsv(CatalogueKind::Silencer, plain, dir / "p.am2").ok);
    auto dump = DumpCatalogueCsv(CatalogueKind::Silencer, dir / "p.am2");
    // The dump quotes any field that holds a quote and doubles the inner quotes, so this text
    // differs from the input.
    EXPECT_EQ(dump.text, "maker;type;att63;att125;att250;att500;att1000;att2000;att4000;att8000"
                         "\r\nBeta;\"LD \"\"100\"\"\";1;2;3;4;5;6;7;8\r\n\"A;B\";X;;;;;;;;\r\n");
    // Reading the built file gives the type back with its quotes.
    EXPECT_EQ(ReadSilencerCatalogue(dir / "p", NumberFormat::comma()).records[0].TypStorlek,
              "LD \"100\"");

    // Terminal CSV has a version column: version, maker and type, then eight att and eight corr
    // columns.
    std::string versioned = "version;maker;type";
    for (const char *p : {"att", "corr"})
        for (const char *b : {"63", "125", "250", "500", "1000", "2000", "4000", "8000"})
            versioned += std::string(";") + p + b;
    versioned += "\r\n2,0;Alfa;T1" + Bands("1") + Bands("-1") + "\r\n";
    ASSERT_TRUE(BuildCatalogueFromCsv(CatalogueKind::Terminal, versioned, dir / "p.am1").ok);
    EXPECT_EQ(DumpCatalogueCsv(CatalogueKind::Terminal, dir / "p.am1").text, versioned);
    // The version column survives build and dump, but a catalogue stamped 2,0 is refused on
    // reading.
    EXPECT_EQ(ReadTerminalCatalogue(dir / "p", NumberFormat::comma()).status,
              CatalogueStatus::Refused);
}

TEST(CatalogueCsv, BadInputIsRefusedNamingTheLineAndWritesNothing) {
    TempDir dir;
    const std::string head = "lining;side_mm;base63;base125;base250;base500;base1000;base2000;"
                             "base4000;base8000;lined63;lined125;lined250;lined500;lined1000;"
                             "lined2000;lined4000;lined8000\r\n";
    // A valid 18-field duct row; the builder takes bands written as "0,5" and as "1.5".
    const std::string good = "50;100" + Bands("0,5") + Bands("1.5") + "\r\n";
    struct Case {
        std::string csv;
        std::string expected; // start of the message
    } cases[] = {
        {"", "rad 1: rubrikraden saknas"},
        {"lining;side\r\n", "rad 1: rubrikraden ska vara"},
        {head + good + "50;200;1\r\n", "rad 3: 3 fält, väntade 18"},
        {head + good + "\r\n50;200" + Bands("x") + Bands("1") + "\r\n",
         "rad 4: fältet base63 (\"x\") är inget tal"},
        {head + "50;1234567890123" + Bands("1") + Bands("1") + "\r\n",
         "rad 2: fältet side_mm (\"1234567890123\") är längre än 12 tecken"},
        {head + "50;" + Bands("1") + Bands("1") + "\r\n", "rad 2: fältet side_mm är tomt"},
        {head + "50 \xE2\x82\xAC;100" + Bands("1") + Bands("1") + "\r\n", ""}, // € exists
        {head + "50 \xE2\x88\x9E;100" + Bands("1") + Bands("1") + "\r\n",
         "rad 2: fältet lining har tecken som inte finns i Windows-1252"},
        {head + "\"50;100" + Bands("1") + "\r\n", "rad 2: citattecknet stängs aldrig"},
    };
    for (const auto &c : cases) {
        const auto out = dir / "out.am3";
        WriteBytes(out, "old");
        const auto r = BuildCatalogueFromCsv(CatalogueKind::Duct, c.csv, out);
        // An empty expectation marks input that must build: € exists in Windows-1252, while the ∞
        // case is refused.
        if (c.expected.empty()) {
            EXPECT_TRUE(r.ok) << r.message;
            continue;
        }
        EXPECT_FALSE(r.ok) << c.csv;
        EXPECT_EQ(r.message.substr(0, c.expected.size()), c.expected) << r.message;
        // Nothing is written when a line is refused.
        EXPECT_EQ(ReadBytes(out), "old");
    }
    // An absorption entry needs all six values; a heading has none.
    const std::string abs = "name;a125;a250;a500;a1000;a2000;a4000\nRubrik;;;;;;\nYta;0,1;;;;;\n";
    // These lines end in a bare newline, which the builder also accepts. Rubrik with every value
    // empty is a heading, while Yta gives only its first value.
    const auto r = BuildCatalogueFromCsv(CatalogueKind::Absorption, abs, dir / "x.aab");
    EXPECT_FALSE(r.ok);
    // The message must start with the line number and the first empty field, a250.
    EXPECT_EQ(r.message.rfind("rad 3: fältet a250 är tomt", 0), 0u) << r.message;
}

TEST(CatalogueCsv, KindsByNameAndExtension) {
    EXPECT_EQ(CatalogueKindFromName("am1"), CatalogueKind::Terminal);
    // Names match with or without the leading dot and in any letter case.
    EXPECT_EQ(CatalogueKindFromName(".AM2"), CatalogueKind::Silencer);
    EXPECT_EQ(CatalogueKindOfPath("/p/kanalböj.am4"), CatalogueKind::Bend);
    EXPECT_EQ(CatalogueKindOfPath("Standard.aab"), CatalogueKind::Absorption);
    // A path with a non-catalogue extension, or with none, gives no kind.
    EXPECT_FALSE(CatalogueKindOfPath("Hus.adi").has_value());
    EXPECT_FALSE(CatalogueKindOfPath("Kanaler").has_value());
}
