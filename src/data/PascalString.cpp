#include "data/PascalString.h"

#include "data/Cp1252.h"

#include <algorithm>
#include <cstring>

namespace aurelix {

std::string ReadPascalString(const unsigned char *field, int capacity) {
    const int length = std::min<int>(field[0], capacity);
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char *>(field + 1), length));
}

void WritePascalString(unsigned char *field, int capacity, std::string_view text) {
    // Every Windows-1252 character is one byte, so cutting the bytes cuts the characters.
    std::string bytes = Utf8ToCp1252(text);
    if (bytes.size() > static_cast<size_t>(capacity))
        bytes.resize(capacity);
    field[0] = static_cast<unsigned char>(bytes.size());
    std::memcpy(field + 1, bytes.data(), bytes.size());
}

bool IsCp1252Text(std::string_view text) {
    // A lossless text survives the round trip unchanged; '?' and invalid UTF-8 do not.
    return Cp1252ToUtf8(Utf8ToCp1252(text)) == text;
}

} // namespace aurelix
