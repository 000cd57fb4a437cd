/*
 * Checks that the overview command and calc --json give each room the same verdict and exit code
 * as plain calc. VerdictsFromCalc, VerdictsFromOverview and VerdictsFromJson each turn one
 * command's output into a map from room number to verdict text. ExpectAgreement runs all three
 * commands on one project and compares the maps. Further tests pin overview's row layout, its
 * refusal of bad arguments and damaged files, and the fields of calc's JSON lines.
 */
#include "cli/Cli.h"

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

using namespace aurelix;

namespace {

using support::ExampleGeneral;
using support::ExampleRoom;
using support::TempDir;

using cli::test::Cli;
using cli::test::Result;

// getline drops a trailing empty field, so one is added when the line ends with the separator:
// "a\tb\t" gives three fields, and an empty line gives none.
std::vector<std::string> Split(const std::string &line, char sep = '\t') {
    std::vector<std::string> f;
    std::istringstream s(line);
    std::string x;
    while (std::getline(s, x, sep))
        f.push_back(x);
    if (!line.empty() && line.back() == sep)
        f.emplace_back();
    return f;
}

// The verdict of each room read off what `calc` prints, the way a user reads the summary:
// "missing" is incomplete, "error" an input error, "####" in the last row "Går ej";
// otherwise met when every band of the last row holds a "-", else the largest value missing.
std::map<int, std::string> VerdictsFromCalc(const std::string &out) {
    std::map<int, std::string> verdicts;
    std::map<int, std::vector<std::string>> lastRow;
    int room = 0;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        const auto f = Split(line);
        if (f[0] == "room") {
            room = std::stoi(f[1]);
            // Creates the entry with an empty verdict, so a room with no missing or error line is
            // judged later from its last out row.
            verdicts[room];
        } else if (f[0] == "missing") {
            verdicts[room] = "ofullständig";
        } else if (f[0] == "error") {
            verdicts[room] = "fel i indata";
        } else if (f[0] == "out") {
            // Each out line replaces the stored row, so only the last remains; the tag and row
            // text are skipped.
            lastRow[room] = std::vector<std::string>(f.begin() + 2, f.end());
        }
    }
    for (auto &[n, verdict] : verdicts) {
        if (!verdict.empty())
            continue;
        const auto &cells = lastRow[n];
        EXPECT_EQ(cells.size(), 8u) << "room " << n;
        bool met = true, hashes = false;
        // Starts below any band value, so the first number read replaces it.
        int worst = -1000;
        for (const auto &c : cells) {
            hashes = hashes || c == "####";
            // A band is met only when its cell holds a minus sign; a 0 is not. For the example
            // room's last row -2 0 -1 -1 0 1 2 3, the zeros leave it unmet and the largest value
            // gives "saknas 3 dB".
            met = met && c.find('-') != std::string::npos;
            if (c != "####")
                worst = std::max(worst, std::stoi(c));
        }
        // "####" anywhere outranks met and missing; those cells stay out of worst because stoi
        // cannot read them.
        verdict = hashes ? "går ej" : met ? "uppfyllt" : "saknas " + std::to_string(worst) + " dB";
    }
    return verdicts;
}

std::map<int, std::string> VerdictsFromOverview(const std::string &out) {
    std::map<int, std::string> verdicts;
    std::istringstream in(out);
    std::string line;
    // The first line must be the heading; every later line must have eight fields, number first
    // and verdict last.
    std::getline(in, line);
    EXPECT_EQ(line, "Nr\tRumsnr och rumsnamn\tMax ljudnivå\tFilter\tLw don\tSämsta band\t"
                    "Erforderlig dämpning dB\tResultat");
    while (std::getline(in, line)) {
        const auto f = Split(line);
        EXPECT_EQ(f.size(), 8u) << line;
        verdicts[std::stoi(f[0])] = f.back();
    }
    return verdicts;
}

