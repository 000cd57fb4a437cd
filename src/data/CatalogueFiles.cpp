/*
 * Reads and writes catalogues stored as back-to-back records of one fixed size per kind.
 * ReadRecords loads the whole file, decodes each complete slice with the kind's decoder and sets
 * the status. The project readers for terminals and silencers then pass the result through
 * JudgeVersion, while the *File readers skip that step. WriteRecords concatenates the encoded
 * records and hands the bytes to ReplaceFileAtomically in one call. The project writers and
 * appenders stamp every record with CatalogueVersionText first, and do nothing for an empty
 * project path.
 */
#include "data/CatalogueFiles.h"

#include "data/RecordIo.h"

#include <cmath>

namespace aurelix {

namespace {

// Reads every whole record of `path`. Nothing at the path gives Missing with
// `missingMessage` ("Filen X saknas" when that is empty); anything else that cannot be read
// gives Unreadable with the system's reason.
template <typename Record, typename Decode>
CatalogueRead<Record> ReadRecords(const std::string &path, size_t recordSize, Decode decode,
                                  const std::string &missingMessage) {
    CatalogueRead<Record> result;
    result.path = path;
    std::string bytes, error;
    // The missing check comes before reading, so a path that is not there gets the Missing message
    // rather than the system's read error.
    if (PathIsMissing(path)) {
        result.status = CatalogueStatus::Missing;
        result.message = missingMessage.empty() ? "Filen " + path + " saknas" : missingMessage;
        return result;
    }
    // A folder of that name or a file that may not be read is there, but not usable: the
    // system's reason says why.
    if (!ReadFileBytes(path, bytes, error)) {
        result.status = CatalogueStatus::Unreadable;
        result.message = error;
        return result;
    }
    // Only whole records are decoded. With 100-byte records, a 250-byte file gives two records and
    // a Damaged status naming 250 bytes; the remaining 50 bytes are ignored. A zero-byte file
    // gives Empty with no message.
    const size_t whole = bytes.size() / recordSize;
    result.records.reserve(whole);
    for (size_t i = 0; i < whole; ++i)
        result.records.push_back(
            decode(std::string_view(bytes).substr(i * recordSize, recordSize)));
    if (bytes.size() % recordSize != 0) {
        result.status = CatalogueStatus::Damaged;
        result.message = DamagedFileMessage(path, bytes.size(), recordSize);
    } else {
        result.status = whole == 0 ? CatalogueStatus::Empty : CatalogueStatus::Ok;
    }
    return result;
}

// Applies the version rule to a terminal or silencer catalogue already read.
template <typename Record>
void JudgeVersion(CatalogueRead<Record> &read, const NumberFormat &fmt, const char *kindCapital,
                  const char *kindLower) {
    if (read.records.empty())
        return; // no record 0: nothing to judge, an empty (or damaged) list
    // Only record 0's version is judged. A text that is not a number and a number whose whole part
    // is not 1 get different messages. Both clear the records and set Refused, which also replaces
    // a Damaged status and its message.
    const std::string &version = read.records.front().Version;
    long double value = 0;
    if (!TryToDecimal(DecimalFormat(version, fmt), fmt, value)) {
        read.status = CatalogueStatus::Refused;
        read.records.clear();
        read.message = std::string(kindCapital) + " i " + read.path + " har versionstexten \"" +
                       version + "\", som inte är ett tal\nKan ej läsa " + kindLower;
        return;
    }
    if (!IsReadableCatalogueVersion(version, fmt)) {
        read.status = CatalogueStatus::Refused;
        read.records.clear();
        read.message = std::string(kindCapital) + " är från version " + version + "\n" +
                       "Programmet är version " + CatalogueVersionText + "\n" + "Kan ej läsa " +
                       kindLower;
    }
}

// Every record is encoded in order into one buffer before anything is written, so an empty vector
// writes an empty file. ok and error come from ReplaceFileAtomically.
template <typename Record, typename Encode>
CatalogueWrite WriteRecords(const std::string &path, const std::vector<Record> &records,
                            Encode encode) {
    std::string bytes;
    for (const auto &r : records)
        bytes += encode(r);
    CatalogueWrite result;
    result.ok = ReplaceFileAtomically(path, bytes, result.error);
    return result;
}

// Builds a three-line message: "Datafil", the joined path, then "saknas". shownName may differ
// from the name actually opened.
std::string MissingDataFileMessage(const std::string &programFolder, const char *shownName) {
    return std::string("Datafil\n") + JoinPath(programFolder, shownName) + "\n" + "saknas";
}

// Takes the record by value and returns a stamped copy, leaving the caller's record unchanged.
template <typename Record> Record WithCurrentVersion(Record r) {
    r.Version = CatalogueVersionText;
    return r;
}

} // namespace

std::string TerminalCataloguePath(const std::string &projectPath) {
    return projectPath + ".am1";
}
std::string SilencerCataloguePath(const std::string &projectPath) {
    return projectPath + ".am2";
}

// Example: "1,15" gives 1.15, which truncates to 1 and passes; "0,9" truncates to 0 and "2,0" to
// 2, so both are refused.
bool IsReadableCatalogueVersion(const std::string &versionText, const NumberFormat &fmt) {
    long double value = 0;
    if (!TryToDecimal(DecimalFormat(versionText, fmt), fmt, value))
        return false;
    return std::trunc(value) == 1.0L;
}

std::string DamagedFileMessage(const std::string &path, size_t size, size_t recordSize) {
    return "Filen " + path + " är skadad:\n" + "storleken " + std::to_string(size) +
           " byte är inte ett helt antal poster om " + std::to_string(recordSize) + " byte.\n" +
           "De hela posterna används; filen ändras inte.";
}

// Both files are tried even if the first one fails, and only the first error is kept. An empty
// path returns ok with nothing done.
CatalogueWrite PrepareProjectCatalogues(const std::string &projectPath) {
    CatalogueWrite result;
    if (projectPath.empty())
        return result;
    for (const auto &path :
         {TerminalCataloguePath(projectPath), SilencerCataloguePath(projectPath)}) {
        std::string error;
        if (!CreateEmptyFileIfMissing(path, error) && result.ok) {
            result.ok = false;
            result.error = error;
        }
    }
    return result;
}

CatalogueRead<TTerminalRecord> ReadTerminalCatalogue(const std::string &pathWithoutExtension,
                                                     const NumberFormat &fmt) {
    auto read = ReadTerminalFile(TerminalCataloguePath(pathWithoutExtension));
    JudgeVersion(read, fmt, "Dondata", "dondata");
    return read;
}

CatalogueRead<TSilencerRecord> ReadSilencerCatalogue(const std::string &pathWithoutExtension,
                                                     const NumberFormat &fmt) {
    auto read = ReadSilencerFile(SilencerCataloguePath(pathWithoutExtension));
    JudgeVersion(read, fmt, "Ljuddämpardata", "ljuddämpardata");
    return read;
}

CatalogueWrite WriteTerminalCatalogue(const std::string &projectPath,
                                      const std::vector<TTerminalRecord> &records) {
    if (projectPath.empty())
        return {};
    // The records' own versions are replaced by CatalogueVersionText before encoding, unlike
    // WriteTerminalFile, which writes them as given.
    return WriteRecords(TerminalCataloguePath(projectPath), records, [](const TTerminalRecord &r) {
        return EncodeTerminal(WithCurrentVersion(r));
    });
}

CatalogueWrite WriteSilencerCatalogue(const std::string &projectPath,
                                      const std::vector<TSilencerRecord> &records) {
    if (projectPath.empty())
        return {};
    return WriteRecords(SilencerCataloguePath(projectPath), records, [](const TSilencerRecord &r) {
        return EncodeSilencer(WithCurrentVersion(r));
    });
}

// Adds one encoded record, stamped with the current version, to the end of the existing file
// through AppendFileBytes.
CatalogueWrite AppendTerminalRecord(const std::string &projectPath, const TTerminalRecord &r) {
    CatalogueWrite result;
    if (projectPath.empty())
        return result;
    result.ok = AppendFileBytes(TerminalCataloguePath(projectPath),
                                EncodeTerminal(WithCurrentVersion(r)), result.error);
    return result;
}

CatalogueWrite AppendSilencerRecord(const std::string &projectPath, const TSilencerRecord &r) {
    CatalogueWrite result;
    if (projectPath.empty())
        return result;
    result.ok = AppendFileBytes(SilencerCataloguePath(projectPath),
                                EncodeSilencer(WithCurrentVersion(r)), result.error);
    return result;
}

CatalogueRead<TDuctRecord> ReadDuctCatalogue(const std::string &programFolder) {
    // The message names the file in lower case while the file itself is "Kanaler.am3".
    return ReadRecords<TDuctRecord>(JoinPath(programFolder, DuctCatalogueName), DuctRecordSize,
                                    DecodeDuct,
                                    MissingDataFileMessage(programFolder, "kanaler.am3"));
}

CatalogueRead<TBendRecord> ReadBendCatalogue(const std::string &programFolder) {
    return ReadRecords<TBendRecord>(JoinPath(programFolder, BendCatalogueName), BendRecordSize,
                                    DecodeBend,
                                    MissingDataFileMessage(programFolder, BendCatalogueName));
}

// An empty missing message makes ReadRecords use its default "Filen <path> saknas".
CatalogueRead<TTerminalRecord> ReadTerminalFile(const std::string &path) {
    return ReadRecords<TTerminalRecord>(path, TerminalRecordSize, DecodeTerminal, "");
}
CatalogueRead<TSilencerRecord> ReadSilencerFile(const std::string &path) {
    return ReadRecords<TSilencerRecord>(path, SilencerRecordSize, DecodeSilencer, "");
}
CatalogueRead<TDuctRecord> ReadDuctFile(const std::string &path) {
    return ReadRecords<TDuctRecord>(path, DuctRecordSize, DecodeDuct, "");
}
CatalogueRead<TBendRecord> ReadBendFile(const std::string &path) {
    return ReadRecords<TBendRecord>(path, BendRecordSize, DecodeBend, "");
}

// These writers keep each record's version as given, which is how a CSV build preserves the
// version of every row.
CatalogueWrite WriteTerminalFile(const std::string &path, const std::vector<TTerminalRecord> &r) {
    return WriteRecords(path, r, EncodeTerminal);
}
CatalogueWrite WriteSilencerFile(const std::string &path, const std::vector<TSilencerRecord> &r) {
    return WriteRecords(path, r, EncodeSilencer);
}
CatalogueWrite WriteDuctFile(const std::string &path, const std::vector<TDuctRecord> &r) {
    return WriteRecords(path, r, EncodeDuct);
}
CatalogueWrite WriteBendFile(const std::string &path, const std::vector<TBendRecord> &r) {
    return WriteRecords(path, r, EncodeBend);
}

} // namespace aurelix
