/*
 * Tests the low-level file writes behind project saving: whole-file replace, append and write at
 * an offset. SetIoFaultForTesting installs a hook that is called before each Write or Fsync step.
 * The hook returns 0 to let the step run, or an error number to make it fail as if the system had.
 * InjectedFault wraps that hook for one scope and clears it on destruction. The tests check three
 * things: a failed write leaves the old bytes and no stray files; links are followed; read-only
 * files and folders are refused with a reason. Leftover temporaries named after a process that has
 * ended are also removed on the next write.
 */
#include "data/RecordIo.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::ReadBytes;
using support::TempDir;
using support::WriteBytes;

// Fails the chosen step once, then lets everything pass; ends the fault when it goes.
struct InjectedFault {
    // The lambda copies failing, error and during, and keeps its own done flag, so only the first
    // call for the chosen step fails. An error of 0 never fails, which makes during a probe that
    // runs at the moment of that step.
    explicit InjectedFault(IoStep failing, int error = ENOSPC,
                           std::function<void()> during = nullptr) {
        SetIoFaultForTesting([=, done = false](IoStep step) mutable {
            if (step != failing || done)
                return 0;
            done = true;
            if (during)
                during();
            return error;
        });
    }
    // Clearing the hook in the destructor ties the fault to the object's scope. Tests end it with
    // a closing brace before retrying.
    ~InjectedFault() { SetIoFaultForTesting(nullptr); }
};

std::vector<std::string> FileNames(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Sorting makes directory listings comparable regardless of the order the file system returns
    // them in.
    std::sort(names.begin(), names.end());
    return names;
}

// A process id that no longer runs: a child that has ended and been waited for.
pid_t EndedProcess() {
    // The child exits at once, and waitpid reaps it, so the returned id names a process that has
    // ended.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

} // namespace

// Covers 3 writes × 2 failing steps × 2 error numbers, which is 12 cases, each in a fresh folder.
TEST(RecordIo, EveryWriteThatFailsLeavesTheWholeOldFileAndSaysWhy) {
    using Write = std::function<bool(const std::string &, std::string &)>;
    const std::string record(600, 'n');
    const std::vector<std::pair<const char *, Write>> writes = {
        {"replace", [&](auto &p, auto &e) { return ReplaceFileAtomically(p, record + record, e); }},
        {"append", [&](auto &p, auto &e) { return AppendFileBytes(p, record, e); }},
        {"in place", [&](auto &p, auto &e) { return WriteFileBytesAt(p, 600, record, e); }},
    };
    for (const auto &[name, write] : writes) {
        for (const IoStep step : {IoStep::Write, IoStep::Fsync}) {
            for (const int error : {ENOSPC, EIO}) {
                TempDir dir;
                const std::string file = dir / "Hus.am1";
                // The old content is 1200 bytes in two distinguishable halves, so a partial
                // overwrite at offset 600 would show.
                const std::string old = std::string(600, 'a') + std::string(600, 'b');
                WriteBytes(file, old);
                std::string message;
                {
                    InjectedFault fault(step, error);
                    EXPECT_FALSE(write(file, message)) << name;
                }
                EXPECT_EQ(ReadBytes(file), old) << name << " " << std::strerror(error);
                EXPECT_NE(message.find(file), std::string::npos) << message;
                EXPECT_NE(message.find(std::strerror(error)), std::string::npos) << message;
                // Only the target may remain, with no temporary beside it.
                EXPECT_EQ(FileNames(dir.path), std::vector<std::string>{"Hus.am1"}) << name;
                // Without the fault the same write goes through.
                EXPECT_TRUE(write(file, message)) << name << ": " << message;
                EXPECT_NE(ReadBytes(file), old) << name;
            }
        }
    }
}

TEST(RecordIo, ALinkIsFollowedAndItsFileReplacedBesideItself) {
    TempDir dir;
    fs::create_directories(dir.path / "data");
    fs::create_directories(dir.path / "links");
    const std::string real = dir / "data/Kanaler.am3";
    WriteBytes(real, "old");
    // The link target is relative to the link's own folder, so resolving it must start from links/
    // and not from the working directory.
    fs::create_symlink("../data/Kanaler.am3", dir.path / "links/Kanaler.am3");
    fs::create_symlink("Kanaler.am3", dir.path / "links/chain.am3"); // a link to a link
    std::string error;
    bool tempBesideTheFile = false;
    {
        // With error 0 the fsync still succeeds. The probe only looks at the data folder while the
        // temporary exists, to check where it was created.
        InjectedFault look(IoStep::Fsync, 0, [&] {
            for (const auto &name : FileNames(dir.path / "data"))
                tempBesideTheFile |= name.rfind(".Kanaler.am3.", 0) == 0;
        });
        ASSERT_TRUE(ReplaceFileAtomically(dir / "links/chain.am3", "new", error)) << error;
    }
    EXPECT_TRUE(tempBesideTheFile);
    EXPECT_EQ(ReadBytes(real), "new");
    EXPECT_TRUE(fs::is_symlink(dir.path / "links/Kanaler.am3"));
    EXPECT_TRUE(fs::is_symlink(dir.path / "links/chain.am3"));
    // No temporary or renamed file appears in the links folder, and both links are kept.
    EXPECT_EQ(FileNames(dir.path / "links"),
              (std::vector<std::string>{"Kanaler.am3", "chain.am3"}));

    // A link to a file not there yet creates that file, and the link stays.
    fs::create_symlink("../data/Ny.am3", dir.path / "links/Ny.am3");
    ASSERT_TRUE(ReplaceFileAtomically(dir / "links/Ny.am3", "ny", error)) << error;
    EXPECT_EQ(ReadBytes(dir.path / "data/Ny.am3"), "ny");
    EXPECT_TRUE(fs::is_symlink(dir.path / "links/Ny.am3"));

    // A loop of links is refused with the system's reason.
    fs::create_symlink("b", dir.path / "links/a");
    fs::create_symlink("a", dir.path / "links/b");
    // Resolving a loop of links fails, and the message carries the system's text for ELOOP.
    EXPECT_FALSE(ReplaceFileAtomically(dir / "links/a", "x", error));
    EXPECT_NE(error.find(std::strerror(ELOOP)), std::string::npos) << error;
}

