/*
 * Runs the project commands rooms, calc, check, export and import in-process through Cli and
 * checks exit codes, stdout and stderr. Projects are written with WriteProject from ExampleGeneral
 * and ExampleRoom, or as records from EncodeGeneral and EncodeRoom, and read back with ReadBytes
 * or LoadProject. calc prints tagged tab-separated lines: room, then missing, message or error, or
 * in and out rows; check prints the first general or room items that are missing. Export writes
 * JSON with each record's bytes in Base64 unless --no-raw is given, and import turns it back into
 * a project file, replacing the target whole or not at all.
 */
#include "cli/Cli.h"
#include "cli/ProjectJson.h"
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include "core/Decibel.h"
#include "data/RecordIo.h"

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::ExampleGeneral;
using support::ExampleRoom;
using support::ReadBytes;
using support::TempDir;
using support::WriteBytes;
using support::WriteProject;

using cli::test::Cli;
using cli::test::Result;

// The first required row is fan level minus allowed level, 80 - 46 = 34 at 63 Hz; the last adds
// the three negative rows to it, 34 - 14 - 2 - 20 = -2.
const char *const ExampleOut =
    "LwDon\t30\n"
    "out\tLjudeffektnivå dB från fläkt \t80\t78\t75\t72\t70\t66\t62\t58\n"
    "out\tTillåten ljudeffektnivå från fläkt per don dB(A)\t46\t36\t29\t23\t20\t19\t19\t21\n"
    "out\tErforderlig dämpning dB\t34\t42\t46\t49\t50\t47\t43\t37\n"
    "out\tLjudeffektfördelning dB\t-14\t-14\t-14\t-14\t-14\t-14\t-14\t-14\n"
    "out\tLjuddämpning don dB\t-2\t-3\t-5\t-8\t-10\t-10\t-9\t-8\n"
    "out\tSumma övrig ljuddämpning dB\t-20\t-25\t-28\t-28\t-26\t-22\t-18\t-12\n"
    "out\tErforderlig dämpning dB\t-2\t0\t-1\t-1\t0\t1\t2\t3\n";

} // namespace

TEST(CliRooms, ListsRoomsInFileOrderAsUtf8) {
    TempDir dir;
    WriteProject(dir / "p.adi", ExampleGeneral(),
                 {ExampleRoom("101 Förråd"), ExampleRoom("Rum\twith tab"), TRoomData{}});
    const auto r = Cli({"rooms", dir / "p.adi"});
    EXPECT_EQ(r.rc, cli::ExitOk);
    // Rooms come out in file order, numbered from 1; a tab in a name becomes a space, and an empty
    // room still gets its number.
    EXPECT_EQ(r.out, "1\t101 Förråd\n2\tRum with tab\n3\t\n");
}

TEST(CliCalc, WorkedExampleOnBothDecimalSeparators) {
    TempDir dir;
    // The attenuation rows are whole numbers and the fan flow passes DecimalFormat, so the
    // project calculates alike on both kinds of machine.
    TRoomData room = ExampleRoom("101 Kontor");
    // A row with only a type text prints as an input line with empty bands and leaves the result
    // rows as in ExampleOut.
    room.DampningsGrid[1] = {"", "Böj", "", "", "", "", "", "", "", ""}; // a bend with no values
    WriteProject(dir / "p.adi", ExampleGeneral(), {room});
    for (const char *sep : {",", "."}) {
        SCOPED_TRACE(sep);
        const auto r = Cli({"--decimal-separator", sep, "calc", dir / "p.adi"});
        EXPECT_EQ(r.rc, cli::ExitOk);
        EXPECT_EQ(r.err, "");
        const std::string expected =
            std::string("room\t1\t101 Kontor\n"
                        "in\t101 Kontor\t\t\t\t\t\t\t\t\n"
                        "in\tRumsmått (LxBxH) xx m\t\t\t\t\t\t\t\t\n"
                        "in\tRumstyp = <Normalt> \t\t\t\t\t\t\t\t\n"
                        "in\talfa medel = ,   Sabine m2 = 14\t\t\t\t\t\t\t\t\n"
                        "in\t\t\t\t\t\t\t\t\t\n"
                        "in\tRummet har Tilluftdon\t\t\t\t\t\t\t\t\n"
                        "in\tMax ljudnivå 35 dB(A),   På avstånd 15 dm\t\t\t\t\t\t\t\t\n"
                        "in\tAntal don 2 st, Placeringskod 2\t\t\t\t\t\t\t\t\n"
                        "in\t\t\t\t\t\t\t\t\t\n"
                        "in\tDonuppgifter\t\t\t\t\t\t\t\t\n"
                        "in\tFabrikat ej angivet\t\t\t\t\t\t\t\t\n"
                        "in\tLw 30 dB(A),   flöde 50 l/s,  Pa, (- Pa)\t\t\t\t\t\t\t\t\n"
                        "in\tLjuddämpning dB\t2\t3\t5\t8\t10\t10\t9\t8\n"
                        "in\tKorrektion för annat än dB(A)\t\t\t\t\t\t\t\t\n"
                        "in\t\t\t\t\t\t\t\t\t\n"
                        "in\tÖvrigt ljuddämpande material\t\t\t\t\t\t\t\t\n"
                        "in\tLjuddämpare, LD 1\t20\t25\t28\t28\t26\t22\t18\t12\n"
                        "in\t, Böj\t\t\t\t\t\t\t\t\n") +
            ExampleOut;
        EXPECT_EQ(r.out, expected);
    }
}

