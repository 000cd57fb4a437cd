#pragma once
// What the tests and benchmarks share: temporary folders, whole files as bytes, the worked
// example of the room calculation and project files written from field values. Free of Qt
// and of GoogleTest, so window tests and benchmarks can use it too.

#include "core/ProjectData.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace aurelix::support {

// A new, empty folder "aurelix-<label>-XXXXXX" in the system's temporary folder, removed
// with its contents when the object goes.
class TempDir {
  public:
    explicit TempDir(const std::string &label = "test");
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    std::filesystem::path path;

    std::string operator/(const std::string &name) const { return (path / name).string(); }
    std::string str() const { return path.string(); }
};

// A row of a catalogue list: maker, type and the band values 1 .. 8.
std::array<std::string, 10> SilencerRow(const std::string &maker, const std::string &type);

// The whole file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path &file);
// Creates or replaces the file with exactly these bytes.
void WriteBytes(const std::filesystem::path &file, const std::string &bytes);

// The worked example of the room calculation: a supply system with a duct system of
// 25 dB(A), 1,2 m3/s and the fan spectrum 80 78 75 72 70 66 62 58.
TGeneralData ExampleGeneral();

// The example's room with only what the calculation reads: two supply terminals of 30 dB(A)
// and 50 l/s, Q 2, 14 m2 Sabine, 35 dB(A) at 15 dm, and one silencer whose attenuation is
// 20 25 28 28 26 22 18 12. Its last result row is -2 0 -1 -1 0 1 2 3.
TRoomData ExampleRoom(const std::string &name);

// The same room as a user fills it in: with the space, the dimensions, the mean absorption
// and the terminal's and the silencer's makers and types as well.
TRoomData FilledExampleRoom(const std::string &name);

// A project file of record 0 and one room record each, written through the record layout
// onto zeroed records.
void WriteProject(const std::filesystem::path &file, const TGeneralData &general,
                  const std::vector<TRoomData> &rooms);

// A project of `rooms` varied rooms (sizes, filters, terminals, 0 to 12 components; fixed
// by `seed`) under a supply fan, decimal texts with a comma. With `incomplete` every 97th
// room lacks its Q, so a run also takes the check's early way out.
void WriteVariedProject(const std::filesystem::path &file, int rooms, unsigned seed,
                        bool incomplete);

// The room names of a project file in record order.
std::vector<std::string> RoomNames(const std::filesystem::path &file);

} // namespace aurelix::support
