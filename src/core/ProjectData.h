#pragma once
// The field values of a project's records as the window shows them: record 0 (general
// data) and records 1..N (one room each). Texts are UTF-8; numbers stay the texts the user
// typed. The byte layout of the file lives in data/ProjectRecord.

#include <array>
#include <cstdint>
#include <string>

namespace aurelix {

constexpr int DampningsRows = 50;    // data rows of the room's attenuation list
constexpr int DampningsColumns = 10; // maker, type, 8 bands

struct TGeneralData {
    std::string Version; // "1" for every file this program writes
    std::string Signatur;
    std::string Anl1;
    std::string Anl2;
    std::string Datum;
    std::string RevDatum;
    int32_t System = -1;        // 0 "Tilluft", 1 "Frånluft", -1 none
    int32_t FanRadioGroup = -1; // 0 "Katalogdata", 1 radial, 2 axial, 3 drum, -1 none
    std::string LjudKanalSystem;
    std::string Fabrikat;
    std::string Typ;
    std::string Storlek;
    std::string Luftflow;
    std::string Varvtal;
    std::string Tryck;
    std::string LwTot;
    std::array<std::string, 8> FlaktDataGrid; // fan Lw per band, 63 .. 8000 Hz

    bool operator==(const TGeneralData &) const = default;
};

struct TRoomData {
    std::string RumsNrNamn;
    std::string Utrymme;
    std::string StandardRum;
    bool Tilluftdon = false;
    bool Franluftdon = false;
    int32_t RumTypRadioGroup = -1; // 0 "Standard" .. 6 "Eget", -1 none
    int32_t Filter = -1;           // 0 dB(A), 1 dB(B), 2 dB(C), -1 none
    std::string Langd;
    std::string Hojd;
    std::string Bredd;
    std::string Absorption;
    std::string Sabine;
    std::string MaxLjudLevel;
    std::string Distans;
    std::string AntalDon;
    std::string Q;
    std::string DonLw;
    std::string DonFlode;
    std::string DonStrypn;
    std::string DonMinPa;
    std::string DonMaxPa;
    std::string DonFabrikat;
    std::string DonTypStorlek;
    std::array<std::string, 8> KorrDampn;  // KorrektionGrid row 1
    std::array<std::string, 8> KorrFaktor; // KorrektionGrid row 2
    // The attenuation list, [row][column]: row r is grid row r + 2.
    std::array<std::array<std::string, DampningsColumns>, DampningsRows> DampningsGrid;

    bool operator==(const TRoomData &) const = default;
};

} // namespace aurelix