TEST(CliCalc, DecimalTextsFollowTheMachineSeparator) {
    TempDir dir;
    // 12,5 + 7,5 converts only on a decimal-comma machine (the sum row takes no
    // DecimalFormat); on a decimal-point machine loading the room ends with the error.
    TRoomData room = ExampleRoom("101 Kontor");
    room.DampningsGrid[0] = {"", "A", "12,5", "25", "28", "28", "26", "22", "18", "12"};
    room.DampningsGrid[1] = {"", "B", "7,5", "", "", "", "", "", "", ""};
    WriteProject(dir / "p.adi", ExampleGeneral(), {room});

    const auto comma = Cli({"--decimal-separator", ",", "calc", dir / "p.adi", "--room", "1"});
    EXPECT_EQ(comma.rc, cli::ExitOk);
    EXPECT_NE(comma.out.find("LwDon\t30\n"), std::string::npos);
    EXPECT_NE(comma.out.find("out\tSumma övrig ljuddämpning dB\t-20\t-25\t"), std::string::npos);

    const auto point = Cli({"--decimal-separator", ".", "calc", dir / "p.adi"});
    EXPECT_EQ(point.rc, cli::ExitIncomplete);
    // rfind at position 0 tests for a prefix: the run ends with the room line and one error line
    // quoting the 12,5 it could not read.
    ASSERT_EQ(point.out.rfind("room\t1\t101 Kontor\nerror\t", 0), 0u) << point.out;
    EXPECT_NE(point.out.find("12,5"), std::string::npos);
    EXPECT_EQ(std::count(point.out.begin(), point.out.end(), '\n'), 2);
}

TEST(CliCalc, IncompleteRoomsMessagesAndConversionErrors) {
    TempDir dir;
    TGeneralData g = ExampleGeneral();
    TRoomData noQ = ExampleRoom("Q fel");
    noQ.Q = "3"; // QChange clears an invalid Q on load, so Q counts as missing
    noQ.DonFlode = "";
    TRoomData loud = ExampleRoom("Högljutt");
    loud.DonLw = "35"; // the terminals alone fill the room: no room for fan sound
    TRoomData badFlow = ExampleRoom("Flöde fel");
    // "5O" ends in a letter, so the flow cannot be converted and the room gives an error line.
    badFlow.DonFlode = "5O";
    WriteProject(dir / "p.adi", g, {noQ, loud, badFlow, ExampleRoom("OK")});

    // --all goes on past incomplete and failing rooms and prints every room; any of them makes the
    // exit code ExitIncomplete.
    const auto r = Cli({"--decimal-separator", ",", "calc", dir / "p.adi", "--all"});
    EXPECT_EQ(r.rc, cli::ExitIncomplete);
    std::istringstream lines(r.out);
    std::vector<std::string> tags;
    // Keeps only the tag lines; the in and out lines between them are dropped.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("room", 0) == 0 || line.rfind("missing", 0) == 0 ||
            line.rfind("message", 0) == 0 || line.rfind("error", 0) == 0)
            tags.push_back(line);
    ASSERT_EQ(tags.size(), 7u) << r.out;
    EXPECT_EQ(tags[0], "room\t1\tQ fel");
    EXPECT_EQ(tags[1], "missing\tQ\tDonFlode");
    EXPECT_EQ(tags[2], "room\t2\tHögljutt");
    EXPECT_EQ(tags[3], "message\tGår ej. Don med kanaler alstrar för mycket ljud");
    EXPECT_EQ(tags[4], "room\t3\tFlöde fel");
    EXPECT_EQ(tags[5].rfind("error\t", 0), 0u);
    EXPECT_EQ(tags[6], "room\t4\tOK");
    // Some room prints its required row as eight cells of ####.
    EXPECT_NE(r.out.find("out\tErforderlig dämpning dB\t####\t####\t####\t####\t####\t####\t####"
                         "\t####\n"),
              std::string::npos);
    // The missing room prints nothing but its two lines.
    EXPECT_EQ(r.out.rfind("room\t1\tQ fel\nmissing\tQ\tDonFlode\nroom\t2\t", 0), 0u);

    // General items follow the room items on the same line.
    g.LjudKanalSystem = "";
    g.FlaktDataGrid[3] = "";
    // g.adi holds only the Q-less room, so its one missing line carries both its room fields and
    // the two emptied general fields.
    WriteProject(dir / "g.adi", g, {noQ});
    const auto gen = Cli({"calc", dir / "g.adi"});
    EXPECT_EQ(gen.rc, cli::ExitIncomplete);
    EXPECT_EQ(gen.out, "room\t1\tQ fel\nmissing\tQ\tDonFlode\tLjudKanalSystem\tFlaktDataGrid\n");
}

