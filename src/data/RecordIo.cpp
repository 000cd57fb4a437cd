#include "data/RecordIo.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace aurelix {

namespace {

std::string Reason() {
    return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool FileExists(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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
        error = "Kan ej läsa filen " + path + ": inte en vanlig fil";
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
    const std::string folder = FolderOf(path);
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string temp = JoinPath(folder, "." + name + "." + std::to_string(::getpid()) + "." +
                                                  std::to_string(counter++) + ".tmp");
    // Keep the permissions of the file being replaced.
    mode_t mode = 0666;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        error = "Kan ej skriva filen " + path + ": " + Reason();
        return false;
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        error = "Kan ej skriva filen " + path + ": " + Reason();
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        error = "Kan ej skriva filen " + path + ": " + Reason();
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool AppendFileBytes(const std::string &path, std::string_view bytes, std::string &error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 || !WriteAll(fd, bytes)) {
        error = "Kan ej skriva filen " + path + ": " + Reason();
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "Kan ej skriva filen " + path + ": " + Reason();
        return false;
    }
    return true;
}

bool WriteFileBytesAt(const std::string &path, uint64_t offset, std::string_view bytes,
                      std::string &error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Kan ej skriva filen " + path + ": " + Reason();
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = "Kan ej skriva filen " + path + ": " + Reason();
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        error = "Kan ej skriva filen " + path + ": " + Reason();
        return false;
    }
    return true;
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