std::map<int, std::string> VerdictsFromJson(const std::string &out) {
    std::map<int, std::string> verdicts;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // Each output line is one JSON object; a line that does not parse throws and fails the
        // test.
        const auto o = nlohmann::json::parse(line);
        verdicts[o.at("nummer").get<int>()] = o.at("bedomning").get<std::string>();
    }
    return verdicts;
}

// Overview and calc --json tell the same as calc for every room, with calc's exit code.
void ExpectAgreement(const std::string &file, size_t rooms) {
    const auto calc = Cli({"--decimal-separator", ",", "calc", file, "--all"});
    const auto overview = Cli({"--decimal-separator", ",", "overview", file});
    const auto json = Cli({"--decimal-separator", ",", "calc", file, "--all", "--json"});
    const auto expected = VerdictsFromCalc(calc.out);
    // Stops here if calc printed another number of rooms, before any map is compared.
    ASSERT_EQ(expected.size(), rooms);
    EXPECT_EQ(VerdictsFromOverview(overview.out), expected);
    EXPECT_EQ(VerdictsFromJson(json.out), expected);
    EXPECT_EQ(overview.rc, calc.rc);
    EXPECT_EQ(json.rc, calc.rc);
    // Overview writes nothing to stderr, even for rooms that fail.
    EXPECT_EQ(overview.err, "");
}

} // namespace

TEST(CliOverview, AgreesWithCalcOnTheExampleProject) {
    TempDir dir;
    // The example path is relative, so the test must run from a folder two levels below the one
    // holding examples.
    ASSERT_EQ(Cli({"import", "../../examples/kontor.json", dir / "Kontor.adi"}).rc, cli::ExitOk);
    ExpectAgreement(dir / "Kontor.adi", 9);
}

TEST(CliOverview, AgreesWithCalcOnIncompleteAndFaultyRooms) {
    TempDir dir;
    // Each room after 101 is changed to reach one verdict: an empty Q, a text where a number
    // belongs, 40 in every band of the first attenuation row, a terminal Lw of 40, and a unit in
    // cell 9 of the first row.
    TRoomData noQ = ExampleRoom("102 Utan Q");
    noQ.Q = "";
    TRoomData badText = ExampleRoom("103 Text");
    badText.KorrDampn[2] = "fem";
    TRoomData met = ExampleRoom("104 Tyst");
    for (int b = 0; b < 8; ++b)
        met.DampningsGrid[0][2 + b] = "40";
    TRoomData loud = ExampleRoom("105 Högljutt don");
    loud.DonLw = "40";
    TRoomData badSum = ExampleRoom("106 Summa");
    badSum.DampningsGrid[0][9] = "12 dB";
    support::WriteProject(dir / "p.adi", ExampleGeneral(),
                          {ExampleRoom("101 Kontor"), noQ, badText, met, loud, badSum});
    ExpectAgreement(dir / "p.adi", 6);
    // Overview runs here without --decimal-separator and must still give the same verdicts.
    const auto overview = VerdictsFromOverview(Cli({"overview", dir / "p.adi"}).out);
    const std::map<int, std::string> expected = {{1, "saknas 3 dB"},  {2, "ofullständig"},
                                                 {3, "fel i indata"}, {4, "uppfyllt"},
                                                 {5, "går ej"},       {6, "fel i indata"}};
    EXPECT_EQ(overview, expected);
}

TEST(CliOverview, PrintsTheRowOfEachRoom) {
    TempDir dir;
    // A tab in the name prints as a space, and the empty room gets only its number and verdict;
    // that incomplete room makes the exit code ExitIncomplete.
    support::WriteProject(dir / "p.adi", ExampleGeneral(),
                          {ExampleRoom("101\tKontor"), TRoomData{}});
    const auto r = Cli({"overview", dir / "p.adi"});
    EXPECT_EQ(r.rc, cli::ExitIncomplete);
    const auto lines = Split(r.out, '\n');
    ASSERT_EQ(lines.size(), 4u); // heading, two rooms, the final empty piece
    EXPECT_EQ(lines[1], "1\t101 Kontor\t35\tdB(A)\t30\t8 kHz\t3\tsaknas 3 dB");
    EXPECT_EQ(lines[2], "2\t\t\t\t\t\t\tofullständig");
}

