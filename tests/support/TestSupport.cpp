/*
 * Builds the fixtures the tests share: a temporary folder that is removed with its contents on
 * destruction, whole-file byte reads and writes, example general and room data, and project files
 * written from them. WriteProject encodes the general data into record 0 and each room into the
 * following records, then writes all records atomically; RoomNames reads them back and skips
 * record 0. WriteVariedProject draws its rooms from a Mersenne Twister seeded by the caller, so
 * one seed and room count give the same rooms each time.
 */
#include "TestSupport.h"

#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace aurelix::support {

TempDir::TempDir(const std::string &label) {
    std::string templ = (fs::temp_directory_path() / ("aurelix-" + label + "-XXXXXX")).string();
    // mkdtemp replaces the trailing XXXXXX in place, so path is taken from templ only after the
    // call succeeds.
    if (!::mkdtemp(templ.data()))
        throw std::runtime_error("cannot create a temporary folder from " + templ);
    path = templ;
}

TempDir::~TempDir() {
    std::error_code ignored; // a folder already gone is fine
    fs::remove_all(path, ignored);
}

std::string ReadBytes(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    // Reads to end of file; a file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path &file, const std::string &bytes) {
    // Creates or truncates the file; a failed open is not reported.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Only the fields shown are set; the rest keep TGeneralData's defaults.
TGeneralData ExampleGeneral() {
    TGeneralData g;
    g.Version = "1";
    g.Signatur = "AB";
    g.Anl1 = "Kv. Exemplet";
    g.System = 0;
    g.FanRadioGroup = 0;
    g.LjudKanalSystem = "25";
    g.Luftflow = "1,2";
    g.LwTot = "85";
    g.FlaktDataGrid = {"80", "78", "75", "72", "70", "66", "62", "58"};
    return g;
}

// A minimal room with a supply terminal and one silencer row in DampningsGrid[0], but no
// dimensions or terminal maker.
TRoomData ExampleRoom(const std::string &name) {
    TRoomData r;
    r.RumsNrNamn = name;
    r.Tilluftdon = true;
    r.RumTypRadioGroup = 3;
    r.Filter = 0;
    r.Sabine = "14";
    r.MaxLjudLevel = "35";
    r.Distans = "15";
    r.AntalDon = "2";
    r.Q = "2";
    r.DonLw = "30";
    r.DonFlode = "50";
    r.KorrDampn = {"2", "3", "5", "8", "10", "10", "9", "8"};
    r.DampningsGrid[0] = {"Ljuddämpare", "LD 1", "20", "25", "28", "28", "26", "22", "18", "12"};
    return r;
}

// Adds the dimensions, absorption, terminal maker and type, and renames the silencer row, so that
// report tests can find these texts.
TRoomData FilledExampleRoom(const std::string &name) {
    TRoomData r = ExampleRoom(name);
    r.Utrymme = "Kontor";
    r.Langd = "5";
    r.Bredd = "4";
    r.Hojd = "3";
    r.Absorption = "0,15";
    r.DonFabrikat = "Donab";
    r.DonTypStorlek = "TD 125";
    r.DampningsGrid[0][0] = "Dämpab";
    r.DampningsGrid[0][1] = "LD 400";
    return r;
}

void WriteProject(const fs::path &file, const TGeneralData &general,
                  const std::vector<TRoomData> &rooms) {
    std::vector<RecordBytes> records(1 + rooms.size()); // value-initialised: all zero bytes
    EncodeGeneral(general, records[0]);
    for (size_t i = 0; i < rooms.size(); ++i)
        EncodeRoom(rooms[i], records[i + 1]);
    projectfile::WriteAllAtomic(file, records);
}

namespace {

// Decimal texts carry a comma; run with --decimal-separator , so they convert.
std::string Dec(std::mt19937 &rng, int lo, int hi, int decimals) {
    // Draws uniformly from lo to hi; a nonzero decimals adds one random digit after a comma, such
    // as 7,3.
    std::uniform_int_distribution<int> d(lo, hi);
    const int v = d(rng);
    if (!decimals)
        return std::to_string(v);
    std::uniform_int_distribution<int> f(0, 9);
    return std::to_string(v) + "," + std::to_string(f(rng));
}

// Each field takes its values from rng in a fixed order, so reordering the draws changes every
// later room.
TRoomData VariedRoom(std::mt19937 &rng, int n, bool incomplete) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char *const names[] = {"Kontor", "Konferens", "Korridor", "Pentry",   "Grupprum",
                                        "Förråd", "Kopiering", "Vilrum",   "Reception"};
    TRoomData r;
    r.RumsNrNamn = std::to_string(100 + n) + " " + names[n % 9];
    r.Utrymme = names[(n + 3) % 9];
    r.Tilluftdon = true;
    r.Franluftdon = pick(0, 1) == 1;
    r.RumTypRadioGroup = pick(1, 6);
    // Filter is 0 seven times in ten, and otherwise 1 or 2.
    r.Filter = pick(0, 9) < 7 ? 0 : pick(1, 2);
    r.Langd = Dec(rng, 2, 20, 1);
    r.Bredd = Dec(rng, 2, 10, 1);
    r.Hojd = Dec(rng, 2, 4, 1);
    r.Absorption = "0,15";
    r.Sabine = std::to_string(pick(4, 60));
    r.MaxLjudLevel = std::to_string(30 + 5 * pick(0, 3));
    r.Distans = std::to_string(5 * pick(2, 6));
    r.AntalDon = std::to_string(pick(1, 6));
    static const char *const qs[] = {"1", "2", "4", "8"};
    r.Q = qs[pick(0, 3)];
    r.DonLw = std::to_string(pick(15, 28));
    r.DonFlode = Dec(rng, 10, 120, pick(0, 1));
    r.DonStrypn = std::to_string(pick(20, 80));
    r.DonMinPa = "20";
    r.DonMaxPa = "100";
    r.DonFabrikat = "Donteknik";
    r.DonTypStorlek = "TKD-" + std::to_string(100 + 25 * pick(0, 6));
    for (int b = 0; b < 8; ++b) {
        r.KorrDampn[b] = std::to_string(std::max(0, 14 - 2 * b - pick(0, 3)));
        r.KorrFaktor[b] = std::to_string(5 - 3 * b + pick(-2, 2));
    }
    // Up to 12 component rows. Every third row, starting with the first, carries a maker, and
    // every fourth row gets values with one decimal.
    const int components = pick(0, 12);
    for (int c = 0; c < components; ++c) {
        auto &row = r.DampningsGrid[c];
        row[0] = c % 3 == 0 ? "Dämpteknik" : "";
        row[1] = c % 3 == 0 ? "LDR 160-900" : (c % 3 == 1 ? "Kanal isol 3m" : "Böj 90°");
        for (int b = 0; b < 8; ++b)
            row[2 + b] = Dec(rng, 0, 6 + 4 * b, c % 4 == 0);
    }
    // With incomplete set, rooms whose number is a multiple of 97 lose Q.
    if (incomplete && n % 97 == 0)
        r.Q = "";
    return r;
}

} // namespace

