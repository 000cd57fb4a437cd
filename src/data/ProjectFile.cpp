/*
 * Reads and writes project files as arrays of fixed-size records, and builds the messages shown to
 * the user when this fails. CheckShape decides whether a file is usable, and ReadAll and
 * RecordReader run it before reading. Single-record reads and writes instead take the count from
 * the file size on each call. Writes go through the RecordIo helpers, which report failure as a
 * bool plus an error text that is turned into FileError here. LoadProject decodes record 0 as the
 * general data and checks its version before it decodes any room.
 */
#include "data/ProjectFile.h"

#include "core/NumberFormat.h"
#include "data/RecordIo.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

namespace aurelix {

namespace fs = std::filesystem;

int ProgramMajorVersion() {
    // The text carries a decimal comma; DecimalFormat makes it convert on either machine.
    const NumberFormat fmt = NumberFormat::comma();
    // The version text, "1,15", is converted as a decimal number and truncated, giving 1.
    return static_cast<int>(std::trunc(ToDecimal(DecimalFormat(ProgramVersion, fmt), fmt)));
}

std::optional<int> ParseVersion(const std::string &versionText) {
    int v = 0;
    if (!TryToInteger(versionText, v))
        return std::nullopt;
    return v;
}

std::string VersionRefusalMessage(int storedVersion) {
    return "Filen är skapad av programversion " + std::to_string(storedVersion) +
           ".x. Konvertering till denna programversion " + ProgramVersion +
           " behövs. Använd medföljande konverteringsprogram. Se manual";
}

std::string BadVersionMessage(const std::string &versionText) {
    return "Filen har ett ogiltigt versionsfält (\"" + versionText +
           "\") och är ingen projektfil som detta program kan läsa.";
}

namespace projectfile {

namespace {

uintmax_t FileSize(const fs::path &file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec)
        throw FileError("Kan inte läsa filen " + file.string() + ": " + ec.message());
    return size;
}

} // namespace

std::string OpenFailedMessage(const fs::path &file, int error) {
    return "Kan inte öppna filen " + file.string() + ": " + std::strerror(error);
}

size_t RecordCount(const fs::path &file) {
    // Integer division drops a trailing partial record, so a file of two records plus some extra
    // bytes counts 2.
    return FileSize(file) / ProjectRecordSize;
}

std::optional<std::string> CheckShape(const fs::path &file) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    // fs::status also reports a missing file through ec, so that case is left to the not_found
    // check below rather than the generic read error.
    if (ec && status.type() != fs::file_type::not_found)
        return "Kan inte läsa filen " + file.string() + ": " + ec.message();
    if (status.type() == fs::file_type::not_found)
        return "Filen " + file.string() + " finns inte.";
    if (status.type() == fs::file_type::directory)
        return "Filen " + file.string() + " är en mapp, ingen projektfil.";
    if (status.type() != fs::file_type::regular)
        return "Filen " + file.string() + " är ingen vanlig fil.";
    const auto size = fs::file_size(file, ec);
    if (ec)
        return "Kan inte läsa filen " + file.string() + ": " + ec.message();
    if (size == 0)
        return "Filen " + file.string() + " är tom och innehåller inga poster.";
    // A size that is no multiple of the record size means a partial record at the end, which
    // RecordCount would silently drop.
    if (size % ProjectRecordSize != 0)
        return "Filen " + file.string() + " är skadad: dess storlek (" + std::to_string(size) +
               " byte) är inte ett helt antal poster om " + std::to_string(ProjectRecordSize) +
               " byte.";
    return std::nullopt;
}

RecordBytes ReadRecord(const fs::path &file, size_t index) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FileError(OpenFailedMessage(file, errno));
    // The count comes from the file's current size, so an index at or after the last whole record
    // is refused before any seek.
    if (index >= RecordCount(file))
        throw FileError("Post " + std::to_string(index) + " finns inte i filen " + file.string() +
                        " (läsning efter filens slut).");
    RecordBytes rec{};
    in.seekg(static_cast<std::streamoff>(index * ProjectRecordSize));
    in.read(reinterpret_cast<char *>(rec.data()), ProjectRecordSize);
    if (in.gcount() != static_cast<std::streamsize>(ProjectRecordSize))
        throw FileError("Kan inte läsa post " + std::to_string(index) + " i filen " +
                        file.string());
    return rec;
}