TEST(CliCalc, RoomSelectionAndUsage) {
    TempDir dir;
    WriteProject(dir / "p.adi", ExampleGeneral(), {ExampleRoom("Ett"), ExampleRoom("Två")});
    const auto two = Cli({"--decimal-separator", ",", "calc", dir / "p.adi", "--room", "2"});
    EXPECT_EQ(two.rc, cli::ExitOk);
    EXPECT_EQ(two.out.rfind("room\t2\tTvå\n", 0), 0u);
    EXPECT_EQ(two.out.find("room\t1"), std::string::npos);

    // Each is refused before any output: room 3, 0 or x, --room without a value or together with
    // --all, no file, an unknown option, an extra argument, import without a target, and ; as the
    // separator.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"calc", dir / "p.adi", "--room", "3"},
          {"calc", dir / "p.adi", "--room", "0"},
          {"calc", dir / "p.adi", "--room", "x"},
          {"calc", dir / "p.adi", "--room"},
          {"calc", dir / "p.adi", "--all", "--room", "1"},
          {"calc"},
          {"calc", dir / "p.adi", "--bogus"},
          {"rooms"},
          {"check", dir / "p.adi", "extra"},
          {"import", dir / "p.json"},
          {"--decimal-separator", ";", "rooms", dir / "p.adi"}}) {
        const auto r = Cli(args);
        EXPECT_EQ(r.rc, cli::ExitUsage) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
}

TEST(CliCheck, GeneralFirstThenFirstIncompleteRoom) {
    TempDir dir;
    TRoomData noQ = ExampleRoom("Tre");
    noQ.Q = "";
    TRoomData noType = ExampleRoom("Fyra");
    noType.RumTypRadioGroup = -1;
    noType.Filter = 1; // dB(B) needs the correction row as well
    WriteProject(dir / "p.adi", ExampleGeneral(),
                 {ExampleRoom("Ett"), ExampleRoom("Två"), noQ, noType});
    auto r = Cli({"check", dir / "p.adi"});
    // check stops at the first incomplete room, room 3, though room 4 is incomplete too, and names
    // its missing fields.
    EXPECT_EQ(r.rc, cli::ExitIncomplete);
    EXPECT_EQ(r.out, "room\t3\tQ\n");

    WriteProject(dir / "p.adi", ExampleGeneral(), {ExampleRoom("Ett"), noType});
    r = Cli({"check", dir / "p.adi"});
    // With no room type and filter 1, both the room type and the correction row count as missing.
    EXPECT_EQ(r.out, "room\t2\tRumTypRadioGroup\tKorrFaktor\n");

    TGeneralData g = ExampleGeneral();
    g.System = -1;
    g.Luftflow = ""; // LwTot counts as missing without a flow
    WriteProject(dir / "p.adi", g, {noQ});
    // General fields are checked before any room, so the Q-less room is not reported.
    r = Cli({"check", dir / "p.adi"});
    EXPECT_EQ(r.rc, cli::ExitIncomplete);
    EXPECT_EQ(r.out, "general\tSystem\tLuftflow\tLwTot\n");

    WriteProject(dir / "p.adi", ExampleGeneral(), {ExampleRoom("Ett"), ExampleRoom("Två")});
    r = Cli({"check", dir / "p.adi"});
    EXPECT_EQ(r.rc, cli::ExitOk);
    EXPECT_EQ(r.out, "ok\n");
}

