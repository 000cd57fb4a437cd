#pragma once
// A project file as JSON, for export, hand editing and the example project kept in the
// repository. Shape:
//
//   { "general": { "Version": "1", "Signatur": "...", ..., "System": 0, ...,
//                  "FlaktDataGrid": [8 texts], "raw": "<base64 of the record>" },
//     "rooms": [ { "RumsNrNamn": "...", ..., "Tilluftdon": true, "RumTypRadioGroup": 3, ...,
//                  "KorrDampn": [8 texts], "KorrFaktor": [8 texts],
//                  "DampningsGrid": [[10 texts], ...], "raw": "..." }, ... ] }
//
// Field names are those of the record layout; texts stay texts (numbers keep the separator
// they were typed with), radio groups are integers, check boxes booleans. DampningsGrid
// lists its rows up to the last one holding any text; the missing rows, and the missing
// cells of a short row, are empty. "raw" is optional: the whole 12494-byte record, so that
// bytes no field owns (reserved bytes, bytes after a text's length, the part of the record
// its kind does not use) survive a round trip. A record whose fields all equal what "raw"
// holds is written as "raw", byte for byte; otherwise the named fields are written over it,
// so an edited field wins. A field left out keeps what "raw" holds (or its empty value).

#include "data/ProjectRecord.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace aurelix::cli {

using Json = nlohmann::ordered_json;

// A JSON document that is not a project; the message names the place.
class ProjectJsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// records[0] is the general record, records[n] room n.
Json ProjectToJson(const std::vector<RecordBytes> &records, bool withRaw);

// DumpReadable(ProjectToJson(...)) written as it goes: record(0) is the general record,
// record(n) room n, each asked for once and in order.
void WriteProjectJson(size_t roomCount, const std::function<const RecordBytes &(size_t)> &record,
                      bool withRaw, std::ostream &out);

// Throws ProjectJsonError. `warnings` gets one line per text that the file cannot hold as
// given (longer than its field, or characters outside Windows-1252).
std::vector<RecordBytes> ProjectFromJson(const Json &doc, std::vector<std::string> &warnings);

// Pretty print with arrays of plain values on one line, so spectra and attenuation rows
// read as rows.
std::string DumpReadable(const Json &doc);

std::string Base64Encode(const uint8_t *data, size_t size);
// False when the text is not base64 (no whitespace, '=' padding required).
bool Base64Decode(const std::string &text, std::vector<uint8_t> &out);

} // namespace aurelix::cli
