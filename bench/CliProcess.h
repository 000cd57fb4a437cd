#pragma once
// Starting aurelix-cli from a benchmark: the program beside the benchmarks, a run with its
// output thrown away, and its peak resident memory.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace aurelix::bench {

// Runs a program with its output and messages thrown away; the wait status.
inline int Spawn(std::vector<std::string> args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

inline std::filesystem::path CliProgram() {
    // The bench lives in build/bench, the program in build/bin.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "bin" / "aurelix-cli";
}

// The peak resident size in MB of one run of `args`, or nothing without /usr/bin/time.
// Linux carries a process's peak resident size over fork and exec, so the child's own
// figure would include the benchmark's memory; /usr/bin/time, small itself, reports that of
// its own child.
inline std::optional<double> PeakRssMb(const std::vector<std::string> &args,
                                       const std::filesystem::path &scratch) {
    if (!std::filesystem::exists("/usr/bin/time"))
        return std::nullopt;
    std::vector<std::string> timed = {"/usr/bin/time", "-f", "%M", "-o", scratch.string()};
    timed.insert(timed.end(), args.begin(), args.end());
    Spawn(timed);
    // The figure is the last line; a line about a non-zero exit status may come before it.
    std::ifstream in(scratch);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty())
            last = line;
    if (last.empty() || last.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stod(last) / 1024.0;
}

} // namespace aurelix::bench