TEST(CliProjectFiles, DamagedOrRefusedFilesGiveAMessageAndExitTwo) {
    TempDir dir;
    // rec0 and rec1 are valid general and room records; the cases below cut, extend or rewrite
    // them.
    RecordBytes general{};
    TGeneralData g = ExampleGeneral();
    EncodeGeneral(g, general);
    const std::string rec0(reinterpret_cast<const char *>(general.data()), general.size());
    RecordBytes room{};
    EncodeRoom(ExampleRoom("Ett"), room);
    const std::string rec1(reinterpret_cast<const char *>(room.data()), room.size());
    // A general record with only Version changed, followed by the room record.
    auto withVersion = [&](const std::string &v) {
        TGeneralData gv = g;
        gv.Version = v;
        RecordBytes rec{};
        EncodeGeneral(gv, rec);
        return std::string(reinterpret_cast<const char *>(rec.data()), rec.size()) + rec1;
    };
    struct Case {
        const char *name;
        std::string bytes;
        const char *inMessage;
    };
    const std::vector<Case> cases = {
        {"empty", "", "inga poster"},
        {"short", rec0.substr(0, 100), "helt antal poster"},
        {"trailing", rec0 + rec1 + "xyz", "helt antal poster"},
        {"version2", withVersion("2"), "Filen är skapad av programversion 2.x. Konvertering"},
        {"versionText", withVersion("1,15"), "versionsfält"},
        {"versionEmpty", withVersion(""), "versionsfält"},
    };
    for (const auto &c : cases) {
        const std::string file = dir / (std::string(c.name) + ".adi");
        WriteBytes(file, c.bytes);
        // Every reading command, export too, must refuse with ExitUsage and leave the file's bytes
        // as they were.
        for (const char *command : {"rooms", "calc", "check", "export"}) {
            SCOPED_TRACE(std::string(c.name) + " " + command);
            const auto r = Cli({command, file});
            EXPECT_EQ(r.rc, cli::ExitUsage);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find(c.inMessage), std::string::npos) << r.err;
            EXPECT_EQ(ReadBytes(file), c.bytes) << "nothing written";
        }
    }
    // A missing file and a folder are refused with their own messages.
    const auto missing = Cli({"calc", dir / "none.adi"});
    EXPECT_EQ(missing.rc, cli::ExitUsage);
    EXPECT_NE(missing.err.find("finns inte"), std::string::npos);
    fs::create_directories(dir.path / "mapp.adi");
    const auto folder = Cli({"calc", dir / "mapp.adi"});
    EXPECT_EQ(folder.rc, cli::ExitUsage);
    EXPECT_NE(folder.err.find("är en mapp"), std::string::npos) << folder.err;

    // Record 0 alone is a project without rooms.
    WriteBytes(dir / "alone.adi", rec0);
    // A project with no rooms: rooms prints nothing and calc succeeds, but --room 1 is past the
    // end.
    EXPECT_EQ(Cli({"rooms", dir / "alone.adi"}).out, "");
    EXPECT_EQ(Cli({"calc", dir / "alone.adi"}).rc, cli::ExitOk);
    EXPECT_EQ(Cli({"calc", dir / "alone.adi", "--room", "1"}).rc, cli::ExitUsage);
}

TEST(CliExportImport, RawRoundTripIsByteIdentical) {
    TempDir dir;
    // Every byte random, then the fields written over it: reserved bytes, bytes after the
    // texts' lengths, the unused part of each record and even damaged bytes of a record
    // nobody edited must come back as they were.
    std::mt19937 rng(7);
    std::vector<RecordBytes> records(3);
    for (auto &rec : records)
        for (auto &b : rec)
            b = static_cast<uint8_t>(rng());
    TGeneralData g = ExampleGeneral();
    g.Anl1 = "Kontorshus Ålgården €";
    EncodeGeneral(g, records[0]);
    TRoomData r1 = ExampleRoom("Rum 1");
    r1.Utrymme = std::string("x\x7f") + "\xC2\x81"; // DEL and the undefined byte 0x81
    EncodeRoom(r1, records[1]);
    EncodeRoom(TRoomData{}, records[2]);
    records[2][offsets::Tilluftdon] = 2; // reads as ticked
    records[2][offsets::Utrymme] = 200;  // a length byte past the field's capacity
    projectfile::WriteAllAtomic(dir / "a.adi", records);

    const auto exp = Cli({"export", dir / "a.adi"});
    ASSERT_EQ(exp.rc, cli::ExitOk) << exp.err;
    WriteBytes(dir / "a.json", exp.out);
    const auto imp = Cli({"import", dir / "a.json", dir / "b.adi"});
    ASSERT_EQ(imp.rc, cli::ExitOk) << imp.err;
    EXPECT_EQ(imp.err, "");
    // Export without --no-raw carries each record's bytes, so import must rebuild a.adi byte for
    // byte; EXPECT_TRUE on == keeps a failure from printing both files.
    EXPECT_TRUE(ReadBytes(dir / "a.adi") == ReadBytes(dir / "b.adi"));
}

