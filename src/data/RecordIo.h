#pragma once
// Whole-file access for the fixed-record files (catalogues, absorption data, user list,
// projects). Every call opens, works and closes; nothing stays open between calls. Failures
// return false with a Swedish message naming the file and the system's reason in `error`.
// Writes never leave a file half changed: a whole file is written beside its target and
// renamed over it, and a record written in place or appended is taken back when its write or
// its flush to disk fails.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace aurelix {

bool FileExists(const std::string &path);
// Nothing at all is at the path (a folder or an unreadable file is something: reading it
// tells why it cannot be used).
bool PathIsMissing(const std::string &path);

// Reads the whole file into `bytes`.
bool ReadFileBytes(const std::string &path, std::string &bytes, std::string &error);

// Writes `bytes` to a new file `.NAME.PID.N.tmp` beside the file and renames it over it, so
// the old contents stay whole until the new ones are complete. A symbolic link is followed:
// the file it points to is replaced, beside itself. A read-only file (no write permission
// bit, also for root) is refused. Temporary files of that naming left for the same file by a
// process that no longer runs are removed first.
bool ReplaceFileAtomically(const std::string &path, std::string_view bytes, std::string &error);

// Appends `bytes` at the end of an existing file (one record); on failure the file is cut
// back to its old size.
bool AppendFileBytes(const std::string &path, std::string_view bytes, std::string &error);

// Overwrites `bytes` at `offset` of an existing file (one record in place); on failure the
// old bytes are written back.
bool WriteFileBytesAt(const std::string &path, uint64_t offset, std::string_view bytes,
                      std::string &error);

// Creates an empty file; an existing file is left alone.
bool CreateEmptyFileIfMissing(const std::string &path, std::string &error);

// The folder part of a path ("" for a bare name) and "folder/name".
std::string FolderOf(const std::string &path);
std::string JoinPath(const std::string &folder, const std::string &name);

// The test seam: the fault, when set, is asked before every write and every fsync of the
// calls above; a non-zero errno makes that step fail with it. A failing write first writes
// half of its bytes, as a full disk does. Set an empty function to end it.
enum class IoStep { Write, Fsync };
using IoFault = std::function<int(IoStep)>;
void SetIoFaultForTesting(IoFault fault);

} // namespace aurelix
