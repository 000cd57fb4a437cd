#include "data/RecordIo.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace aurelix {

namespace {

IoFault &Fault() {
    static IoFault fault;
    return fault;
}

std::string Reason(int error = errno) {
    return std::strerror(error);
}

std::string WriteError(const std::string &path, int error = errno) {
    return "Kan ej skriva filen " + path + ": " + Reason(error);
}

// Asks the test seam; sets errno and returns false when the step is to fail.
bool StepAllowed(IoStep step) {
    if (!Fault())
        return true;
    if (const int error = Fault()(step)) {
        errno = error;
        return false;
    }
    return true;
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset, bool append) {
    if (!StepAllowed(IoStep::Write)) {
        // Half the bytes reach the file before the failure, as on a full disk.
        const int error = errno;
        const size_t half = bytes.size() / 2;
        if (half > 0 && (append ? ::write(fd, bytes.data(), half)
                                : ::pwrite(fd, bytes.data(), half, offset)) < 0) {
            // The failure reported is the injected one either way.
        }
        errno = error;
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = append ? ::write(fd, bytes.data() + done, bytes.size() - done)
                                 : ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                            offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    return WriteAllAt(fd, bytes, 0, true);
}

bool Sync(int fd) {
    return StepAllowed(IoStep::Fsync) && ::fsync(fd) == 0;
}

// The file a path names once symbolic links are followed (the last component only may be a
// dangling link: its target is the file to create). Folders on the way are left as they are.
bool FollowLinks(const std::string &path, std::string &target, std::string &error) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buf, sizeof buf - 1);
        if (n < 0) {
            error = WriteError(path);
            return false;
        }
        const std::string link(buf, static_cast<size_t>(n));
        target = link.front() == '/' ? link : JoinPath(FolderOf(target), link);
    }
    error = WriteError(path, ELOOP);
    return false;
}

// A file with no write permission bit is refused, also for root, whom the system would let
// through; so is a file the process may not write.
bool CheckWritable(const std::string &shown, const struct stat &st, const std::string &path,
                   std::string &error) {
    if (!S_ISREG(st.st_mode)) {
        error = "Kan ej skriva filen " + shown + ": " +
                (S_ISDIR(st.st_mode) ? "det är en mapp" : "inte en vanlig fil");
        return false;
    }
    if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) {
        error = "Kan ej skriva filen " + shown + ": filen är skrivskyddad";
        return false;
    }
    return true;
}

bool AllDigits(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Removes ".NAME.PID.N.tmp" files in `folder` whose process has ended: what a write killed
// half-way left behind.
void RemoveStaleTemporaries(const std::string &folder, const std::string &name) {
    const std::string prefix = "." + name + ".";
    const std::string suffix = ".tmp";
    DIR *dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view file = entry->d_name;
        if (file.size() <= prefix.size() + suffix.size() ||
            file.substr(0, prefix.size()) != prefix ||
            file.substr(file.size() - suffix.size()) != suffix)
            continue;
        const std::string_view middle =
            file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
        const size_t dot = middle.find('.');
        if (dot == std::string_view::npos || !AllDigits(middle.substr(0, dot)) ||
            !AllDigits(middle.substr(dot + 1)) || dot > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(std::string(middle.substr(0, dot))));
        if (pid <= 0 || pid == ::getpid())
            continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue; // that process still runs (or is not ours to ask about)
        ::unlink(JoinPath(folder, std::string(file)).c_str());
    }
    ::closedir(dir);
}

} // namespace

void SetIoFaultForTesting(IoFault fault) {
    Fault() = std::move(fault);
}

