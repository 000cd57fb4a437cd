#pragma once
// Catalogue files as CSV, so catalogues can be kept as readable text and maintained
// without the material-data program. One header row, ';' between fields, CRLF line ends,
// texts in UTF-8, fields holding ';' or '"' in double quotes. Columns per kind:
//   terminals  .am1  [version;]maker;type;att63..att8000;corr63..corr8000
//   silencers  .am2  [version;]maker;type;att63..att8000
//   ducts      .am3  lining;side_mm;base63..base8000;lined63..lined8000
//   bends      .am4  type;b_mm;base63..base8000;inlet63..inlet8000;outlet63..outlet8000
//   absorption .aab  [version;]name;a125;a250;a500;a1000;a2000;a4000
// The version column is optional: without it every record gets the program's version
// ("1,15", or 1 for absorption data); a dump prints it only when some record differs.

#include <optional>
#include <string>
#include <string_view>

namespace aurelix {

enum class CatalogueKind { Terminal, Silencer, Duct, Bend, Absorption };

// "am1", ".am1", ... "aab" (case ignored).
std::optional<CatalogueKind> CatalogueKindFromName(std::string_view name);
// By the file's extension.
std::optional<CatalogueKind> CatalogueKindOfPath(const std::string &path);

struct CatalogueCsvResult {
    bool ok = false;
    std::string text;    // the CSV of a dump
    std::string message; // why it failed, or a warning beside a dump (a damaged file)
    size_t records = 0;
};

// Every whole record of the file as CSV, whatever its version. A trailing part of a record
// gives ok with a warning in `message`.
CatalogueCsvResult DumpCatalogueCsv(CatalogueKind kind, const std::string &path);

// Checks the whole CSV first (header, field count, Windows-1252 characters, text lengths,
// band values that are numbers with ',' or '.'), then writes `outPath` through a temporary
// file. A refusal names the line and leaves `outPath` untouched.
CatalogueCsvResult BuildCatalogueFromCsv(CatalogueKind kind, std::string_view csv,
                                         const std::string &outPath);

} // namespace aurelix
