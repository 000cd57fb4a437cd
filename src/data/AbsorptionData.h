#pragma once
// Absorption data files (*.aab) in the program folder: records of 310 bytes, no header.
// Each record is one entry (a surface, an object, or a group heading when its 125 Hz text is
// empty); the int16 at 0 of the first record is the file version and must be 1.

#include "core/NumberFormat.h"
#include "core/TextGrid.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aurelix {

constexpr int AbsorptionRecordSize = 310;
constexpr int AbsorptionFileVersion = 1;
constexpr int AbsorptionNameCapacity = 80;
constexpr int AbsorptionCoefficientCapacity = 5;

struct TAbsorptionRecord {
    int16_t Version = AbsorptionFileVersion; // int16 at 0
    std::string Name;                        // string[80] at 2
    std::array<std::string, 6> Coefficients; // string[5] at 83 + 6k, 125 .. 4000 Hz; 119.. unread

    bool isHeading() const { return Coefficients[0].empty(); }
};

TAbsorptionRecord DecodeAbsorption(std::string_view bytes); // one record's bytes
std::string EncodeAbsorption(const TAbsorptionRecord &r);   // unread bytes zero

// The 8 heading texts of AbsorpGrid's row 0.
extern const std::array<const char *, 8> AbsorpGridHeadings;

// VisaMaterial: the names, without extension, of the files in `folder` that match `mask`
// ("*.aab"; '*' and '?' as wildcards, case-sensitive like the file system), sorted
// by name so the list does not depend on the file system's order.
std::vector<std::string> VisaMaterial(const std::string &folder, const std::string &mask);

enum class AbsorptionLoadStatus { Loaded, Missing, WrongVersion, Unreadable };

struct AbsorptionLoad {
    AbsorptionLoadStatus status = AbsorptionLoadStatus::Loaded;
    int version = 0;     // of the first record (0 when the file is shorter than one record)
    std::string message; // for every status but Loaded; WrongVersion also wants a beep
    std::string path;
};

// HamtaAbsoptionsData: loads <folder>/<name>.aab into `grid` (8 columns; row 0, the
// headings, is left alone): record k becomes row k with the name, a running number counting
// only entries with a 125 Hz text, and the six coefficients through DecimalFormat. The grid
// ends with one row per record. Missing file or another version: `grid` keeps what it holds.
// A trailing part of a record is ignored. The caller clears DataChanged after a load.
AbsorptionLoad HamtaAbsoptionsData(const std::string &folder, const std::string &name,
                                   const NumberFormat &fmt, TextGrid &grid);

// All whole records of an absorption file, without the version rule (the catalogue tool).
struct AbsorptionFileRead {
    bool ok = false;
    bool damaged = false; // a trailing part of a record was ignored
    std::string message;
    std::vector<TAbsorptionRecord> records;
};
AbsorptionFileRead ReadAbsorptionFile(const std::string &path);
bool WriteAbsorptionFile(const std::string &path, const std::vector<TAbsorptionRecord> &records,
                         std::string &error);

} // namespace aurelix
