/*
 * Converts between the fixed-size binary project records and a JSON document with a "general"
 * object and a "rooms" array. Static tables, each pairing a JSON key with a member pointer, drive
 * export, key lookup on import, and the comparison that produces warnings. Import starts a record
 * from its base64 "raw" bytes when they are given, applies the listed fields on top, and
 * re-encodes only if something changed. It then decodes the result again to report texts that were
 * not stored as given. Export either builds a tree (ProjectToJson, DumpReadable) or streams one
 * room at a time in the same layout (WriteProjectJson), with its own base64 encoder and printer.
 */
#include "cli/ProjectJson.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

namespace aurelix::cli {

namespace {

// The fields in the order of the record layout. One table per record kind drives export,
// import and the warnings, so they cannot drift apart.
template <typename T> struct TextField {
    // The JSON key. Import looks it up in the head text table, then the tail table, then the ints,
    // then the bands, so a key present in two tables would only ever reach the first.
    const char *name;
    std::string T::*member;
};
template <typename T> struct IntField {
    const char *name;
    int32_t T::*member;
};
template <typename T> struct BandsField {
    const char *name;
    std::array<std::string, 8> T::*member;
};

using G = TGeneralData;
using R = TRoomData;

// General fields before System/FanRadioGroup, between them and the fan grid.
const TextField<G> GeneralTextsHead[] = {{"Version", &G::Version}, {"Signatur", &G::Signatur},
                                         {"Anl1", &G::Anl1},       {"Anl2", &G::Anl2},
                                         {"Datum", &G::Datum},     {"RevDatum", &G::RevDatum}};
// These become plain JSON integers. On import they are range-checked to 32 bits, but they are
// never compared for warnings.
const IntField<G> GeneralInts[] = {{"System", &G::System}, {"FanRadioGroup", &G::FanRadioGroup}};
const TextField<G> GeneralTextsTail[] = {{"LjudKanalSystem", &G::LjudKanalSystem},
                                         {"Fabrikat", &G::Fabrikat},
                                         {"Typ", &G::Typ},
                                         {"Storlek", &G::Storlek},
                                         {"Luftflow", &G::Luftflow},
                                         {"Varvtal", &G::Varvtal},
                                         {"Tryck", &G::Tryck},
                                         {"LwTot", &G::LwTot}};
const BandsField<G> GeneralBands[] = {{"FlaktDataGrid", &G::FlaktDataGrid}};

const TextField<R> RoomTextsHead[] = {
    {"RumsNrNamn", &R::RumsNrNamn}, {"Utrymme", &R::Utrymme}, {"StandardRum", &R::StandardRum}};
// These two booleans are handled by name outside the tables, like the damping grid below.
const char *const TilluftdonName = "Tilluftdon";
const char *const FranluftdonName = "Franluftdon";
const IntField<R> RoomInts[] = {{"RumTypRadioGroup", &R::RumTypRadioGroup}, {"Filter", &R::Filter}};
const TextField<R> RoomTextsTail[] = {{"Langd", &R::Langd},
                                      {"Hojd", &R::Hojd},
                                      {"Bredd", &R::Bredd},
                                      {"Absorption", &R::Absorption},
                                      {"Sabine", &R::Sabine},
                                      {"MaxLjudLevel", &R::MaxLjudLevel},
                                      {"Distans", &R::Distans},
                                      {"AntalDon", &R::AntalDon},
                                      {"Q", &R::Q},
                                      {"DonLw", &R::DonLw},
                                      {"DonFlode", &R::DonFlode},
                                      {"DonStrypn", &R::DonStrypn},
                                      {"DonMinPa", &R::DonMinPa},
                                      {"DonMaxPa", &R::DonMaxPa},
                                      {"DonFabrikat", &R::DonFabrikat},
                                      {"DonTypStorlek", &R::DonTypStorlek}};
const BandsField<R> RoomBands[] = {{"KorrDampn", &R::KorrDampn}, {"KorrFaktor", &R::KorrFaktor}};
const char *const DampningsName = "DampningsGrid";
const char *const RawName = "raw";

// Each band stays a JSON string, not a number; an empty cell is written as "".
Json BandsJson(const std::array<std::string, 8> &bands) {
    Json a = Json::array();
    for (const auto &b : bands)
        a.push_back(b);
    return a;
}

// Keys are written in table order: head texts, ints, tail texts, bands, then "raw" when asked for.
Json GeneralJson(const RecordBytes &rec, bool withRaw) {
    const TGeneralData g = DecodeGeneral(rec);
    Json o = Json::object();
    for (const auto &f : GeneralTextsHead)
        o[f.name] = g.*f.member;
    for (const auto &f : GeneralInts)
        o[f.name] = g.*f.member;
    for (const auto &f : GeneralTextsTail)
        o[f.name] = g.*f.member;
    for (const auto &f : GeneralBands)
        o[f.name] = BandsJson(g.*f.member);
    if (withRaw)
        o[RawName] = Base64Encode(rec.data(), rec.size());
    return o;
}

// `r` is the caller's room, reused from record to record so that decoding allocates nothing
// for most texts.
Json RoomJson(const RecordBytes &rec, bool withRaw, TRoomData &r) {
    // DecodeRoomInto overwrites r with this record's fields, so nothing carries over from the
    // previous room.
    DecodeRoomInto(rec, r);
    Json o = Json::object();
    for (const auto &f : RoomTextsHead)
        o[f.name] = r.*f.member;
    o[TilluftdonName] = r.Tilluftdon;
    o[FranluftdonName] = r.Franluftdon;
    for (const auto &f : RoomInts)
        o[f.name] = r.*f.member;
    for (const auto &f : RoomTextsTail)
        o[f.name] = r.*f.member;
    for (const auto &f : RoomBands)
        o[f.name] = BandsJson(r.*f.member);
    // Rows up to the last one holding any text; the rest are empty by definition.
    int used = 0;
    // Example: if rows 0 and 3 hold text and every other row is empty, used is 4, and rows 1 and 2
    // are written as lists of empty texts. An all-empty grid gives [].
    for (int row = 0; row < DampningsRows; ++row)
        for (const auto &cell : r.DampningsGrid[row])
            if (!cell.empty())
                used = row + 1;
    Json grid = Json::array();
    for (int row = 0; row < used; ++row) {
        Json cells = Json::array();
        for (const auto &cell : r.DampningsGrid[row])
            cells.push_back(cell);
        grid.push_back(std::move(cells));
    }
    o[DampningsName] = std::move(grid);
    if (withRaw)
        o[RawName] = Base64Encode(rec.data(), rec.size());
    return o;
}

// --- import --------------------------------------------------------------------------------

[[noreturn]] void Fail(const std::string &where, const std::string &what) {
    // Every import error goes through here as "where: what". Example: "rooms[2] (rum 3).Filter:
    // ska vara ett heltal".
    throw ProjectJsonError(where + ": " + what);
}

std::string TextOf(const Json &v, const std::string &where) {
    if (!v.is_string())
        Fail(where, "ska vara en text inom citattecken");
    return v.get<std::string>();
}

int32_t IntOf(const Json &v, const std::string &where) {
    // Only integer JSON numbers pass, so 3.0 is refused even though its value is whole.
    if (!v.is_number_integer())
        Fail(where, "ska vara ett heltal");
    // Non-negative parsed integers are held as unsigned, so they are checked as uint64. Example:
    // 3000000000 exceeds 2147483647 and fails.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            Fail(where, "ligger utanför ett 32-bitars heltal");
        return static_cast<int32_t>(v.get<uint64_t>());
    }
    // Negative integers arrive as int64 and are checked against both limits. Example: -2147483649
    // fails.
    const auto n = v.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        Fail(where, "ligger utanför ett 32-bitars heltal");
    return static_cast<int32_t>(n);
}

bool BoolOf(const Json &v, const std::string &where) {
    if (!v.is_boolean())
        Fail(where, "ska vara true eller false");
    return v.get<bool>();
}

std::array<std::string, 8> BandsOf(const Json &v, const std::string &where) {
    // Exactly 8 entries are required, each a string. A number such as 45 in place of "45" fails,
    // and the message names the entry's index.
    if (!v.is_array() || v.size() != 8)
        Fail(where, "ska vara en lista med 8 texter (63 Hz till 8 kHz)");
    std::array<std::string, 8> bands;
    for (size_t i = 0; i < 8; ++i)
        bands[i] = TextOf(v[i], where + "[" + std::to_string(i) + "]");
    return bands;
}

void RawOf(const Json &v, const std::string &where, RecordBytes &rec) {
    if (!v.is_string())
        Fail(where, "ska vara en base64-text");
    std::vector<uint8_t> bytes;
    if (!Base64Decode(v.get<std::string>(), bytes))
        Fail(where, "är ingen giltig base64-text");
    // The decoded length must equal ProjectRecordSize exactly; shorter or longer input is refused,
    // never padded or cut.
    if (bytes.size() != ProjectRecordSize)
        Fail(where, "ska hålla exakt " + std::to_string(ProjectRecordSize) + " byte, inte " +
                        std::to_string(bytes.size()));
    std::memcpy(rec.data(), bytes.data(), ProjectRecordSize);
}

template <typename T, size_t N>
const TextField<T> *FindText(const TextField<T> (&table)[N], const std::string &key) {
    for (const auto &f : table)
        if (key == f.name)
            return &f;
    return nullptr;
}
template <typename T, size_t N>
const IntField<T> *FindInt(const IntField<T> (&table)[N], const std::string &key) {
    for (const auto &f : table)
        if (key == f.name)
            return &f;
    return nullptr;
}
template <typename T, size_t N>
const BandsField<T> *FindBands(const BandsField<T> (&table)[N], const std::string &key) {
    for (const auto &f : table)
        if (key == f.name)
            return &f;
    return nullptr;
}

void WarnText(const std::string &where, const char *name, const std::string &wanted,
              const std::string &stored, std::vector<std::string> &warnings) {
    // Equal texts add nothing. Each differing field adds one warning showing the wanted value and
    // the stored value.
    if (wanted != stored)
        warnings.push_back(where + "." + name + ": \"" + wanted + "\" lagras som \"" + stored +
                           "\"");
}

template <typename T, size_t N>
void WarnTexts(const TextField<T> (&table)[N], const T &wanted, const T &stored,
               const std::string &where, std::vector<std::string> &warnings) {
    for (const auto &f : table)
        WarnText(where, f.name, wanted.*f.member, stored.*f.member, warnings);
}

template <typename T, size_t N>
void WarnBands(const BandsField<T> (&table)[N], const T &wanted, const T &stored,
               const std::string &where, std::vector<std::string> &warnings) {
    // Each band is compared on its own, and the warning names it with its index, e.g.
    // "KorrDampn[3]".
    for (const auto &f : table)
        for (size_t i = 0; i < 8; ++i)
            WarnText(where, (std::string(f.name) + "[" + std::to_string(i) + "]").c_str(),
                     (wanted.*f.member)[i], (stored.*f.member)[i], warnings);
}

RecordBytes GeneralFromJson(const Json &o, std::vector<std::string> &warnings) {
    const std::string where = "general";
    if (!o.is_object())
        Fail(where, "ska vara ett objekt med den allmänna postens fält");
    // rec starts zeroed, so when no raw is given, bytes the encoder does not write stay 0.
    RecordBytes rec{};
    TGeneralData g;
    // Without raw, Version defaults to "1". With raw, the decoded version replaces this default,
    // and an explicit "Version" key overrides either.
    g.Version = "1";
    std::optional<TGeneralData> fromRaw;
    if (auto raw = o.find(RawName); raw != o.end()) {
        RawOf(*raw, where + "." + RawName, rec);
        // fromRaw keeps the decoded raw record, to check after the overrides whether anything
        // changed.
        g = *(fromRaw = DecodeGeneral(rec));
    }
    // Every key must be known. Any other key, a misspelling included, fails the whole import
    // instead of being skipped.
    for (auto it = o.begin(); it != o.end(); ++it) {
        const std::string &key = it.key();
        const std::string at = where + "." + key;
        if (key == RawName)
            continue;
        if (auto f = FindText(GeneralTextsHead, key))
            g.*f->member = TextOf(*it, at);
        else if (auto f = FindText(GeneralTextsTail, key))
            g.*f->member = TextOf(*it, at);
        else if (auto f = FindInt(GeneralInts, key))
            g.*f->member = IntOf(*it, at);
        else if (auto f = FindBands(GeneralBands, key))
            g.*f->member = BandsOf(*it, at);
        else
            Fail(at, "okänt fält");
    }
    // Unedited, the raw record stays exactly as it was (even a damaged length byte).
    if (fromRaw && *fromRaw == g)
        return rec;
    // Reached when a field was edited or no raw was given. EncodeGeneral writes g into rec, which
    // still holds the raw bytes if they were given.
    EncodeGeneral(g, rec);
    // Decoding what was just encoded shows what the file will really hold. Texts and fan bands
    // that come back different produce warnings.
    const TGeneralData stored = DecodeGeneral(rec);
    WarnTexts(GeneralTextsHead, g, stored, where, warnings);
    WarnTexts(GeneralTextsTail, g, stored, where, warnings);
    WarnBands(GeneralBands, g, stored, where, warnings);
    return rec;
}

RecordBytes RoomFromJson(const Json &o, size_t number, std::vector<std::string> &warnings) {
    // Example: number 1 gives "rooms[0] (rum 1)", naming both the array index and the 1-based room
    // number.
    const std::string where =
        "rooms[" + std::to_string(number - 1) + "] (rum " + std::to_string(number) + ")";
    if (!o.is_object())
        Fail(where, "ska vara ett objekt med rummets fält");
    RecordBytes rec{};
    TRoomData r;
    std::optional<TRoomData> fromRaw;
    if (auto raw = o.find(RawName); raw != o.end()) {
        RawOf(*raw, where + "." + RawName, rec);
        r = *(fromRaw = DecodeRoom(rec));
    }
    for (auto it = o.begin(); it != o.end(); ++it) {
        const std::string &key = it.key();
        const std::string at = where + "." + key;
        if (key == RawName)
            continue;
        if (auto f = FindText(RoomTextsHead, key))
            r.*f->member = TextOf(*it, at);
        else if (auto f = FindText(RoomTextsTail, key))
            r.*f->member = TextOf(*it, at);
        else if (auto f = FindInt(RoomInts, key))
            r.*f->member = IntOf(*it, at);
        else if (auto f = FindBands(RoomBands, key))
            r.*f->member = BandsOf(*it, at);
        else if (key == TilluftdonName)
            r.Tilluftdon = BoolOf(*it, at);
        else if (key == FranluftdonName)
            r.Franluftdon = BoolOf(*it, at);
        else if (key == DampningsName) {
            // More rows than DampningsRows fails; fewer rows are fine.
            if (!it->is_array() || it->size() > static_cast<size_t>(DampningsRows))
                Fail(at, "ska vara en lista med högst " + std::to_string(DampningsRows) + " rader");
            // The listed grid replaces the whole grid, including rows that came from raw. Rows and
            // cells that are not listed stay empty.
            r.DampningsGrid = {};
            for (size_t row = 0; row < it->size(); ++row) {
                const Json &cells = (*it)[row];
                const std::string rowAt = at + "[" + std::to_string(row) + "]";
                if (!cells.is_array() || cells.size() > static_cast<size_t>(DampningsColumns))
                    Fail(rowAt, "ska vara en lista med högst " + std::to_string(DampningsColumns) +
                                    " texter (fabrikat, typ, 63 Hz .. 8 kHz)");
                for (size_t c = 0; c < cells.size(); ++c)
                    r.DampningsGrid[row][c] =
                        TextOf(cells[c], rowAt + "[" + std::to_string(c) + "]");
            }
        } else
            Fail(at, "okänt fält");
    }
    // As with the general record, an unedited raw record comes back byte for byte.
    if (fromRaw && *fromRaw == r)
        return rec;
    EncodeRoom(r, rec);
    const TRoomData stored = DecodeRoom(rec);
    WarnTexts(RoomTextsHead, r, stored, where, warnings);
    WarnTexts(RoomTextsTail, r, stored, where, warnings);
    WarnBands(RoomBands, r, stored, where, warnings);
    // Every grid cell is compared, empty ones included, so each warning names both its row and its
    // column.
    for (int row = 0; row < DampningsRows; ++row)
        for (int c = 0; c < DampningsColumns; ++c)
            WarnText(where,
                     (std::string(DampningsName) + "[" + std::to_string(row) + "][" +
                      std::to_string(c) + "]")
                         .c_str(),
                     r.DampningsGrid[row][c], stored.DampningsGrid[row][c], warnings);
    return rec;
}

// A JSON string as dump() writes it. Texts of printable ASCII without '"' or '\\' (base64,
// numbers, most names) need no escaping and are copied as they are.
void DumpString(const std::string &text, std::string &out) {
    // A text is plain only if every byte is printable ASCII other than '"' and '\\'. Any byte of
    // 0x80 or above, such as UTF-8 letters, takes the library path.
    const bool plain = std::all_of(text.begin(), text.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    });
    // Plain text is copied between quotes directly. This skips building a JSON value, and dump
    // would write the same characters for such text.
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else {
        // Other text goes through the library so its escapes match dump. Invalid UTF-8 becomes
        // U+FFFD instead of throwing.
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// Indents two spaces per level and always puts one object member per line. Arrays that are empty
// or hold only scalars stay on one line, e.g. ["", "45", ""]. Arrays holding arrays or objects put
// each element on its own line.
void DumpValue(const Json &v, int indent, std::string &out) {
    const auto pad = [&](int n) { out.append(static_cast<size_t>(n) * 2, ' '); };
    if (v.is_object()) {
        if (v.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        size_t i = 0;
        for (auto it = v.begin(); it != v.end(); ++it, ++i) {
            pad(indent + 1);
            DumpString(it.key(), out);
            out += ": ";
            DumpValue(*it, indent + 1, out);
            // The last member gets no comma, only the line break before the closing brace.
            out += i + 1 < v.size() ? ",\n" : "\n";
        }
        pad(indent);
        out += "}";
    } else if (v.is_array()) {
        const bool flat =
            std::none_of(v.begin(), v.end(), [](const Json &e) { return e.is_structured(); });
        if (v.empty() || flat) {
            out += "[";
            for (size_t i = 0; i < v.size(); ++i) {
                if (i)
                    out += ", ";
                DumpValue(v[i], indent, out);
            }
            out += "]";
            return;
        }
        out += "[\n";
        for (size_t i = 0; i < v.size(); ++i) {
            pad(indent + 1);
            DumpValue(v[i], indent + 1, out);
            out += i + 1 < v.size() ? ",\n" : "\n";
        }
        pad(indent);
        out += "]";
    } else if (v.is_string()) {
        DumpString(v.get_ref<const std::string &>(), out);
    } else {
        // Numbers, booleans and null are written by the library as dump writes them.
        out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two base64 characters for each 12 bits.
const auto Base64Pairs = [] {
    // Example: index 1238 gives Alphabet[1238 >> 6] = Alphabet[19] = 'T' and Alphabet[1238 & 63] =
    // Alphabet[22] = 'W'.
    std::array<std::array<char, 2>, 4096> pairs{};
    for (size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {Alphabet[i >> 6], Alphabet[i & 63]};
    return pairs;
}();

void AppendBase64(const uint8_t *data, size_t size, std::string &out) {
    const size_t start = out.size();
    // The output length is rounded up to whole groups of four characters and pre-filled with '='.
    // Example: 4 bytes need (4+2)/3*4 = 8 characters.
    out.resize(start + (size + 2) / 3 * 4, '=');
    char *p = out.data() + start;
    size_t i = 0;
    // Each 3 bytes form 24 bits. The top 12 bits and the bottom 12 bits each pick a ready
    // character pair from the table, so a group costs two lookups.
    for (; i + 3 <= size; i += 3, p += 4) {
        const uint32_t n = (static_cast<uint32_t>(data[i]) << 16) |
                           (static_cast<uint32_t>(data[i + 1]) << 8) | data[i + 2];
        std::memcpy(p, Base64Pairs[n >> 12].data(), 2);
        std::memcpy(p + 2, Base64Pairs[n & 4095].data(), 2);
    }
    if (i < size) { // one or two bytes left: the padding is already in place
        // The missing byte counts as zero. With one byte left, two characters are written and the
        // last two stay '='; with two bytes left, three are written and one '=' stays.
        const uint32_t n = (static_cast<uint32_t>(data[i]) << 16) |
                           (i + 1 < size ? static_cast<uint32_t>(data[i + 1]) << 8 : 0);
        p[0] = Alphabet[(n >> 18) & 63];
        p[1] = Alphabet[(n >> 12) & 63];
        if (i + 1 < size)
            p[2] = Alphabet[(n >> 6) & 63];
    }
}

// A record's object as DumpValue writes it with "raw" as its last member, the base64 text
// written straight into the output instead of through the tree. `fields` is never empty.
void DumpRecord(const Json &fields, const RecordBytes *raw, int indent, std::string &out) {
    DumpValue(fields, indent, out);
    if (!raw)
        return;
    // The object ends with a line break, the indent and "}"; "raw" goes before them.
    const size_t close = out.size() - (static_cast<size_t>(indent) * 2 + 2);
    std::string tail = out.substr(close);
    out.resize(close);
    out += ",\n";
    out.append(static_cast<size_t>(indent + 1) * 2, ' ');
    out += "\"";
    out += RawName;
    out += "\": \"";
    AppendBase64(raw->data(), raw->size(), out);
    out += '"';
    out += tail;
}

} // namespace

Json ProjectToJson(const std::vector<RecordBytes> &records, bool withRaw) {
    Json doc = Json::object();
    // An empty vector gives an empty general object and no rooms. Each record after index 0 is one
    // room.
    doc["general"] = records.empty() ? Json::object() : GeneralJson(records[0], withRaw);
    Json rooms = Json::array();
    TRoomData room;
    for (size_t i = 1; i < records.size(); ++i)
        rooms.push_back(RoomJson(records[i], withRaw, room));
    doc["rooms"] = std::move(rooms);
    return doc;
}

void WriteProjectJson(size_t roomCount, const std::function<const RecordBytes &(size_t)> &record,
                      bool withRaw, std::ostream &out) {
    // The shape DumpReadable gives the whole document, one room at a time.
    std::string text = "{\n  \"general\": ";
    DumpRecord(GeneralJson(record(0), false), withRaw ? &record(0) : nullptr, 1, text);
    text += ",\n  \"rooms\": ";
    // With no rooms the array closes on the same line, and the loop below does not run.
    if (roomCount == 0)
        text += "[]";
    else
        text += "[\n";
    TRoomData room;
    for (size_t n = 1; n <= roomCount; ++n) {
        // The text built so far is written before each room and then reset to the four-space
        // indent of an array element, so only one room's text is held at a time.
        out << text;
        text.assign(4, ' ');
        const RecordBytes &rec = record(n);
        DumpRecord(RoomJson(rec, false, room), withRaw ? &rec : nullptr, 2, text);
        // The last room gets no comma, and the array's closing bracket goes on its own line.
        text += n < roomCount ? ",\n" : "\n  ]";
    }
    // After the loop, text holds the last room's text, or the header when there are no rooms. Only
    // the closing brace of the document is still missing.
    text += "\n}\n";
    out << text;
}

std::vector<RecordBytes> ProjectFromJson(const Json &doc, std::vector<std::string> &warnings) {
    // The document must be an object whose only keys are "general" and "rooms"; any other key
    // fails at once.
    if (!doc.is_object())
        Fail("dokumentet", "ska vara ett objekt med \"general\" och \"rooms\"");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "general" && it.key() != "rooms")
            Fail(it.key(), "okänt fält (dokumentet har bara \"general\" och \"rooms\")");
    const auto general = doc.find("general");
    if (general == doc.end())
        Fail("dokumentet", "saknar \"general\" (projektets allmänna post)");
    std::vector<RecordBytes> records;
    records.push_back(GeneralFromJson(*general, warnings));
    // "rooms" may be left out, which gives a project with only the general record.
    if (const auto rooms = doc.find("rooms"); rooms != doc.end()) {
        if (!rooms->is_array())
            Fail("rooms", "ska vara en lista med rum");
        records.reserve(1 + rooms->size());
        // Records follow the array order. Room numbers in messages are 1-based, while the index
        // shown is 0-based.
        for (size_t i = 0; i < rooms->size(); ++i)
            records.push_back(RoomFromJson((*rooms)[i], i + 1, warnings));
    }
    return records;
}

std::string DumpReadable(const Json &doc) {
    std::string out;
    DumpValue(doc, 0, out);
    out += "\n";
    return out;
}

std::string Base64Encode(const uint8_t *data, size_t size) {
    std::string out;
    AppendBase64(data, size, out);
    return out;
}

// The text is accepted only if its length is a multiple of 4 and '=' appears only in the third and
// fourth places of the last group, with nothing after the first '='. On failure, out may hold
// bytes from the groups already decoded.
bool Base64Decode(const std::string &text, std::vector<uint8_t> &out) {
    out.clear();
    if (text.size() % 4 != 0)
        return false;
    const auto value = [](char c) -> int {
        const char *p = std::strchr(Alphabet, c);
        // strchr also finds the string's terminating NUL, so '\0' has to be excluded explicitly.
        return (c != '\0' && p) ? static_cast<int>(p - Alphabet) : -1;
    };
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pads = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Example: "QQ==" gives one byte and "QUI=" gives two. "Q=A=" fails at 'A' after the
            // padding. An '=' in an earlier group fails as an unknown character.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pads;
            } else {
                if (pads)
                    return false; // data after padding
                v[k] = value(c);
                if (v[k] < 0)
                    return false;
            }
        }
        const uint32_t n = (static_cast<uint32_t>(v[0]) << 18) |
                           (static_cast<uint32_t>(v[1]) << 12) |
                           (static_cast<uint32_t>(v[2]) << 6) | static_cast<uint32_t>(v[3]);
        // The 24 bits are split into bytes from the top down. Each padding character drops one
        // byte from the end.
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pads < 2)
            out.push_back(static_cast<uint8_t>(n >> 8));
        if (pads < 1)
            out.push_back(static_cast<uint8_t>(n));
    }
    return true;
}

} // namespace aurelix::cli
