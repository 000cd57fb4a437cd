/*
 * Decodes and encodes the general record and the room records of a project file, and supplies the
 * counted-text and little-endian integer helpers they use. Each group of texts is listed once, as
 * a table of field, offset and capacity, in a template that takes a visit callback. Decoding
 * passes a visit that reads the texts out of the record, and encoding passes one that writes them
 * in. The room decoders differ in how much they read: every text, every text but the attenuation
 * rows with an empty second column, or only the presence-check inputs. Encoding writes into a
 * record the caller supplies, so bytes outside the listed fields keep what that record held.
 */
#include "data/ProjectRecord.h"

#include "data/Cp1252.h"

#include <algorithm>
#include <cstring>

namespace aurelix {

std::string ReadCountedText(const uint8_t *field, size_t capacity) {
    const size_t len = std::min<size_t>(field[0], capacity);
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char *>(field + 1), len));
}

void WriteCountedText(uint8_t *field, size_t capacity, std::string_view utf8) {
    // Cuts to capacity characters before converting, so a multi-byte character is never split. The
    // min still bounds the length byte when stray continuation bytes, which Utf8Left does not
    // count, each become '?'. Bytes after the text in the field are left unchanged.
    const std::string bytes = Utf8ToCp1252(Utf8Left(utf8, capacity));
    const size_t len = std::min(bytes.size(), capacity);
    field[0] = static_cast<uint8_t>(len);
    std::memcpy(field + 1, bytes.data(), len);
}

