/*
 * Reads and writes absorption files as fixed-size records and loads them into the absorption grid.
 * DecodeAbsorption and EncodeAbsorption map one record to its fields at fixed byte offsets, and
 * ReadAbsorptionFile splits a file into whole records. HamtaAbsoptionsData checks that the file
 * exists, reads it and checks the first record's version before it touches the grid. VisaMaterial
 * lists the matching file names in a folder.
 */
#include "data/AbsorptionData.h"

#include "data/CatalogueFiles.h"
#include "data/PascalString.h"
#include "data/RecordIo.h"

#include <algorithm>
#include <filesystem>

namespace aurelix {

const std::array<const char *, 8> AbsorpGridHeadings = {
    "Absorptionsfaktorer per m2 alternativt per st",
    "Nr",
    "125 Hz",
    "250 Hz",
    "500 Hz",
    "1000 Hz",
    "2000 Hz",
    "4000 Hz"};

namespace {

// The caller must pass at least a full record's bytes; no bounds are checked.
const unsigned char *At(std::string_view bytes, int offset) {
    return reinterpret_cast<const unsigned char *>(bytes.data()) + offset;
}

// Wildcard match: '*' any run, '?' one character. Case counts, as it does for the file
// name the loader opens afterwards.
bool MatchesMask(std::string_view name, std::string_view mask) {
    // Greedy matching with backtracking: starM remembers the last '*' and starN where its run
    // began. On a mismatch the star takes one more character and matching resumes after it. For
    // "ab.aab" against "*.aab", the star takes "ab" and the rest matches.
    size_t n = 0, m = 0, starM = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starM = m++;
            starN = n;
        } else if (starM != std::string_view::npos) {
            m = starM + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "x" matches "x*".
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

} // namespace

TAbsorptionRecord DecodeAbsorption(std::string_view b) {
    TAbsorptionRecord r;
    // Little-endian int16 from the first two bytes.
    r.Version = static_cast<int16_t>(static_cast<uint16_t>(At(b, 0)[0]) |
                                     static_cast<uint16_t>(At(b, 0)[1]) << 8);
    r.Name = ReadPascalString(At(b, 2), AbsorptionNameCapacity);
    for (int k = 0; k < 6; ++k)
        r.Coefficients[k] = ReadPascalString(At(b, 83 + 6 * k), AbsorptionCoefficientCapacity);
    return r;
}

std::string EncodeAbsorption(const TAbsorptionRecord &r) {
    // Zero-filled, so every byte past the written fields is zero.
    std::string b(AbsorptionRecordSize, '\0');
    auto *p = reinterpret_cast<unsigned char *>(b.data());
    const auto v = static_cast<uint16_t>(r.Version);
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>(v >> 8);
    WritePascalString(p + 2, AbsorptionNameCapacity, r.Name);
    for (int k = 0; k < 6; ++k)
        WritePascalString(p + 83 + 6 * k, AbsorptionCoefficientCapacity, r.Coefficients[k]);
    return b;
}

std::vector<std::string> VisaMaterial(const std::string &folder, const std::string &mask) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code form means an unreadable folder gives an empty list instead of throwing, and
    // iteration stops at the first error.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        // Directories, other non-regular entries and entries whose type cannot be read are
        // skipped.
        if (!it->is_regular_file(typeError))
            continue;
        const auto file = it->path().filename().string();
        if (MatchesMask(file, mask))
            names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

AbsorptionFileRead ReadAbsorptionFile(const std::string &path) {
    AbsorptionFileRead result;
    std::string bytes;
    if (!ReadFileBytes(path, bytes, result.message))
        return result;
    result.ok = true;
    // Integer division drops any trailing part: 700 bytes give 2 records of 310, and the 80 bytes
    // left set damaged. ok stays true.
    const size_t whole = bytes.size() / AbsorptionRecordSize;
    for (size_t i = 0; i < whole; ++i)
        result.records.push_back(DecodeAbsorption(
            std::string_view(bytes).substr(i * AbsorptionRecordSize, AbsorptionRecordSize)));
    if (bytes.size() % AbsorptionRecordSize != 0) {
        result.damaged = true;
        result.message = DamagedFileMessage(path, bytes.size(), AbsorptionRecordSize);
    }
    return result;
}

bool WriteAbsorptionFile(const std::string &path, const std::vector<TAbsorptionRecord> &records,
                         std::string &error) {
    std::string bytes;
    for (const auto &r : records)
        bytes += EncodeAbsorption(r);
    return ReplaceFileAtomically(path, bytes, error);
}

AbsorptionLoad HamtaAbsoptionsData(const std::string &folder, const std::string &name,
                                   const NumberFormat &fmt, TextGrid &grid) {
    AbsorptionLoad load;
    load.path = JoinPath(folder, name + ".aab");
    if (PathIsMissing(load.path)) {
        load.status = AbsorptionLoadStatus::Missing;
        load.message = "Absorptionsdatafil\n" + load.path + "\n" + "saknas";
        return load;
    }
    const AbsorptionFileRead read = ReadAbsorptionFile(load.path);
    if (!read.ok) {
        load.status = AbsorptionLoadStatus::Unreadable;
        load.message = read.message;
        return load;
    }
    // A file shorter than one record reads as version 0 and fails the version check, so the grid
    // is left as it was.
    load.version = read.records.empty() ? 0 : read.records.front().Version;
    if (load.version != AbsorptionFileVersion) {
        load.status = AbsorptionLoadStatus::WrongVersion;
        load.message = "Fil från programversion " + std::to_string(load.version) + "\n" +
                       " konvertering behövs";
        return load;
    }
    if (grid.columnCount() < 8)
        grid.setColumnCount(8);
    // One row per record plus heading row 0, which is never written here.
    grid.setRowCount(static_cast<int>(read.records.size()) + 1);
    int number = 0;
    for (size_t k = 0; k < read.records.size(); ++k) {
        const auto &r = read.records[k];
        const int row = static_cast<int>(k) + 1;
        grid.setCell(0, row, r.Name);
        // The numbering skips headings: heading, entry, entry, heading, entry gives "", 1, 2, "",
        // 3.
        grid.setCell(1, row, r.isHeading() ? std::string() : std::to_string(++number));
        for (int c = 0; c < 6; ++c)
            grid.setCell(2 + c, row, DecimalFormat(r.Coefficients[c], fmt));
    }
    return load;
}

} // namespace aurelix
