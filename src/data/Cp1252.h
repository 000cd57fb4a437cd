#pragma once
// Windows-1252 <-> UTF-8 for the single-byte texts of the file formats.

#include <string>
#include <string_view>

namespace aurelix {

// Every byte decodes (the five bytes Windows-1252 leaves undefined map to U+0081 etc.).
std::string Cp1252ToUtf8(std::string_view bytes);

// A character Windows-1252 lacks becomes '?'. Invalid UTF-8 bytes become '?' too.
std::string Utf8ToCp1252(std::string_view text);

// Number of characters (code points) of a UTF-8 text.
size_t Utf8Length(std::string_view text);

// The first n characters of a UTF-8 text.
std::string Utf8Left(std::string_view text, size_t n);

} // namespace aurelix