TEST(RecordIo, AReadOnlyFileOrAFolderIsNeverWritten) {
    TempDir dir;
    const std::string file = dir / "Standard.aab";
    WriteBytes(file, std::string(310, 'x'));
    // The file is made read-only for all users, and the link below points to it, so both direct
    // and linked writes meet the same refusal.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("Standard.aab", dir.path / "link.aab");
    std::string error;
    EXPECT_FALSE(ReplaceFileAtomically(file, "new", error));
    // "skrivskyddad" means write-protected, so the message gives the reason in the program's
    // language.
    EXPECT_NE(error.find("skrivskyddad"), std::string::npos) << error;
    EXPECT_FALSE(ReplaceFileAtomically(dir / "link.aab", "new", error));
    EXPECT_FALSE(AppendFileBytes(file, "new", error));
    EXPECT_FALSE(WriteFileBytesAt(file, 0, "new", error));
    EXPECT_EQ(ReadBytes(file), std::string(310, 'x'));
    EXPECT_EQ(FileNames(dir.path), (std::vector<std::string>{"Standard.aab", "link.aab"}));

    fs::create_directories(dir.path / "Mapp.am3");
    EXPECT_FALSE(ReplaceFileAtomically(dir / "Mapp.am3", "x", error));
    EXPECT_NE(error.find("mapp"), std::string::npos) << error;
    std::string bytes;
    EXPECT_FALSE(ReadFileBytes(dir / "Mapp.am3", bytes, error));
    EXPECT_NE(error.find("mapp"), std::string::npos) << error;
    // A folder exists, so it is not reported as missing even though it cannot be read as a file.
    EXPECT_FALSE(PathIsMissing(dir / "Mapp.am3"));
    EXPECT_TRUE(PathIsMissing(dir / "Saknas.am3"));
    EXPECT_FALSE(ReadFileBytes(dir / "Saknas.am3", bytes, error));
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
}

TEST(RecordIo, TemporariesOfEndedWritesToTheSameFileGoAtTheNextWrite) {
    TempDir dir;
    const std::string ended = std::to_string(EndedProcess());
    // Each name differs in one way from the pattern .<name>.<pid>.<counter>.tmp with an ended pid
    // for this file, and must survive the cleanup.
    const std::vector<std::string> kept = {
        ".Hus.adi.1.0.tmp",               // pid 1 always runs
        ".Annan.adi." + ended + ".0.tmp", // another file's
        ".Hus.adi.x" + ended + ".0.tmp",  // not our naming
        ".Hus.adi." + ended + ".tmp",     // no counter
        "Hus.adi." + ended + ".0.tmp",    // no leading dot
    };
    for (const auto &name : kept)
        WriteBytes(dir.path / name, "keep");
    // Matching temporaries are removed whatever their size or counter.
    WriteBytes(dir.path / (".Hus.adi." + ended + ".0.tmp"), std::string(12494, 'h'));
    WriteBytes(dir.path / (".Hus.adi." + ended + ".17.tmp"), "h");
    std::string error;
    ASSERT_TRUE(ReplaceFileAtomically(dir / "Hus.adi", "ny", error)) << error;
    // A record stored in place or appended clears them too.
    WriteBytes(dir.path / (".Hus.adi." + ended + ".3.tmp"), "h");
    ASSERT_TRUE(AppendFileBytes(dir / "Hus.adi", "tt", error)) << error;
    EXPECT_FALSE(fs::exists(dir.path / (".Hus.adi." + ended + ".3.tmp")));
    WriteBytes(dir.path / (".Hus.adi." + ended + ".4.tmp"), "h");
    ASSERT_TRUE(WriteFileBytesAt(dir / "Hus.adi", 0, "NY", error)) << error;
    // The append made the file "nytt", and then "NY" at offset 0 overwrote the first two bytes.
    EXPECT_EQ(ReadBytes(dir / "Hus.adi"), "NYtt");
    auto expected = kept;
    expected.push_back("Hus.adi");
    std::sort(expected.begin(), expected.end());
    // The listing equals the kept names plus the target, so both matching temporaries from the
    // replace were removed.
    EXPECT_EQ(FileNames(dir.path), expected);
}