// Written room by room, the export must be the document built whole, for no rooms, one, and
// more than one block of records.
TEST(CliExport, StreamedAsTheWholeDocument) {
    TempDir dir;
    for (int rooms : {0, 1, 70}) {
        const std::string file = dir / ("p" + std::to_string(rooms) + ".adi");
        support::WriteVariedProject(file, rooms, 3, true);
        const auto records = projectfile::ReadAll(file);
        // Each project is compared with and without raw bytes against ProjectToJson of the records
        // read back, dumped by DumpReadable; EXPECT_TRUE on == keeps a failure from printing both
        // documents.
        for (bool raw : {true, false}) {
            const auto r = raw ? Cli({"export", file}) : Cli({"export", file, "--no-raw"});
            ASSERT_EQ(r.rc, cli::ExitOk) << r.err;
            EXPECT_TRUE(r.out == cli::DumpReadable(cli::ProjectToJson(records, raw)))
                << rooms << " rooms";
        }
    }
}

TEST(CliExportImport, FieldsAloneRoundTripLosslessly) {
    TempDir dir;
    TGeneralData g = ExampleGeneral();
    g.Signatur = "Åsa Öberg";
    g.Anl1 = std::string(60, 'A');
    g.Datum = "2024-03-01";
    g.RevDatum = "\"citat\" \\ /";
    g.System = 7; // out of range values are kept as stored
    g.FanRadioGroup = -1;
    g.Varvtal = "1450";
    g.Tryck = "350,5";
    TRoomData r = ExampleRoom("201 Konferens");
    r.Utrymme = "*Kontor";
    r.StandardRum = "Större samlings";
    r.Franluftdon = true;
    r.RumTypRadioGroup = 6;
    r.Filter = 2;
    r.Langd = "8,4";
    r.Hojd = "2,7";
    r.Bredd = "4.2";
    r.Absorption = "0,15";
    r.DonStrypn = "20";
    r.DonMinPa = "10";
    r.DonMaxPa = "80";
    r.DonFabrikat = "Tillverkare";
    r.DonTypStorlek = "TD-160";
    r.KorrFaktor = {"-8", "-4", "0", "+1", "0", "-3", "-9", "-15"};
    r.DampningsGrid[3] = {"", "", "", "", "", "", "", "", "", "9"}; // a lone cell, no type
    // Row 49 is the last; filling it makes the exported grid 50 rows long, as checked below.
    r.DampningsGrid[49] = {"M", "Sista raden", "1", "2", "3", "4", "5", "6", "7", "8"};
    WriteProject(dir / "a.adi", g, {r, TRoomData{}});

    // --no-raw may come before the file; without raw data there is no "raw" key, and import must
    // rebuild the fields from the named values alone.
    const auto exp = Cli({"export", "--no-raw", dir / "a.adi"});
    ASSERT_EQ(exp.rc, cli::ExitOk);
    EXPECT_EQ(exp.out.find("\"raw\""), std::string::npos);
    WriteBytes(dir / "a.json", exp.out);
    ASSERT_EQ(Cli({"import", dir / "a.json", dir / "b.adi"}).rc, cli::ExitOk);
    const ProjectContents back = LoadProject(dir / "b.adi");
    // Whole structs are compared, so every field must survive, including out-of-range indexes and
    // decimal texts in either notation.
    EXPECT_EQ(back.general, g);
    ASSERT_EQ(back.rooms.size(), 2u);
    EXPECT_EQ(back.rooms[0], r);
    EXPECT_EQ(back.rooms[1], TRoomData{});

    // The readable form: spectra and attenuation rows on one line each, empty rows left out.
    const auto doc = cli::Json::parse(exp.out);
    EXPECT_EQ(doc["rooms"][0]["DampningsGrid"].size(), 50u);
    // A room without attenuation rows exports an empty grid.
    EXPECT_EQ(doc["rooms"][1]["DampningsGrid"].size(), 0u);
    // The correction row is written on one line, items separated by a comma and a space.
    EXPECT_NE(exp.out.find("\"KorrFaktor\": [\"-8\", \"-4\", \"0\", \"+1\", \"0\", \"-3\", "
                           "\"-9\", \"-15\"]"),
              std::string::npos);
}