TEST(CliOverview, RefusesBadUseAndDamagedFiles) {
    TempDir dir;
    // A hundred zero bytes are too short for a whole record.
    support::WriteBytes(dir / "kort.adi", std::string(100, '\0'));
    const struct {
        std::vector<std::string> args;
        const char *message;
    } cases[] = {
        {{"overview"}, "Användning: aurelix-cli overview PROJEKT.adi"},
        {{"overview", "a.adi", "b.adi"}, "Användning: aurelix-cli overview PROJEKT.adi"},
        {{"overview", "--all"}, "Användning: aurelix-cli overview PROJEKT.adi"},
        {{"overview", dir / "saknas.adi"}, "saknas.adi"},
        {{"overview", dir / "kort.adi"}, "kort.adi"},
    };
    for (const auto &c : cases) {
        const auto r = Cli(c.args);
        // Bad arguments, a missing file and a damaged file all give ExitUsage, print nothing and
        // name the usage line or the file.
        EXPECT_EQ(r.rc, cli::ExitUsage) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(CliCalcJson, OneObjectPerRoomWithNumbers) {
    TempDir dir;
    TRoomData noQ = ExampleRoom("102 Utan Q");
    noQ.Q = "";
    support::WriteProject(dir / "p.adi", ExampleGeneral(), {ExampleRoom("101 Kontor"), noQ});
    // Each room is one line of JSON with entered numbers as JSON numbers; splitting leaves a
    // third, empty piece after the last newline.
    const auto r = Cli({"--decimal-separator", ",", "calc", dir / "p.adi", "--json"});
    EXPECT_EQ(r.rc, cli::ExitIncomplete);
    const auto lines = Split(r.out, '\n');
    ASSERT_EQ(lines.size(), 3u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["nummer"], 1);
    EXPECT_EQ(first["RumsNrNamn"], "101 Kontor");
    EXPECT_EQ(first["indata"]["MaxLjudLevel"], 35);
    EXPECT_EQ(first["indata"]["filter"], "dB(A)");
    EXPECT_EQ(first["indata"]["DonFlode"], 50);
    EXPECT_EQ(first["indata"]["sammanstallning"][0]["text"], "101 Kontor");
    EXPECT_EQ(first["LwDon"], 30);
    ASSERT_EQ(first["resultat"].size(), 7u);
    EXPECT_EQ(first["resultat"][0]["text"], "Ljudeffektnivå dB från fläkt ");
    EXPECT_EQ(first["resultat"][0]["band"], nlohmann::json({80, 78, 75, 72, 70, 66, 62, 58}));
    EXPECT_EQ(first["resultat"][6]["band"], nlohmann::json({-2, 0, -1, -1, 0, 1, 2, 3}));
    EXPECT_EQ(first["bedomning"], "saknas 3 dB");
    EXPECT_EQ(first["samsta_band"], "8 kHz");
    EXPECT_EQ(first["erforderlig_dampning"], 3);
    EXPECT_EQ(first["NR"]["varde"], 30);
    EXPECT_EQ(first["NC"]["text"], "NC 27");
    EXPECT_EQ(first["fel"], nullptr);
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["bedomning"], "ofullständig");
    // An incomplete room lists its missing fields under saknas, with an empty result array and
    // null for NR.
    EXPECT_EQ(second["saknas"], nlohmann::json({"Q"}));
    EXPECT_EQ(second["resultat"], nlohmann::json::array());
    EXPECT_EQ(second["NR"], nullptr);
    // --json combines with --room; without it, calc prints what it always printed.
    const auto one =
        Cli({"--decimal-separator", ",", "calc", dir / "p.adi", "--room", "2", "--json"});
    // Selecting room 2 with --json prints exactly that room's line from the full run.
    EXPECT_EQ(one.out, lines[1] + "\n");
    EXPECT_EQ(Cli({"calc", dir / "p.adi", "--room", "2"}).out, "room\t2\t102 Utan Q\nmissing\tQ\n");
}
