#pragma once
// The project file's one record layout (12494 bytes, packed, little-endian): bytes 0..380 the
// general part (record 0), bytes 381..12493 the room part (records 1..N). Encoding writes only
// the fields' own bytes, so reserved bytes, the bytes after a text's length and the part of
// the record that its kind does not use keep what the buffer held.

#include "core/ProjectData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace aurelix {

constexpr size_t ProjectRecordSize = 12494;
using RecordBytes = std::array<uint8_t, ProjectRecordSize>;

// A counted single-byte text: length byte and `capacity` bytes of Windows-1252. A length byte
// beyond the capacity (a damaged file) reads as the full capacity.
std::string ReadCountedText(const uint8_t *field, size_t capacity);
// Cut to `capacity` characters, written as Windows-1252 ('?' for what it lacks). Bytes after
// the new length are left as they were.
void WriteCountedText(uint8_t *field, size_t capacity, std::string_view utf8);

int32_t ReadInt32(const uint8_t *p);
void WriteInt32(uint8_t *p, int32_t v);

TGeneralData DecodeGeneral(const RecordBytes &rec);
void EncodeGeneral(const TGeneralData &g, RecordBytes &rec);
TRoomData DecodeRoom(const RecordBytes &rec);
// DecodeRoom into an existing room, reusing its texts' storage (a run over many rooms).
void DecodeRoomInto(const RecordBytes &rec, TRoomData &room);
// DecodeRoomInto for the calculation: the attenuation list's rows without a type (column 1)
// are left empty, as nothing that sums or lists the components reads them.
void DecodeRoomForCalc(const RecordBytes &rec, TRoomData &room);
// Only what the presence check of a room reads: RumsNrNamn, Q, RumTypRadioGroup, Filter,
// DonLw, DonFlode, KorrDampn and KorrFaktor. The other fields are left as they were.
void DecodeRoomInputs(const RecordBytes &rec, TRoomData &room);
void EncodeRoom(const TRoomData &room, RecordBytes &rec);

// Field offsets, named as the fields. Texts are string[N] at the offset (N+1 bytes).
namespace offsets {
constexpr size_t Version = 0, Signatur = 18, Anl1 = 49, Anl2 = 110, Datum = 171, RevDatum = 187,
                 System = 203, FanRadioGroup = 207, LjudKanalSystem = 211, Fabrikat = 229,
                 Typ = 245, Storlek = 261, Luftflow = 309, Varvtal = 315, Tryck = 321, LwTot = 327,
                 FlaktDataGrid = 333;
constexpr size_t RumsNrNamn = 381, Utrymme = 397, StandardRum = 413, Tilluftdon = 461,
                 Franluftdon = 462, RumTypRadioGroup = 465, Filter = 469, Langd = 473, Hojd = 479,
                 Bredd = 485, Absorption = 491, Sabine = 497, MaxLjudLevel = 503, Distans = 509,
                 AntalDon = 515, Q = 521, DonLw = 527, DonFlode = 533, DonStrypn = 539,
                 DonMinPa = 545, DonMaxPa = 551, DonFabrikat = 569, DonTypStorlek = 585,
                 KorrDampn = 617, KorrFaktor = 665, DampningsGrid = 713;
constexpr size_t DampningsBlock = 1071; // one column: 51 entries of string[20]
constexpr size_t DampningsEntry = 21;
} // namespace offsets

} // namespace aurelix
