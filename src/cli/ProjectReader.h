#pragma once
// A project file read in blocks of records for the commands that visit its rooms.

#include "cli/Cli.h"
#include "core/ProjectData.h"
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace aurelix::cli {

// The message on stderr; ExitUsage.
int UsageError(Context &ctx, const std::string &message);

// The version rule of record 0: the file is refused (FileError) unless Version is the
// program's major version as a whole number.
void CheckVersion(const std::string &version);

// Reads a project a block of records at a time through one open file, so a command that
// visits every room holds only a few rooms at once. The constructor checks the shape and the
// version and throws FileError with the user's message.
class ProjectReader {
  public:
    explicit ProjectReader(const std::string &file);

    const TGeneralData &general() const { return general_; }
    size_t roomCount() const { return records_.count() - 1; }

    // Record 0 (the general record) and room n (1 .. roomCount()), valid until the next call.
    const RecordBytes &record(size_t index) { return records_.record(index); }
    const RecordBytes &room(size_t n) { return records_.record(n); }
    projectfile::RecordReader &records() { return records_; }

  private:
    projectfile::RecordReader records_;
    TGeneralData general_;
};

// What "Sök fel" finds first: the general data's missing items (room 0), else those of the
// first incomplete room.
struct Finding {
    size_t room = 0;
    std::vector<std::string> missing;
};
// The general data, then rooms first..last in order, each as the window shows it.
std::optional<Finding> SoekFel(ProjectReader &project, const TGeneralData &general, size_t first,
                               size_t last);

// Opens the project or says why not on stderr.
std::optional<ProjectReader> Open(const std::string &file, Context &ctx);

} // namespace aurelix::cli