int32_t ReadInt32(const uint8_t *p) {
    // Little-endian: the bytes 01 02 00 00 give 513, and FF FF FF FF gives -1 through the final
    // cast.
    const uint32_t u = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                       (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(u);
}

void WriteInt32(uint8_t *p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

namespace {

// One table per part drives both directions, so decoding and encoding cannot drift apart.
template <typename G, typename Visit> void generalTexts(G &g, Visit visit) {
    using namespace offsets;
    visit(g.Version, Version, 5);
    visit(g.Signatur, Signatur, 30);
    visit(g.Anl1, Anl1, 60);
    visit(g.Anl2, Anl2, 60);
    visit(g.Datum, Datum, 15);
    visit(g.RevDatum, RevDatum, 15);
    visit(g.LjudKanalSystem, LjudKanalSystem, 5);
    visit(g.Fabrikat, Fabrikat, 15);
    visit(g.Typ, Typ, 15);
    visit(g.Storlek, Storlek, 15);
    visit(g.Luftflow, Luftflow, 5);
    visit(g.Varvtal, Varvtal, 5);
    visit(g.Tryck, Tryck, 5);
    visit(g.LwTot, LwTot, 5);
    for (size_t i = 0; i < 8; ++i)
        visit(g.FlaktDataGrid[i], FlaktDataGrid + 6 * i, 5);
}

// The texts the presence check reads.
template <typename R, typename Visit> void roomInputTexts(R &r, Visit visit) {
    using namespace offsets;
    visit(r.RumsNrNamn, RumsNrNamn, 15);
    visit(r.Q, Q, 5);
    visit(r.DonLw, DonLw, 5);
    visit(r.DonFlode, DonFlode, 5);
    for (size_t i = 0; i < 8; ++i) {
        visit(r.KorrDampn[i], KorrDampn + 6 * i, 5);
        visit(r.KorrFaktor[i], KorrFaktor + 6 * i, 5);
    }
}

// Every text but the attenuation list.
template <typename R, typename Visit> void roomTexts(R &r, Visit visit) {
    using namespace offsets;
    roomInputTexts(r, visit);
    visit(r.Utrymme, Utrymme, 15);
    visit(r.StandardRum, StandardRum, 15);
    visit(r.Langd, Langd, 5);
    visit(r.Hojd, Hojd, 5);
    visit(r.Bredd, Bredd, 5);
    visit(r.Absorption, Absorption, 5);
    visit(r.Sabine, Sabine, 5);
    visit(r.MaxLjudLevel, MaxLjudLevel, 5);
    visit(r.Distans, Distans, 5);
    visit(r.AntalDon, AntalDon, 5);
    visit(r.DonStrypn, DonStrypn, 5);
    visit(r.DonMinPa, DonMinPa, 5);
    visit(r.DonMaxPa, DonMaxPa, 5);
    visit(r.DonFabrikat, DonFabrikat, 15);
    visit(r.DonTypStorlek, DonTypStorlek, 15);
}

// The attenuation list's cell (row, column) in the record.
constexpr size_t dampningsCell(size_t row, size_t c) {
    // Each column is a block of DampningsBlock bytes, and rows step by DampningsEntry within a
    // column.
    return offsets::DampningsGrid + offsets::DampningsBlock * c + offsets::DampningsEntry * row;
}

template <typename R, typename Visit> void dampningsTexts(R &r, Visit visit) {
    for (size_t c = 0; c < DampningsColumns; ++c)
        for (size_t row = 0; row < DampningsRows; ++row)
            visit(r.DampningsGrid[row][c], dampningsCell(row, c), 20);
}

template <typename R, typename Visit> void allRoomTexts(R &r, Visit visit) {
    roomTexts(r, visit);
    dampningsTexts(r, visit);
}

// The visit that moves each text of a table out of the record. A plain ASCII text (most are:
// numbers, empty cells) is copied into the string's own storage, so decoding into a reused
// record allocates nothing.
auto TextsInPlace(const RecordBytes &rec) {
    // The lambda holds a reference to rec, so it must not outlive the record it reads.
    return [&rec](std::string &s, size_t off, size_t cap) {
        const uint8_t *field = rec.data() + off;
        const size_t len = std::min<size_t>(field[0], cap);
        const auto *bytes = reinterpret_cast<const char *>(field + 1);
        const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        // Assigning into an existing string reuses its storage when the text fits.
        if (std::all_of(bytes, bytes + len, ascii))
            s.assign(bytes, len);
        else
            s = Cp1252ToUtf8(std::string_view(bytes, len));
    };
}

void DecodeRoomFlags(const RecordBytes &rec, TRoomData &r) {
    // Any nonzero byte counts as true; EncodeRoom writes these flags back as 1 or 0.
    r.Tilluftdon = rec[offsets::Tilluftdon] != 0;
    r.Franluftdon = rec[offsets::Franluftdon] != 0;
    r.RumTypRadioGroup = ReadInt32(rec.data() + offsets::RumTypRadioGroup);
    r.Filter = ReadInt32(rec.data() + offsets::Filter);
}

auto TextsInto(RecordBytes &rec) {
    return [&rec](const std::string &s, size_t off, size_t cap) {
        WriteCountedText(rec.data() + off, cap, s);
    };
}

} // namespace

TGeneralData DecodeGeneral(const RecordBytes &rec) {
    TGeneralData g;
    generalTexts(g, TextsInPlace(rec));
    g.System = ReadInt32(rec.data() + offsets::System);
    g.FanRadioGroup = ReadInt32(rec.data() + offsets::FanRadioGroup);
    return g;
}

void EncodeGeneral(const TGeneralData &g, RecordBytes &rec) {
    generalTexts(g, TextsInto(rec));
    WriteInt32(rec.data() + offsets::System, g.System);
    WriteInt32(rec.data() + offsets::FanRadioGroup, g.FanRadioGroup);
}

TRoomData DecodeRoom(const RecordBytes &rec) {
    TRoomData r;
    DecodeRoomInto(rec, r);
    return r;
}

void DecodeRoomInto(const RecordBytes &rec, TRoomData &room) {
    allRoomTexts(room, TextsInPlace(rec));
    DecodeRoomFlags(rec, room);
}

void DecodeRoomForCalc(const RecordBytes &rec, TRoomData &room) {
    const auto text = TextsInPlace(rec);
    roomTexts(room, text);
    for (size_t row = 0; row < DampningsRows; ++row) {
        auto &cells = room.DampningsGrid[row];
        // The length byte of column 1 decides: a row whose column 1 is empty is cleared in full,
        // and its other columns are not read even if they hold text.
        if (rec[dampningsCell(row, 1)] == 0) {
            for (auto &cell : cells)
                cell.clear();
            continue;
        }
        for (size_t c = 0; c < DampningsColumns; ++c)
            text(cells[c], dampningsCell(row, c), 20);
    }
    DecodeRoomFlags(rec, room);
}

void DecodeRoomInputs(const RecordBytes &rec, TRoomData &room) {
    // Only the input texts and the flags are refreshed; the other texts of room keep whatever they
    // held before.
    roomInputTexts(room, TextsInPlace(rec));
    DecodeRoomFlags(rec, room);
}

void EncodeRoom(const TRoomData &r, RecordBytes &rec) {
    allRoomTexts(r, TextsInto(rec));
    rec[offsets::Tilluftdon] = r.Tilluftdon ? 1 : 0;
    rec[offsets::Franluftdon] = r.Franluftdon ? 1 : 0;
    WriteInt32(rec.data() + offsets::RumTypRadioGroup, r.RumTypRadioGroup);
    WriteInt32(rec.data() + offsets::Filter, r.Filter);
}

} // namespace aurelix
