#pragma once
// Whole-file access for the fixed-record files (catalogues, absorption data, user list).
// Every call opens, works and closes; nothing stays open between calls. Failures return
// false with a Swedish message naming the file in `error`.

#include <cstdint>
#include <string>
#include <string_view>

namespace aurelix {

bool FileExists(const std::string &path);

// Reads the whole file into `bytes`.
bool ReadFileBytes(const std::string &path, std::string &bytes, std::string &error);

// Writes `bytes` to a new file in the same folder and renames it over `path`, so the old
// contents stay whole until the new ones are complete.
bool ReplaceFileAtomically(const std::string &path, std::string_view bytes, std::string &error);

// Appends `bytes` at the end of an existing file (one record).
bool AppendFileBytes(const std::string &path, std::string_view bytes, std::string &error);

// Overwrites `bytes` at `offset` of an existing file (one record in place).
bool WriteFileBytesAt(const std::string &path, uint64_t offset, std::string_view bytes,
                      std::string &error);

// Creates an empty file; an existing file is left alone.
bool CreateEmptyFileIfMissing(const std::string &path, std::string &error);

// The folder part of a path ("" for a bare name) and "folder/name".
std::string FolderOf(const std::string &path);
std::string JoinPath(const std::string &folder, const std::string &name);

} // namespace aurelix
