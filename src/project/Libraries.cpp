/*
 * Plans and carries out the removal of a library folder and checks whether a folder path fits a
 * user record. PlanLibraryDeletion works on the path text alone; RemoveEmptyLibrary then checks
 * the file system and removes only an empty real folder; LibraryPathStorable round-trips the text
 * through Windows-1252.
 */
#include "project/Libraries.h"

#include "data/Cp1252.h"
#include "data/UserList.h"

#include <cerrno>
#include <system_error>

namespace aurelix {

namespace fs = std::filesystem;

std::optional<LibraryDeletion> PlanLibraryDeletion(const fs::path &folder) {
    fs::path f = folder.lexically_normal();
    // "/a/b/" names the folder b, as "/a/b" does.
    if (!f.empty() && !f.has_filename() && f != f.root_path())
        f = f.parent_path();
    // Normalising first catches paths such as "a/..", which becomes "." and is refused with the
    // root and the empty path.
    if (f.empty() || f == f.root_path() || !f.has_filename() || f.filename() == "." ||
        f.filename() == "..")
        return std::nullopt;
    LibraryDeletion d;
    d.folder = f;
    d.parent = f.parent_path();
    d.name = f.filename().string();
    d.question = "Radera " + d.name + " ?";
    return d;
}

std::string RemoveEmptyLibrary(const fs::path &folder) {
    const std::string shown = folder.string();
    std::error_code ec;
    // symlink_status does not follow a link, so a link to a folder is reported as not a folder and
    // stays.
    const fs::file_status st = fs::symlink_status(folder, ec);
    if (ec || !fs::exists(st))
        return "Biblioteket " + shown + " finns inte.";
    if (!fs::is_directory(st))
        return "Biblioteket " + shown + " är ingen mapp och raderas inte.";
    // When is_empty fails, the code goes on to remove(), which then gives its own reason.
    if (!fs::is_empty(folder, ec) && !ec)
        return "Biblioteket " + shown +
               " är inte tomt och raderas inte.\n"
               "Endast ett tomt bibliotek kan raderas.";
    // remove() on a folder is rmdir(): a folder that filled meanwhile stays as it is.
    if (!fs::remove(folder, ec) || ec) {
        // POSIX lets rmdir report a non-empty folder as ENOTEMPTY or EEXIST.
        if (ec == std::errc::directory_not_empty || ec.value() == EEXIST)
            return "Biblioteket " + shown +
                   " är inte tomt och raderas inte.\n"
                   "Endast ett tomt bibliotek kan raderas.";
        return "Biblioteket " + shown + " kunde inte raderas: " + ec.message();
    }
    return {};
}

bool LibraryPathStorable(const std::string &folder) {
    const std::string stored = Utf8ToCp1252(folder);
    // A character outside Windows-1252 converts to something else, so the text read back differs
    // and the path is refused.
    return stored.size() <= UserLibraryCapacity && Cp1252ToUtf8(stored) == folder;
}

} // namespace aurelix
