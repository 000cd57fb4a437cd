/*
 * Converts texts between Windows-1252 bytes and UTF-8, and counts and cuts UTF-8 texts by code
 * point. Both directions share the table High, indexed by byte - 0x80, for the bytes 0x80..0x9F;
 * every other byte below 0x100 is its own code point. Decoding never fails. Encoding turns a code
 * point without a byte into '?', and also each invalid UTF-8 lead.
 */
#include "data/Cp1252.h"

#include <cstdint>

namespace aurelix {

namespace {

// 0x80..0x9F; 0 where Windows-1252 has no character (those bytes map to the C1 control
// of the same value, as Windows itself does).
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes a code point as one to four UTF-8 bytes; for example 0xE4 gives 0xC0 | (0xE4 >> 6) =
// 0xC3, then 0x80 | 0x24 = 0xA4.
void appendUtf8(std::string &out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one code point at i; returns false (and steps one byte) on invalid UTF-8.
bool nextCodePoint(std::string_view s, size_t &i, uint32_t &cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    if (b0 < 0x80) {
        cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        extra = 3;
    } else {
        ++i;
        return false;
    }
    // A sequence cut off by the end of the text counts as invalid: with a three-byte lead at i and
    // only two bytes left, i + 2 equals the size.
    if (i + extra >= s.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the bytes after it are tried again as starts of
            // characters.
            ++i;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += 1 + extra;
    return true;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    // Most texts are plain ASCII (numbers, empty cells): those are already UTF-8.
    bool ascii = true;
    for (char ch : bytes)
        ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    if (ascii)
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // A byte of 0x80..0x9F whose slot is zero falls through and becomes the C1 control of the
        // same value.
        if (b >= 0x80 && b < 0xA0 && High[b - 0x80] != 0)
            appendUtf8(out, High[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        uint32_t cp = 0;
        if (!nextCodePoint(text, i, cp)) {
            out += '?';
            continue;
        }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k) {
            // A zero slot matches the C1 control of its own value, so such a control maps back to
            // the byte it was decoded from; the scan is linear over the 32 slots.
            if (High[k] == 0 ? cp == static_cast<uint32_t>(0x80 + k) : High[k] == cp) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out += mapped;
    }
    return out;
}

size_t Utf8Length(std::string_view text) {
    size_t n = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx), so each ASCII or lead byte is
    // one character.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string Utf8Left(std::string_view text, size_t n) {
    size_t i = 0, count = 0;
    while (i < text.size()) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Stops at the lead byte of character n + 1, so the cut never splits a character: for
            // "äb" (C3 A4 62) and n = 1 it returns the first two bytes.
            if (count == n)
                break;
            ++count;
        }
        ++i;
    }
    return std::string(text.substr(0, i));
}

} // namespace aurelix