TEST(CliImport, CompactJsonFillsTheRestAndWarnsAboutCutTexts) {
    TempDir dir;
    WriteBytes(dir / "p.json", R"({"general": {"System": 1},
        "rooms": [{"RumsNrNamn": "Korridor med ett långt namn", "Q": "2",
                   "DampningsGrid": [["", "Böj"], ["F", "Ljuddämpare", "5"]]}]})");
    // Fields the document leaves out take defaults, such as Version "1" and -1 for the radio
    // groups; grid rows shorter than ten cells are filled with empty texts.
    const auto r = Cli({"import", dir / "p.json", dir / "p.adi"});
    EXPECT_EQ(r.rc, cli::ExitOk);
    // A text longer than its field is cut, here to its first 15 characters, with a warning on
    // stderr, yet the import succeeds.
    EXPECT_NE(r.err.find("Varning: rooms[0] (rum 1).RumsNrNamn: \"Korridor med ett långt "
                         "namn\" lagras som \"Korridor med et\""),
              std::string::npos)
        << r.err;
    // One general record and one room record.
    EXPECT_EQ(fs::file_size(dir / "p.adi"), 2 * ProjectRecordSize);
    const ProjectContents p = LoadProject(dir / "p.adi");
    EXPECT_EQ(p.general.Version, "1");
    EXPECT_EQ(p.general.System, 1);
    EXPECT_EQ(p.general.FanRadioGroup, -1);
    EXPECT_EQ(p.rooms[0].RumTypRadioGroup, -1);
    EXPECT_EQ(p.rooms[0].DampningsGrid[0][1], "Böj");
    EXPECT_EQ(p.rooms[0].DampningsGrid[1][2], "5");
    EXPECT_EQ(p.rooms[0].DampningsGrid[1][3], "");
}

TEST(CliImport, BadDocumentsWriteNothing) {
    TempDir dir;
    const std::string out = dir / "out.adi";
    WriteBytes(out, "keep me");
    const std::string raw12 = "AAAAAAAAAAAA"; // 9 bytes, not a record
    std::string rows51 = "[]";
    // rows51 becomes 51 empty rows, one more than a room holds.
    for (int i = 1; i < 51; ++i)
        rows51 += ",[]";
    // Each document breaks one rule: a malformed document or the wrong top-level type, no general,
    // unknown names, a number where a text belongs or the reverse, and an index past 32 bits or
    // beyond a double. Others have seven bands, rooms as an object, a number for a bool, too many
    // rows or cells, or raw data of the wrong size or not Base64.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "{\"general\": "},
        {"array", "[1, 2]"},
        {"no general", R"({"rooms": []})"},
        {"unknown top field", R"({"general": {}, "rum": []})"},
        {"unknown field", R"({"general": {"Signature": "x"}})"},
        {"number text", R"({"general": {"Luftflow": 1.2}})"},
        {"text index", R"({"general": {"System": "0"}})"},
        {"index range", R"({"general": {"System": 4294967296}})"},
        {"beyond a double", R"({"general": {"System": 1e400}})"},
        {"beyond a double in a room", R"({"general": {}, "rooms": [{"Filter": -1e999}]})"},
        {"seven bands", R"({"general": {"FlaktDataGrid": ["1","2","3","4","5","6","7"]}})"},
        {"rooms object", R"({"general": {}, "rooms": {}})"},
        {"bool as number", R"({"general": {}, "rooms": [{"Tilluftdon": 1}]})"},
        {"51 rows", R"({"general": {}, "rooms": [{"DampningsGrid": [)" + rows51 + "]}]}"},
        {"11 cells",
         R"({"general": {}, "rooms": [{"DampningsGrid": [["","","","","","","","","","",""]]}]})"},
        {"raw size", R"({"general": {"raw": ")" + raw12 + R"("}})"},
        {"raw text", R"({"general": {"raw": "not base64!"}})"},
    };
    for (const auto &[name, json] : cases) {
        SCOPED_TRACE(name);
        WriteBytes(dir / "in.json", json);
        const auto r = Cli({"import", dir / "in.json", out});
        EXPECT_EQ(r.rc, cli::ExitUsage);
        EXPECT_NE(r.err, "");
        // The target keeps its old bytes after every refused import.
        EXPECT_EQ(ReadBytes(out), "keep me");
    }
    const auto missing = Cli({"import", dir / "none.json", out});
    EXPECT_EQ(missing.rc, cli::ExitUsage);
    // A missing input reports the system text for ENOENT; a folder as input is named a folder.
    EXPECT_NE(missing.err.find(std::strerror(ENOENT)), std::string::npos) << missing.err;
    EXPECT_EQ(ReadBytes(out), "keep me");
    const auto folder = Cli({"import", dir.str(), out});
    EXPECT_EQ(folder.rc, cli::ExitUsage);
    EXPECT_NE(folder.err.find("mapp"), std::string::npos) << folder.err;
    EXPECT_EQ(ReadBytes(out), "keep me");
}

