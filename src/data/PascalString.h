#pragma once
// Counted single-byte texts of fixed capacity (string[N]: one length byte, then N bytes in
// Windows-1252), as every record file of the program stores them. In memory the texts are
// UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace aurelix {

// Reads the string[capacity] that starts at `field` (capacity + 1 bytes). A length byte
// larger than the capacity (a damaged record) is taken as the capacity, so a read never
// leaves the field.
std::string ReadPascalString(const unsigned char *field, int capacity);

// Writes `text` as string[capacity] at `field`: cut to its first `capacity` characters,
// then the length byte and the characters; the bytes after the text are left as they are.
void WritePascalString(unsigned char *field, int capacity, std::string_view text);

// True when every character of the UTF-8 text exists in Windows-1252 (and the text is
// valid UTF-8), so writing it loses nothing.
bool IsCp1252Text(std::string_view text);

} // namespace aurelix