void WriteRecord(const fs::path &file, size_t index, const RecordBytes &rec) {
    const size_t count = RecordCount(file);
    // Only indices up to count are allowed, so records stay contiguous: with 3 records, index 3
    // appends a fourth, index 1 overwrites in place, and index 5 throws.
    if (index > count)
        throw FileError("Post " + std::to_string(index) + " kan inte skrivas i filen " +
                        file.string() + ", som har " + std::to_string(count) + " poster.");
    // Both take the record back when its write or flush fails, so a failed store is never
    // taken for a stored room and leaves the file as it was.
    const std::string_view bytes(reinterpret_cast<const char *>(rec.data()), ProjectRecordSize);
    std::string error;
    const bool ok = index == count
                        ? AppendFileBytes(file.string(), bytes, error)
                        : WriteFileBytesAt(file.string(), index * ProjectRecordSize, bytes, error);
    if (!ok)
        throw FileError("Kan inte skriva post " + std::to_string(index) + ". " + error);
}

void CreateEmpty(const fs::path &file) {
    std::string error;
    // Replacing with no bytes leaves an empty file, which CheckShape reports as having no records
    // until a record is written.
    if (!ReplaceFileAtomically(file.string(), {}, error))
        throw FileError(error);
}

std::vector<RecordBytes> ReadAll(const fs::path &file) {
    if (auto problem = CheckShape(file))
        throw FileError(*problem);
    const size_t count = RecordCount(file);
    std::vector<RecordBytes> records(count);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FileError(OpenFailedMessage(file, errno));
    for (auto &rec : records) {
        in.read(reinterpret_cast<char *>(rec.data()), ProjectRecordSize);
        // A short read here means the file shrank after the size check.
        if (in.gcount() != static_cast<std::streamsize>(ProjectRecordSize))
            throw FileError("Kan inte läsa filen " + file.string());
    }
    return records;
}

void WriteAllAtomic(const fs::path &file, const std::vector<RecordBytes> &records) {
    // The shared replace gives the temporary file a name of its own, keeps the file's mode and
    // has the bytes on disk (fsync, close checked) before the rename puts them in place.
    std::string bytes;
    bytes.reserve(records.size() * ProjectRecordSize);
    for (const auto &rec : records)
        bytes.append(reinterpret_cast<const char *>(rec.data()), ProjectRecordSize);
    std::string error;
    if (!ReplaceFileAtomically(file.string(), bytes, error))
        throw FileError(error);
}

namespace {
// 32 records: about 400 kB, a few reads for a large project.
constexpr size_t BlockRecords = 32;
static_assert(sizeof(RecordBytes) == ProjectRecordSize, "records are read back to back");
} // namespace

RecordReader::RecordReader(const fs::path &file) : file_(file) {
    if (auto problem = CheckShape(file))
        throw FileError(*problem);
    // The count is taken once here; if the file shrinks later, record() sees a short read.
    count_ = RecordCount(file);
    in_.open(file, std::ios::binary);
    if (!in_)
        throw FileError(OpenFailedMessage(file, errno));
}

const RecordBytes &RecordReader::record(size_t index) {
    if (index >= blockStart_ && index < blockStart_ + blockSize_)
        return block_[index - blockStart_];
    // Reads up to BlockRecords records from index on, fewer near the end: with 100 records and
    // index 90, it reads ten. An index past the count asks for one record, so the read comes back
    // empty and throws below.
    const size_t wanted = index < count_ ? std::min(BlockRecords, count_ - index) : 1;
    // The buffer only grows, so a later, smaller block reuses it; the static_assert above lets the
    // vector's records be filled by one read.
    block_.resize(std::max(block_.size(), wanted));
    // Clears the eof or fail state left by a previous short read; without this the seek and read
    // would do nothing.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(index * ProjectRecordSize));
    in_.read(reinterpret_cast<char *>(block_.data()->data()),
             static_cast<std::streamsize>(wanted * ProjectRecordSize));
    // A partial record at the end is not counted, and blockSize_ then limits later cache hits to
    // the records actually read.
    const auto got = static_cast<size_t>(in_.gcount()) / ProjectRecordSize;
    blockStart_ = index;
    blockSize_ = got;
    if (got == 0)
        throw FileError("Kan inte läsa post " + std::to_string(index) + " i filen " +
                        file_.string() + " (läsning efter filens slut).");
    return block_[0];
}

} // namespace projectfile

ProjectContents LoadProject(const fs::path &file) {
    const auto records = projectfile::ReadAll(file);
    ProjectContents p;
    // ReadAll's shape check refuses an empty file, so records[0] exists and records.size() - 1
    // cannot underflow; record i becomes rooms[i - 1].
    p.general = DecodeGeneral(records[0]);
    const auto version = ParseVersion(p.general.Version);
    if (!version)
        throw FileError(BadVersionMessage(p.general.Version));
    // Any stored whole number other than the program's major version is refused before a room is
    // decoded.
    if (*version != ProgramMajorVersion())
        throw FileError(VersionRefusalMessage(*version));
    p.rooms.reserve(records.size() - 1);
    for (size_t i = 1; i < records.size(); ++i)
        p.rooms.push_back(DecodeRoom(records[i]));
    return p;
}

} // namespace aurelix