TEST(CliImport, TheTargetIsReplacedWholeOrNotAtAll) {
    TempDir dir;
    const std::string json = dir / "in.json";
    WriteBytes(json, R"({"general": {"Version": "1"}, "rooms": [{"RumsNrNamn": "Ett"}]})");
    WriteProject(dir / "old.adi", ExampleGeneral(), {ExampleRoom("Gammal")});
    const std::string old = ReadBytes(dir / "old.adi");

    // Read-only: refused, also for root.
    fs::copy_file(dir / "old.adi", dir / "ro.adi");
    fs::permissions(dir / "ro.adi", fs::perms::owner_read);
    auto r = Cli({"import", json, dir / "ro.adi"});
    EXPECT_EQ(r.rc, cli::ExitUsage);
    EXPECT_NE(r.err.find("skrivskyddad"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(dir / "ro.adi"), old);

    // A failing write or flush: the old file stays whole and the reason is given.
    for (const IoStep step : {IoStep::Write, IoStep::Fsync}) {
        fs::copy_file(dir / "old.adi", dir / "full.adi", fs::copy_options::overwrite_existing);
        // The hook returns ENOSPC at the chosen step and 0 otherwise; it is cleared right after
        // the run so later file operations are not failed.
        SetIoFaultForTesting([step](IoStep s) { return s == step ? ENOSPC : 0; });
        r = Cli({"import", json, dir / "full.adi"});
        SetIoFaultForTesting(nullptr);
        EXPECT_EQ(r.rc, cli::ExitUsage);
        EXPECT_NE(r.err.find(std::strerror(ENOSPC)), std::string::npos) << r.err;
        EXPECT_EQ(ReadBytes(dir / "full.adi"), old);
    }

    // A link: the file it points to gets the project, the link stays a link.
    fs::create_directories(dir.path / "sub");
    fs::copy_file(dir / "old.adi", dir / "sub/real.adi");
    // The link target is relative to the link's folder, so the project lands in sub/real.adi.
    fs::create_symlink("sub/real.adi", dir.path / "link.adi");
    r = Cli({"import", json, dir / "link.adi"});
    ASSERT_EQ(r.rc, cli::ExitOk) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir.path / "link.adi"));
    EXPECT_EQ(support::RoomNames(dir / "sub/real.adi"), std::vector<std::string>{"Ett"});

    // What a killed import of this target left behind goes with the next one.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // The name follows the pattern of a temp file left by an import from that process: a dot, the
    // target name, the pid, 0 and .tmp.
    const std::string stale = dir / (".old.adi." + std::to_string(ended) + ".0.tmp");
    WriteBytes(stale, old.substr(0, 5000));
    ASSERT_EQ(Cli({"import", json, dir / "old.adi"}).rc, cli::ExitOk);
    // The next import of the same target removes it.
    EXPECT_FALSE(fs::exists(stale));
}

TEST(CliCalc, AnArithmeticErrorShowsItsNumberWithTheMachineSeparator) {
    for (const char sep : {',', '.'}) {
        try {
            // -2,5 has no logarithm, so PowerToLevel throws MathError; its message writes the
            // number with the separator it is given.
            PowerToLevel(-2.5L);
            FAIL() << "no error";
        } catch (const MathError &e) {
            EXPECT_EQ(e.message(NumberFormat{sep}),
                      std::string("Ogiltig logaritm av -2") + sep + "5");
        }
    }
}

