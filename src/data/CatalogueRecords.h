#pragma once
// The four catalogue record layouts: terminals (.am1) and silencers (.am2) of a project,
// straight ducts (Kanaler.am3) and bends (kanalböj.am4) of the program folder. Files are
// plain sequences of these records, no header. Texts in memory are UTF-8; on disk each is a
// string[N] in Windows-1252, cut to N characters. Band values stay the texts that were typed.

#include <array>
#include <string>
#include <string_view>

namespace aurelix {

constexpr int TerminalRecordSize = 150;
constexpr int SilencerRecordSize = 150;
constexpr int DuctRecordSize = 314;
constexpr int BendRecordSize = 356;

// Version text written into every terminal and silencer record.
constexpr const char *CatalogueVersionText = "1,15";

using BandTexts = std::array<std::string, 8>; // 63 .. 8000 Hz

struct TTerminalRecord {
    std::string Version = CatalogueVersionText; // string[5] at 0
    std::string Fabrikat;                       // string[15] at 6
    std::string TypStorlek;                     // string[15] at 22; 38..53 reserved
    BandTexts KorrDampn;                        // string[5] at 54 + 6i
    BandTexts KorrFaktor;                       // string[5] at 102 + 6i
};

struct TSilencerRecord {
    std::string Version = CatalogueVersionText; // string[5] at 0
    std::string Fabrikat;                       // string[15] at 6
    std::string TypStorlek;                     // string[15] at 22; 38..53 reserved
    BandTexts Dampning;                         // string[5] at 54 + 6i; 102..149 reserved
};

struct TDuctRecord {
    std::string Sida;       // string[12] at 2 (0..1 reserved)
    std::string Isolering;  // string[11] at 15
    BandTexts Dampning;     // string[5] at 27 + 12k
    BandTexts IsolDampning; // string[5] at 33 + 12k; 123..313 reserved
};

struct TBendRecord {
    std::string FrittMatt; // string[12] at 2 (0..1 reserved)
    std::string BojTyp;    // string[5] at 15
    BandTexts Dampning;    // string[5] at 21 + 18k
    BandTexts IngIsol;     // string[5] at 27 + 18k
    BandTexts UtgIsol;     // string[5] at 33 + 18k; 165..355 reserved
};

// Capacities, for callers that check texts before writing (the CSV import).
namespace capacity {
constexpr int Version = 5;
constexpr int Fabrikat = 15;
constexpr int TypStorlek = 15;
constexpr int Band = 5;
constexpr int Sida = 12;
constexpr int Isolering = 11;
constexpr int FrittMatt = 12;
constexpr int BojTyp = 5;
} // namespace capacity

// Decoding reads exactly one record's bytes (`bytes` must hold the record size).
TTerminalRecord DecodeTerminal(std::string_view bytes);
TSilencerRecord DecodeSilencer(std::string_view bytes);
TDuctRecord DecodeDuct(std::string_view bytes);
TBendRecord DecodeBend(std::string_view bytes);

// Encoding gives one record; reserved bytes and the bytes after each text are zero, the
// terminal's reserved text is empty.
std::string EncodeTerminal(const TTerminalRecord &r);
std::string EncodeSilencer(const TSilencerRecord &r);
std::string EncodeDuct(const TDuctRecord &r);
std::string EncodeBend(const TBendRecord &r);

} // namespace aurelix
