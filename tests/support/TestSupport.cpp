#include "TestSupport.h"

#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace aurelix::support {

TempDir::TempDir(const std::string &label) {
    std::string templ = (fs::temp_directory_path() / ("aurelix-" + label + "-XXXXXX")).string();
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
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path &file, const std::string &bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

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

std::vector<std::string> RoomNames(const fs::path &file) {
    std::vector<std::string> names;
    const auto records = projectfile::ReadAll(file);
    for (size_t n = 1; n < records.size(); ++n)
        names.push_back(DecodeRoom(records[n]).RumsNrNamn);
    return names;
}

std::array<std::string, 10> SilencerRow(const std::string &maker, const std::string &type) {
    std::array<std::string, 10> row;
    row[0] = maker;
    row[1] = type;
    for (int k = 0; k < 8; ++k)
        row[2 + k] = std::to_string(k + 1);
    return row;
}

} // namespace aurelix::support
