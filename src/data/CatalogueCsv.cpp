/*
 * Converts the binary catalogue files to semicolon-separated text and back. ColumnsOf gives each
 * kind's header names, character capacities and value rules. A dump reads the file through the
 * CatalogueFiles readers, flattens each record into fields in that column order and joins them
 * with Line and Quote. A build goes the other way: ParseCsv splits the text into rows, the header
 * is matched against ColumnsOf, every field passes CheckField, and records are collected per kind.
 * The file writer is called only after every row has been checked, so the first refusal returns
 * before anything is written.
 */
#include "data/CatalogueCsv.h"

#include "core/NumberFormat.h"
#include "data/AbsorptionData.h"
#include "data/CatalogueFiles.h"
#include "data/Cp1252.h"
#include "data/PascalString.h"

#include <filesystem>
#include <vector>

namespace aurelix {

namespace {

// Text checks only the character set and the length. Required also refuses an empty value.
// NumberOrEmpty accepts an empty value or a number. Number demands a number.
enum class Rule { Text, Required, NumberOrEmpty, Number };

// One CSV column: its header name, the most characters its value may have (counted with
// Utf8Length) and the rule CheckField applies to it.
struct Column {
    std::string name;
    int capacity;
    Rule rule;
};

// Bands8 holds the eight band suffixes used by every kind except absorption; Bands6 holds the six
// used by the absorption coefficient columns.
const char *const Bands8[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
const char *const Bands6[] = {"125", "250", "500", "1000", "2000", "4000"};

// Adds eight columns named prefix plus band, all with the band capacity and the same rule; for
// example, "att" gives att63 through att8000.
void AddBands(std::vector<Column> &cols, const char *prefix, Rule rule) {
    for (const char *b : Bands8)
        cols.push_back({std::string(prefix) + b, capacity::Band, rule});
}

// The columns of a kind, without the optional version column.
std::vector<Column> ColumnsOf(CatalogueKind kind) {
    std::vector<Column> cols;
    // The column order here must match the field order DumpCatalogueCsv builds and the offsets
    // BuildCatalogueFromCsv reads: two leading texts, then eight bands per group. A terminal row
    // therefore has 2 + 16 = 18 columns and a bend row 2 + 24 = 26.
    switch (kind) {
    case CatalogueKind::Terminal:
        cols = {{"maker", capacity::Fabrikat, Rule::Text},
                {"type", capacity::TypStorlek, Rule::Text}};
        AddBands(cols, "att", Rule::NumberOrEmpty);
        AddBands(cols, "corr", Rule::NumberOrEmpty);
        break;
    case CatalogueKind::Silencer:
        cols = {{"maker", capacity::Fabrikat, Rule::Text},
                {"type", capacity::TypStorlek, Rule::Text}};
        AddBands(cols, "att", Rule::NumberOrEmpty);
        break;
    case CatalogueKind::Duct:
        // The second key column is Required, so an empty side_mm or b_mm is refused, while the
        // first text column may be empty.
        cols = {{"lining", capacity::Isolering, Rule::Text},
                {"side_mm", capacity::Sida, Rule::Required}};
        // Duct and bend bands use Number, so every band must hold a value; terminal and silencer
        // bands may be left empty.
        AddBands(cols, "base", Rule::Number);
        AddBands(cols, "lined", Rule::Number);
        break;
    case CatalogueKind::Bend:
        cols = {{"type", capacity::BojTyp, Rule::Text},
                {"b_mm", capacity::FrittMatt, Rule::Required}};
        AddBands(cols, "base", Rule::Number);
        AddBands(cols, "inlet", Rule::Number);
        AddBands(cols, "outlet", Rule::Number);
        break;
    case CatalogueKind::Absorption:
        // Absorption has a required name and six coefficient columns, a125 to a4000, each of which
        // may be empty here; BuildCatalogueFromCsv adds an all-or-none check on them.
        cols = {{"name", AbsorptionNameCapacity, Rule::Required}};
        for (const char *b : Bands6)
            cols.push_back(
                {std::string("a") + b, AbsorptionCoefficientCapacity, Rule::NumberOrEmpty});
        break;
    }
    return cols;
}

// Ducts and bends never take a version column, so for them a header that starts with "version"
// fails the header comparison.
bool HasVersion(CatalogueKind kind) {
    return kind == CatalogueKind::Terminal || kind == CatalogueKind::Silencer ||
           kind == CatalogueKind::Absorption;
}

// A number with either decimal separator: the catalogues are read on machines of both kinds.
bool IsNumberText(const std::string &text) {
    long double v = 0;
    // The comma format is tried first, and success in either format counts, so "0,5" and "0.5"
    // both pass. The parsed value is thrown away because fields are stored as text.
    return TryToDecimal(text, NumberFormat::comma(), v) ||
           TryToDecimal(text, NumberFormat::point(), v);
}

// A field containing a semicolon, a quote, CR or LF is wrapped in quotes with each inner quote
// doubled, so a"b becomes "a""b". Any other field is written as it stands, and ParseCsv reads it
// back unchanged.
std::string Quote(const std::string &field) {
    if (field.find_first_of(";\"\r\n") == std::string::npos)
        return field;
    std::string out = "\"";
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// Joins the fields with ';' and ends the line with CRLF; an empty vector still gives a bare line
// end.
std::string Line(const std::vector<std::string> &fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i)
            out += ';';
        out += Quote(fields[i]);
    }
    return out + "\r\n";
}

// One parsed row. A quoted field that spans lines keeps the line where the row began, so messages
// point at the row's start.
struct CsvRow {
    size_t line; // 1-based line where the row starts
    std::vector<std::string> fields;
};

// Splits CSV text into rows; blank lines are skipped. Fails on a quote left open.
bool ParseCsv(std::string_view text, std::vector<CsvRow> &rows, std::string &error) {
    // A three-byte prefix at the very start of the text is dropped so that it never sticks to the
    // first header name and breaks the header comparison.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    size_t line = 1, i = 0;
    while (i < text.size()) {
        CsvRow row{line, {}};
        std::string field;
        bool quoted = false, rowEnded = false;
        while (i < text.size() && !rowEnded) {
            const char c = text[i];
            if (quoted) {
                // Inside quotes, a doubled quote stands for one quote character and a single quote
                // ends the quoting. Characters after the closing quote, up to the next separator,
                // are still appended, so "ab"c reads as abc.
                if (c == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    quoted = false;
                } else {
                    // A line break inside quotes belongs to the field but still advances the line
                    // counter, so later rows report their true line.
                    if (c == '\n')
                        ++line;
                    field += c;
                }
                ++i;
            } else if (c == '"' && field.empty()) {
                quoted = true;
                ++i;
            } else if (c == ';') {
                row.fields.push_back(std::move(field));
                field.clear();
                ++i;
            } else if (c == '\r' || c == '\n') {
                // CRLF, a lone CR and a lone LF each end a row. CRLF is consumed as a single break
                // so that it does not produce an extra empty row.
                i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
                ++line;
                rowEnded = true;
            } else {
                field += c;
                ++i;
            }
        }
        // Reaching the end of the text while still inside quotes is the only way parsing can fail.
        if (quoted) {
            error = "rad " + std::to_string(row.line) + ": citattecknet stängs aldrig";
            return false;
        }
        // The last field is pushed even when empty, so "a;" gives two fields. A row that is just
        // one empty field counts as a blank line and is dropped. Text that ends in a line break
        // adds no extra row, because the outer loop stops at the end.
        row.fields.push_back(std::move(field));
        if (!(row.fields.size() == 1 && row.fields[0].empty()))
            rows.push_back(std::move(row));
    }
    return true;
}

// Returns an empty string when the value passes; otherwise it returns the first problem found, in
// this order: characters outside Windows-1252, too many characters, an empty required value, then
// a value that must be a number and is not. Length is counted in characters, so "åäö" counts as 3
// against the capacity.
std::string CheckField(const Column &col, const std::string &value) {
    if (!IsCp1252Text(value))
        return "fältet " + col.name + " har tecken som inte finns i Windows-1252";
    if (Utf8Length(value) > static_cast<size_t>(col.capacity))
        return "fältet " + col.name + " (\"" + value + "\") är längre än " +
               std::to_string(col.capacity) + " tecken";
    if (col.rule == Rule::Required && value.empty())
        return "fältet " + col.name + " är tomt";
    if ((col.rule == Rule::Number || (col.rule == Rule::NumberOrEmpty && !value.empty())) &&
        !IsNumberText(value))
        return "fältet " + col.name + " (\"" + value + "\") är inget tal";
    return {};
}

// Copies n fields starting at index from; callers have already checked the row width.
std::vector<std::string> Slice(const std::vector<std::string> &f, size_t from, size_t n) {
    return std::vector<std::string>(f.begin() + from, f.begin() + from + n);
}

// Takes the eight band texts that start at index from; for example, from 10 gives the second band
// group of a terminal, duct or bend row.
BandTexts Bands(const std::vector<std::string> &f, size_t from) {
    BandTexts b;
    for (size_t k = 0; k < 8; ++k)
        b[k] = f[from + k];
    return b;
}

void Append(std::vector<std::string> &f, const BandTexts &b) {
    f.insert(f.end(), b.begin(), b.end());
}

// Ok, Empty and Damaged reads go on, and a damaged file's message is kept as a warning beside a
// successful result. Any other status copies its message and stops the dump.
template <typename Read> bool TakeRead(const Read &read, CatalogueCsvResult &result) {
    if (!read.usable()) {
        result.message = read.message;
        return false;
    }
    if (read.status == CatalogueStatus::Damaged)
        result.message = read.message;
    return true;
}

} // namespace

// One leading dot is removed and ASCII capitals are lowered, so ".AM3", "am3" and "Am3" all give
// Duct. Any other name, including an empty one, gives nullopt.
std::optional<CatalogueKind> CatalogueKindFromName(std::string_view name) {
    std::string n(name);
    if (!n.empty() && n[0] == '.')
        n.erase(0, 1);
    for (char &c : n)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (n == "am1")
        return CatalogueKind::Terminal;
    if (n == "am2")
        return CatalogueKind::Silencer;
    if (n == "am3")
        return CatalogueKind::Duct;
    if (n == "am4")
        return CatalogueKind::Bend;
    if (n == "aab")
        return CatalogueKind::Absorption;
    return std::nullopt;
}

std::optional<CatalogueKind> CatalogueKindOfPath(const std::string &path) {
    // extension() keeps the dot: "x/kanaler.AM3" gives ".AM3", which CatalogueKindFromName
    // accepts. A path without an extension gives nullopt before the lookup.
    const std::string ext = std::filesystem::path(path).extension().string();
    if (ext.empty())
        return std::nullopt;
    return CatalogueKindFromName(ext);
}

CatalogueCsvResult DumpCatalogueCsv(CatalogueKind kind, const std::string &path) {
    CatalogueCsvResult result;
    const auto cols = ColumnsOf(kind);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> versions;
    // The version a record has when none is written. A dump prints the version column only when
    // some record differs from this value.
    std::string defaultVersion = CatalogueVersionText;

    switch (kind) {
    case CatalogueKind::Terminal: {
        const auto read = ReadTerminalFile(path);
        if (!TakeRead(read, result))
            return result;
        // Fields are pushed in ColumnsOf order: maker, type, then the attenuation and correction
        // band groups.
        for (const auto &r : read.records) {
            std::vector<std::string> f{r.Fabrikat, r.TypStorlek};
            Append(f, r.KorrDampn);
            Append(f, r.KorrFaktor);
            rows.push_back(f);
            versions.push_back(r.Version);
        }
        break;
    }
    case CatalogueKind::Silencer: {
        const auto read = ReadSilencerFile(path);
        if (!TakeRead(read, result))
            return result;
        for (const auto &r : read.records) {
            std::vector<std::string> f{r.Fabrikat, r.TypStorlek};
            Append(f, r.Dampning);
            rows.push_back(f);
            versions.push_back(r.Version);
        }
        break;
    }
    case CatalogueKind::Duct: {
        const auto read = ReadDuctFile(path);
        if (!TakeRead(read, result))
            return result;
        // Duct and bend rows record no version, so withVersion stays false for these kinds.
        for (const auto &r : read.records) {
            std::vector<std::string> f{r.Isolering, r.Sida};
            Append(f, r.Dampning);
            Append(f, r.IsolDampning);
            rows.push_back(f);
        }
        break;
    }
    case CatalogueKind::Bend: {
        const auto read = ReadBendFile(path);
        if (!TakeRead(read, result))
            return result;
        for (const auto &r : read.records) {
            std::vector<std::string> f{r.BojTyp, r.FrittMatt};
            Append(f, r.Dampning);
            Append(f, r.IngIsol);
            Append(f, r.UtgIsol);
            rows.push_back(f);
        }
        break;
    }
    case CatalogueKind::Absorption: {
        // The absorption reader reports through ok rather than a status. Its message is kept even
        // on success, as a possible warning, and the absorption file version, as text, becomes the
        // default version.
        const auto read = ReadAbsorptionFile(path);
        if (!read.ok) {
            result.message = read.message;
            return result;
        }
        result.message = read.message;
        defaultVersion = std::to_string(AbsorptionFileVersion);
        for (const auto &r : read.records) {
            std::vector<std::string> f{r.Name};
            f.insert(f.end(), r.Coefficients.begin(), r.Coefficients.end());
            rows.push_back(f);
            versions.push_back(std::to_string(r.Version));
        }
        break;
    }
    }

    // Example: terminal records with versions "1,15", "1,15" and "1,10" give withVersion true, so
    // every row starts with its version, including the rows that match the default.
    bool withVersion = false;
    for (const auto &v : versions)
        withVersion = withVersion || v != defaultVersion;
    std::vector<std::string> header;
    if (withVersion)
        header.push_back("version");
    for (const auto &c : cols)
        header.push_back(c.name);
    result.text = Line(header);
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> f;
        if (withVersion)
            f.push_back(versions[i]);
        f.insert(f.end(), rows[i].begin(), rows[i].end());
        result.text += Line(f);
    }
    // records counts data rows only; the header line is not included.
    result.records = rows.size();
    result.ok = true;
    return result;
}

