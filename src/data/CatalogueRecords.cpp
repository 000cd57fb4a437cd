/*
 * Converts the four catalogue record structs to and from their fixed-size byte images, field by
 * field at fixed offsets. Every text goes through ReadPascalString or WritePascalString, so a
 * string[N] takes N + 1 bytes: a length byte, then up to N Windows-1252 bytes. Decoding reads from
 * a view that must hold at least the record's size, because no offset is checked against it.
 * Encoding starts from a zeroed buffer of the record size, so reserved bytes and the bytes after
 * each text stay zero.
 */
#include "data/CatalogueRecords.h"

#include "data/PascalString.h"

namespace aurelix {

namespace {

const unsigned char *At(std::string_view bytes, int offset) {
    return reinterpret_cast<const unsigned char *>(bytes.data()) + offset;
}

unsigned char *At(std::string &bytes, int offset) {
    return reinterpret_cast<unsigned char *>(bytes.data()) + offset;
}

// Eight string[5] band texts starting at `first`, `step` bytes apart.
void ReadBands(std::string_view bytes, int first, int step, BandTexts &bands) {
    // With step 6 the eight texts lie back to back, since each string[5] takes six bytes; a larger
    // step interleaves them with other band lists.
    for (int k = 0; k < 8; ++k)
        bands[k] = ReadPascalString(At(bytes, first + step * k), capacity::Band);
}

void WriteBands(std::string &bytes, int first, int step, const BandTexts &bands) {
    for (int k = 0; k < 8; ++k)
        WritePascalString(At(bytes, first + step * k), capacity::Band, bands[k]);
}

// Terminal and silencer records begin alike: version, maker and type-size.
template <typename Record> void ReadProductHead(std::string_view bytes, Record &r) {
    r.Version = ReadPascalString(At(bytes, 0), capacity::Version);
    r.Fabrikat = ReadPascalString(At(bytes, 6), capacity::Fabrikat);
    r.TypStorlek = ReadPascalString(At(bytes, 22), capacity::TypStorlek);
}

template <typename Record> void WriteProductHead(std::string &bytes, const Record &r) {
    WritePascalString(At(bytes, 0), capacity::Version, r.Version);
    WritePascalString(At(bytes, 6), capacity::Fabrikat, r.Fabrikat);
    WritePascalString(At(bytes, 22), capacity::TypStorlek, r.TypStorlek);
}

} // namespace

TTerminalRecord DecodeTerminal(std::string_view b) {
    TTerminalRecord r;
    ReadProductHead(b, r);
    // KorrDampn fills bytes 54..101 and KorrFaktor 102..149, so the last band ends at the final
    // byte of the 150-byte record.
    ReadBands(b, 54, 6, r.KorrDampn);
    ReadBands(b, 102, 6, r.KorrFaktor);
    return r;
}

TSilencerRecord DecodeSilencer(std::string_view b) {
    TSilencerRecord r;
    ReadProductHead(b, r);
    ReadBands(b, 54, 6, r.Dampning);
    return r;
}

TDuctRecord DecodeDuct(std::string_view b) {
    TDuctRecord r;
    r.Sida = ReadPascalString(At(b, 2), capacity::Sida);
    r.Isolering = ReadPascalString(At(b, 15), capacity::Isolering);
    // Step 12 pairs the two lists per band: band k of Dampning sits at 27 + 12k and its
    // IsolDampning six bytes later, so band 7 ends at byte 122.
    ReadBands(b, 27, 12, r.Dampning);
    ReadBands(b, 33, 12, r.IsolDampning);
    return r;
}

TBendRecord DecodeBend(std::string_view b) {
    TBendRecord r;
    r.FrittMatt = ReadPascalString(At(b, 2), capacity::FrittMatt);
    r.BojTyp = ReadPascalString(At(b, 15), capacity::BojTyp);
    // Three lists interleave per band with step 18: for band 7 the offsets are 147, 153 and 159,
    // and the last ends at byte 164.
    ReadBands(b, 21, 18, r.Dampning);
    ReadBands(b, 27, 18, r.IngIsol);
    ReadBands(b, 33, 18, r.UtgIsol);
    return r;
}

std::string EncodeTerminal(const TTerminalRecord &r) {
    std::string b(TerminalRecordSize, '\0');
    WriteProductHead(b, r);
    // Writes a zero length byte for the string[15] at 38, which no struct field holds.
    WritePascalString(At(b, 38), 15, ""); // the reserved text stays empty
    WriteBands(b, 54, 6, r.KorrDampn);
    WriteBands(b, 102, 6, r.KorrFaktor);
    return b;
}

std::string EncodeSilencer(const TSilencerRecord &r) {
    std::string b(SilencerRecordSize, '\0');
    WriteProductHead(b, r);
    WriteBands(b, 54, 6, r.Dampning);
    return b;
}

std::string EncodeDuct(const TDuctRecord &r) {
    std::string b(DuctRecordSize, '\0');
    WritePascalString(At(b, 2), capacity::Sida, r.Sida);
    WritePascalString(At(b, 15), capacity::Isolering, r.Isolering);
    WriteBands(b, 27, 12, r.Dampning);
    WriteBands(b, 33, 12, r.IsolDampning);
    return b;
}

std::string EncodeBend(const TBendRecord &r) {
    std::string b(BendRecordSize, '\0');
    WritePascalString(At(b, 2), capacity::FrittMatt, r.FrittMatt);
    WritePascalString(At(b, 15), capacity::BojTyp, r.BojTyp);
    WriteBands(b, 21, 18, r.Dampning);
    WriteBands(b, 27, 18, r.IngIsol);
    WriteBands(b, 33, 18, r.UtgIsol);
    return b;
}

} // namespace aurelix