// Texts copied without the library's escaping must come out as the library writes them.
TEST(CliJson, TextsAsTheLibraryWritesThem) {
    // Quotes, backslashes, control bytes, non-ASCII letters, an invalid UTF-8 byte and the empty
    // text.
    for (const std::string text : {"plain 12,5", "a\"b", "c\\d", "tab\there", "x\x7f", "\x01",
                                   "Ålgården €", "bad \xff byte", ""}) {
        const cli::Json value(text);
        // The reference is the library's compact dump with invalid bytes replaced, plus a newline;
        // as an object member, key and value must both match, with a two-space indent.
        EXPECT_EQ(cli::DumpReadable(value),
                  value.dump(-1, ' ', false, cli::Json::error_handler_t::replace) + "\n")
            << text;
        const cli::Json object = {{text, text}};
        EXPECT_EQ(cli::DumpReadable(object),
                  "{\n  " + value.dump(-1, ' ', false, cli::Json::error_handler_t::replace) + ": " +
                      value.dump(-1, ' ', false, cli::Json::error_handler_t::replace) + "\n}\n")
            << text;
    }
}

TEST(CliJson, Base64) {
    const std::string text("Aurelix\x00\xff", 9);
    // Every prefix length from 0 to 9, including the NUL and 0xFF bytes, so each remainder of n
    // modulo 3 and its padding is covered.
    for (size_t n = 0; n <= text.size(); ++n) {
        const auto *p = reinterpret_cast<const uint8_t *>(text.data());
        const std::string enc = cli::Base64Encode(p, n);
        std::vector<uint8_t> dec;
        ASSERT_TRUE(cli::Base64Decode(enc, dec)) << enc;
        EXPECT_EQ(std::string(dec.begin(), dec.end()), text.substr(0, n));
    }
    std::vector<uint8_t> dec;
    EXPECT_TRUE(cli::Base64Decode("QQ==", dec));
    // One pad is too few for a single byte, and padding in the middle or followed by more data is
    // refused.
    EXPECT_FALSE(cli::Base64Decode("QQ=", dec));
    EXPECT_FALSE(cli::Base64Decode("Q=Q=", dec));
    EXPECT_FALSE(cli::Base64Decode("QQ==QUFB", dec));
}

// The shipped example: imports without a cut text and calculates every room on both kinds
// of machine, most bands met and a few still short.
TEST(CliExample, KontorIsCompleteAndMostlyMet) {
    TempDir dir;
    const auto imp = Cli({"import", "../../examples/kontor.json", dir / "Kontor.adi"});
    ASSERT_EQ(imp.rc, cli::ExitOk) << imp.err;
    EXPECT_EQ(imp.err, "");
    EXPECT_EQ(Cli({"check", dir / "Kontor.adi"}).out, "ok\n");
    std::string first;
    for (const char *sep : {",", "."}) {
        const auto r = Cli({"--decimal-separator", sep, "calc", dir / "Kontor.adi"});
        EXPECT_EQ(r.rc, cli::ExitOk) << r.err;
        if (first.empty())
            first = r.out;
        EXPECT_EQ(r.out, first) << "same results with either decimal separator";
    }
    int rooms = 0, bands = 0, met = 0;
    std::istringstream lines(first);
    std::string line, lastOut;
    // Counts the band cells of the last out row seen; a cell with a minus counts as met.
    auto countLast = [&] {
        std::istringstream cells(lastOut);
        std::string cell;
        std::getline(cells, cell, '\t'); // "out"
        std::getline(cells, cell, '\t'); // row text
        while (std::getline(cells, cell, '\t')) {
            ++bands;
            met += cell.find('-') != std::string::npos;
        }
    };
    while (std::getline(lines, line)) {
        // No room of the example may print a message line.
        EXPECT_EQ(line.rfind("message", 0), std::string::npos) << line;
        if (line.rfind("room\t", 0) == 0) {
            // A new room line closes the previous room, so counting starts at the second room line
            // and runs once more after the loop for the last room.
            if (rooms++)
                countLast();
        } else if (line.rfind("out\t", 0) == 0) {
            lastOut = line;
        }
    }
    countLast();
    EXPECT_GE(rooms, 6);
    EXPECT_LE(rooms, 10);
    EXPECT_EQ(bands, 8 * rooms);
    // More than three quarters of all bands are met, but not all.
    EXPECT_GT(met, bands * 3 / 4);
    EXPECT_LT(met, bands);
}