CatalogueCsvResult BuildCatalogueFromCsv(CatalogueKind kind, std::string_view csv,
                                         const std::string &outPath) {
    CatalogueCsvResult result;
    std::vector<CsvRow> rows;
    // A parse error is written straight into result.message.
    if (!ParseCsv(csv, rows, result.message))
        return result;
    const auto cols = ColumnsOf(kind);
    std::string expected;
    for (const auto &c : cols)
        expected += (expected.empty() ? "" : ";") + c.name;
    // An empty text, or one holding only blank lines, has no header to check.
    if (rows.empty()) {
        result.message = "rad 1: rubrikraden saknas (väntad: " + expected + ")";
        return result;
    }
    // The header decides whether a version column comes first.
    const auto &head = rows.front().fields;
    // The header must match the column names exactly and in order; a leading "version" name shifts
    // the comparison by one. head is non-empty whenever withVersion is true, so begin() + 1 stays
    // in range.
    const bool withVersion = HasVersion(kind) && !head.empty() && head[0] == "version";
    std::vector<std::string> names;
    for (const auto &c : cols)
        names.push_back(c.name);
    if (std::vector<std::string>(head.begin() + (withVersion ? 1 : 0), head.end()) != names) {
        result.message = "rad " + std::to_string(rows.front().line) + ": rubrikraden ska vara " +
                         (HasVersion(kind) ? "[version;]" : "") + expected;
        return result;
    }
    const size_t offset = withVersion ? 1 : 0;
    const size_t width = cols.size() + offset;

    std::vector<TTerminalRecord> terminals;
    std::vector<TSilencerRecord> silencers;
    std::vector<TDuctRecord> ducts;
    std::vector<TBendRecord> bends;
    std::vector<TAbsorptionRecord> absorption;

    // Row 0 is the header. Each data row must have exactly width fields and pass every column
    // check before its record is built. The first failure returns with the row's line, before any
    // file has been written.
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto &row = rows[r];
        const std::string where = "rad " + std::to_string(row.line) + ": ";
        if (row.fields.size() != width) {
            result.message = where + std::to_string(row.fields.size()) + " fält, väntade " +
                             std::to_string(width);
            return result;
        }
        for (size_t c = 0; c < cols.size(); ++c) {
            if (auto problem = CheckField(cols[c], row.fields[offset + c]); !problem.empty()) {
                result.message = where + problem;
                return result;
            }
        }
        // f holds only the ColumnsOf fields, so the indices below are the same with or without a
        // version column.
        const std::vector<std::string> f = Slice(row.fields, offset, cols.size());
        std::string version = withVersion ? row.fields[0] : std::string();
        switch (kind) {
        case CatalogueKind::Terminal:
        case CatalogueKind::Silencer: {
            // Without a version column, terminals and silencers get the program's catalogue
            // version. A version that is given must be Windows-1252 text within capacity::Version
            // characters.
            if (!withVersion)
                version = CatalogueVersionText;
            if (!IsCp1252Text(version) || Utf8Length(version) > capacity::Version) {
                result.message =
                    where + "versionen \"" + version + "\" får ha högst 5 tecken (Windows-1252)";
                return result;
            }
            if (kind == CatalogueKind::Terminal)
                terminals.push_back({version, f[0], f[1], Bands(f, 2), Bands(f, 10)});
            else
                silencers.push_back({version, f[0], f[1], Bands(f, 2)});
            break;
        }
        case CatalogueKind::Duct:
            // The first two CSV fields go in swapped: f[1] (side or width) comes before f[0]
            // (lining or type).
            ducts.push_back({f[1], f[0], Bands(f, 2), Bands(f, 10)});
            break;
        case CatalogueKind::Bend:
            bends.push_back({f[1], f[0], Bands(f, 2), Bands(f, 10), Bands(f, 18)});
            break;
        case CatalogueKind::Absorption: {
            // An absorption version must be an integer in the int16 range, -32768 to 32767, so
            // "40000" is refused. Without a version column, the absorption file version is used.
            int v = AbsorptionFileVersion;
            if (withVersion && (!TryToInteger(version, v) || v < -32768 || v > 32767)) {
                result.message = where + "versionen \"" + version + "\" är inget heltal (int16)";
                return result;
            }
            TAbsorptionRecord a;
            a.Version = static_cast<int16_t>(v);
            a.Name = f[0];
            bool anyValue = false;
            for (int k = 0; k < 6; ++k) {
                a.Coefficients[k] = f[1 + k];
                anyValue = anyValue || !f[1 + k].empty();
            }
            // A heading has no values at all; an entry needs all six.
            if (anyValue) {
                for (int k = 0; k < 6; ++k) {
                    if (f[1 + k].empty()) {
                        result.message = where + "fältet " + cols[1 + k].name +
                                         " är tomt (en rubrikrad har alla sex tomma)";
                        return result;
                    }
                }
            }
            absorption.push_back(a);
            break;
        }
        }
    }

    // Writing happens only at this point. The absorption writer returns a bool and fills
    // write.error; the other writers return a CatalogueWrite.
    CatalogueWrite write;
    switch (kind) {
    case CatalogueKind::Terminal:
        write = WriteTerminalFile(outPath, terminals);
        break;
    case CatalogueKind::Silencer:
        write = WriteSilencerFile(outPath, silencers);
        break;
    case CatalogueKind::Duct:
        write = WriteDuctFile(outPath, ducts);
        break;
    case CatalogueKind::Bend:
        write = WriteBendFile(outPath, bends);
        break;
    case CatalogueKind::Absorption:
        write.ok = WriteAbsorptionFile(outPath, absorption, write.error);
        break;
    }
    if (!write.ok) {
        result.message = write.error;
        return result;
    }
    // The header row is not counted.
    result.records = rows.size() - 1;
    result.ok = true;
    return result;
}

} // namespace aurelix
