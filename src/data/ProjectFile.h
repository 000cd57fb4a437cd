#pragma once
// Access to a project file (*.adi): a whole number of 12494-byte records, record 0 general,
// record n room n. Every call opens and closes the file itself. Failures are FileError with a
// message fit to show the user; nothing is written when a check fails.

#include "data/ProjectRecord.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace aurelix {

class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The program's version text and its major part ("1,15" -> 1), converted the way the
// program converts its own decimal constants, so it works with either decimal separator.
constexpr const char *ProgramVersion = "1,15";
int ProgramMajorVersion();

// The Version field as a whole number; empty when it is not one.
std::optional<int> ParseVersion(const std::string &versionText);
// "Filen är skapad av programversion 2.x. Konvertering till denna programversion 1,15 behövs. ..."
std::string VersionRefusalMessage(int storedVersion);
// For a Version field that is no whole number at all.
std::string BadVersionMessage(const std::string &versionText);

namespace projectfile {

// "Kan inte öppna filen X: " and the system's reason for `error` (an errno value).
std::string OpenFailedMessage(const std::filesystem::path &file, int error);

// Number of whole records; throws FileError when the file cannot be read.
size_t RecordCount(const std::filesystem::path &file);

// Empty when the file is a usable project file (exists, at least one record, a whole number
// of records); otherwise the message that says what is wrong.
std::optional<std::string> CheckShape(const std::filesystem::path &file);

// Throws FileError when the index lies beyond the last record (a read past the end).
RecordBytes ReadRecord(const std::filesystem::path &file, size_t index);

// Writes at index (index == count appends). Throws FileError when index > count or on failure.
void WriteRecord(const std::filesystem::path &file, size_t index, const RecordBytes &rec);

// Creates (or empties) the file.
void CreateEmpty(const std::filesystem::path &file);

// The whole file in one read; refuses a file that is not a whole number of records.
std::vector<RecordBytes> ReadAll(const std::filesystem::path &file);

// Writes all records to a temporary file beside `file` and renames it over `file`, so an
// interrupted write leaves either the old or the new file.
void WriteAllAtomic(const std::filesystem::path &file, const std::vector<RecordBytes> &records);

// Reads the records of one open project file in blocks of many records, for runs that visit
// rooms in order; a jump elsewhere reads the block from there. The constructor checks the
// shape (FileError with the user's message).
class RecordReader {
  public:
    explicit RecordReader(const std::filesystem::path &file);

    size_t count() const { return count_; }
    // Record `index` (0 .. count() - 1), valid until the next call. Throws FileError when it
    // cannot be read (the file shrank).
    const RecordBytes &record(size_t index);

  private:
    std::filesystem::path file_;
    std::ifstream in_;
    size_t count_ = 0;
    size_t blockStart_ = 0;
    size_t blockSize_ = 0;
    std::vector<RecordBytes> block_;
};

} // namespace projectfile

// A project read for the command line and checks: the general record, its version verdict
// and the rooms. Throws FileError with the user's message for a damaged file, a refused or
// unreadable version.
struct ProjectContents {
    TGeneralData general;
    std::vector<TRoomData> rooms; // rooms[0] is room 1
};
ProjectContents LoadProject(const std::filesystem::path &file);

} // namespace aurelix