bool FileExists(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathIsMissing(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool ReadFileBytes(const std::string &path, std::string &bytes, std::string &error) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Kan ej öppna filen " + path + ": " + Reason();
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "Kan ej läsa filen " + path + ": " +
                (S_ISDIR(st.st_mode) ? "det är en mapp" : "inte en vanlig fil");
        ::close(fd);
        return false;
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = "Kan ej läsa filen " + path + ": " + Reason();
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool ReplaceFileAtomically(const std::string &path, std::string_view bytes, std::string &error) {
    static std::atomic<unsigned> counter{0};
    std::string target;
    if (!FollowLinks(path, target, error))
        return false;
    // Keep the permissions of the file being replaced.
    mode_t mode = 0666;
    bool existed = false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!CheckWritable(path, st, target, error))
            return false;
        mode = st.st_mode & 07777;
        existed = true;
    } else if (errno != ENOENT) {
        error = WriteError(path);
        return false;
    }
    const std::string folder = FolderOf(target);
    const std::string name = std::filesystem::path(target).filename().string();
    RemoveStaleTemporaries(folder, name);
    const std::string temp = JoinPath(folder, "." + name + "." + std::to_string(::getpid()) + "." +
                                                  std::to_string(counter++) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        error = WriteError(path);
        return false;
    }
    // The umask may have narrowed the old file's mode given to open; a new file keeps it.
    if (existed && ::fchmod(fd, mode) != 0) {
        // Not fatal: the file still gets its bytes.
    }
    if (!WriteAll(fd, bytes) || !Sync(fd)) {
        error = WriteError(path);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
        error = WriteError(path);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dirFd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

namespace {

// Opens an existing file for a change in place, refusing what ReplaceFileAtomically refuses
// and clearing what an ended whole-file write to it left behind.
int OpenForChange(const std::string &path, std::string &error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = WriteError(path);
        return -1;
    }
    if (!CheckWritable(path, st, path, error))
        return -1;
    std::string target;
    if (FollowLinks(path, target, error))
        RemoveStaleTemporaries(FolderOf(target), std::filesystem::path(target).filename().string());
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        error = WriteError(path);
    return fd;
}

bool CloseChecked(int fd, const std::string &path, std::string &error) {
    if (::close(fd) != 0) {
        error = WriteError(path);
        return false;
    }
    return true;
}

} // namespace

bool AppendFileBytes(const std::string &path, std::string_view bytes, std::string &error) {
    const int fd = OpenForChange(path, error);
    if (fd < 0)
        return false;
    const off_t oldSize = ::lseek(fd, 0, SEEK_END);
    if (oldSize < 0 || !WriteAllAt(fd, bytes, oldSize, false) || !Sync(fd)) {
        error = WriteError(path);
        // Cut back what reached the file, so no part of a record stays behind.
        if (oldSize >= 0 && ::ftruncate(fd, oldSize) == 0)
            ::fsync(fd);
        ::close(fd);
        return false;
    }
    return CloseChecked(fd, path, error);
}

bool WriteFileBytesAt(const std::string &path, uint64_t offset, std::string_view bytes,
                      std::string &error) {
    const int fd = OpenForChange(path, error);
    if (fd < 0)
        return false;
    // The bytes about to be overwritten, to put back when the write fails.
    std::string old(bytes.size(), '\0');
    ssize_t got = 0;
    do
        got = ::pread(fd, old.data(), old.size(), static_cast<off_t>(offset));
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        error = WriteError(path);
        ::close(fd);
        return false;
    }
    old.resize(static_cast<size_t>(got));
    struct stat st {};
    const bool sized = ::fstat(fd, &st) == 0;
    if (!WriteAllAt(fd, bytes, static_cast<off_t>(offset), false) || !Sync(fd)) {
        error = WriteError(path);
        bool restored = ::pwrite(fd, old.data(), old.size(), static_cast<off_t>(offset)) ==
                        static_cast<ssize_t>(old.size());
        if (restored && sized)
            restored = ::ftruncate(fd, st.st_size) == 0;
        if (restored)
            restored = ::fsync(fd) == 0;
        if (!restored)
            error += "\nDe gamla uppgifterna kunde inte skrivas tillbaka.";
        ::close(fd);
        return false;
    }
    return CloseChecked(fd, path, error);
}

bool CreateEmptyFileIfMissing(const std::string &path, std::string &error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST)
        return true;
    error = "Kan ej skapa filen " + path + ": " + Reason();
    return false;
}

std::string FolderOf(const std::string &path) {
    return std::filesystem::path(path).parent_path().string();
}

std::string JoinPath(const std::string &folder, const std::string &name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace aurelix
