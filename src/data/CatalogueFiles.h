#pragma once
// The catalogue files and their operations: the project's terminal (.am1) and silencer
// (.am2) catalogues beside the project file, the duct and bend catalogues in the program
// folder. Each call opens, works and closes. Messages are the Swedish texts the window
// shows ("\n" is a line break).

#include "core/NumberFormat.h"
#include "data/CatalogueRecords.h"

#include <string>
#include <vector>

namespace aurelix {

constexpr const char *DuctCatalogueName = "Kanaler.am3";
constexpr const char *BendCatalogueName = "kanalböj.am4";

enum class CatalogueStatus {
    Ok,         // records in file order
    Empty,      // a file of no records: no message
    Refused,    // record 0 of another major version, or a version text that is no number
    Missing,    // the file cannot be opened
    Damaged,    // the size is not a whole number of records: the whole ones are given
    Unreadable, // some other read error
};

template <typename Record> struct CatalogueRead {
    CatalogueStatus status = CatalogueStatus::Empty;
    std::vector<Record> records; // filled for Ok and Damaged
    std::string message;         // for every status but Ok and Empty
    std::string path;            // the file that was read

    // Whether the records may be used (a damaged file's whole records included).
    bool usable() const {
        return status == CatalogueStatus::Ok || status == CatalogueStatus::Damaged ||
               status == CatalogueStatus::Empty;
    }
};

// Result of a write; `error` names the file when it failed.
struct CatalogueWrite {
    bool ok = true;
    std::string error;
};

std::string TerminalCataloguePath(const std::string &projectPath); // projectPath + ".am1"
std::string SilencerCataloguePath(const std::string &projectPath); // projectPath + ".am2"

// 1. Creates missing .am1 and .am2 files empty, without a message. Nothing for an empty path.
CatalogueWrite PrepareProjectCatalogues(const std::string &projectPath);

// 2 and 3. `pathWithoutExtension` is a project path without extension. The version of
// record 0 decides (major part 1 passes); later records' versions are not looked at.
CatalogueRead<TTerminalRecord> ReadTerminalCatalogue(const std::string &pathWithoutExtension,
                                                     const NumberFormat &fmt);
CatalogueRead<TSilencerRecord> ReadSilencerCatalogue(const std::string &pathWithoutExtension,
                                                     const NumberFormat &fmt);

// 4 and 5. Replace the whole file (through a temporary file) with one record per entry,
// version "1,15". Nothing happens for an empty project path.
CatalogueWrite WriteTerminalCatalogue(const std::string &projectPath,
                                      const std::vector<TTerminalRecord> &records);
CatalogueWrite WriteSilencerCatalogue(const std::string &projectPath,
                                      const std::vector<TSilencerRecord> &records);

// Appends one record (the single-record store of a new entry, before its list is sorted).
CatalogueWrite AppendTerminalRecord(const std::string &projectPath, const TTerminalRecord &r);
CatalogueWrite AppendSilencerRecord(const std::string &projectPath, const TSilencerRecord &r);

// 6 and 7. Missing: "Datafil\n<folder>/kanaler.am3\nsaknas" (bends: kanalböj.am4).
CatalogueRead<TDuctRecord> ReadDuctCatalogue(const std::string &programFolder);
CatalogueRead<TBendRecord> ReadBendCatalogue(const std::string &programFolder);

// Any of the four kinds read from an explicit file, without the version rule (for the
// catalogue tool, which shows whatever a file holds).
CatalogueRead<TTerminalRecord> ReadTerminalFile(const std::string &path);
CatalogueRead<TSilencerRecord> ReadSilencerFile(const std::string &path);
CatalogueRead<TDuctRecord> ReadDuctFile(const std::string &path);
CatalogueRead<TBendRecord> ReadBendFile(const std::string &path);

// Writes whole catalogues to an explicit file (through a temporary file).
CatalogueWrite WriteTerminalFile(const std::string &path, const std::vector<TTerminalRecord> &r);
CatalogueWrite WriteSilencerFile(const std::string &path, const std::vector<TSilencerRecord> &r);
CatalogueWrite WriteDuctFile(const std::string &path, const std::vector<TDuctRecord> &r);
CatalogueWrite WriteBendFile(const std::string &path, const std::vector<TBendRecord> &r);

// The version rule shared by the catalogues: the text (after DecimalFormat) converted,
// truncated toward zero and compared with 1. False also for a text that is no number.
bool IsReadableCatalogueVersion(const std::string &versionText, const NumberFormat &fmt);

// The message for a record file whose size is not a whole number of records.
std::string DamagedFileMessage(const std::string &path, size_t size, size_t recordSize);

} // namespace aurelix