void WriteVariedProject(const fs::path &file, int roomCount, unsigned seed, bool incomplete) {
    std::mt19937 rng(seed);
    TGeneralData g;
    g.Version = "1";
    g.System = 0;
    g.FanRadioGroup = 0;
    g.LjudKanalSystem = "22";
    g.Luftflow = "2,4";
    g.LwTot = "95";
    g.FlaktDataGrid = {"84", "86", "85", "82", "79", "75", "70", "64"};
    std::vector<TRoomData> rooms;
    for (int n = 1; n <= roomCount; ++n)
        rooms.push_back(VariedRoom(rng, n, incomplete));
    WriteProject(file, g, rooms);
}

std::vector<std::string> RoomNames(const fs::path &file) {
    std::vector<std::string> names;
    const auto records = projectfile::ReadAll(file);
    // Record 0 holds the general data; rooms start at record 1.
    for (size_t n = 1; n < records.size(); ++n)
        names.push_back(DecodeRoom(records[n]).RumsNrNamn);
    return names;
}

// Maker, type and the band values 1 to 8.
std::array<std::string, 10> SilencerRow(const std::string &maker, const std::string &type) {
    std::array<std::string, 10> row;
    row[0] = maker;
    row[1] = type;
    for (int k = 0; k < 8; ++k)
        row[2 + k] = std::to_string(k + 1);
    return row;
}

} // namespace aurelix::support
