#pragma once
// What the fuzz targets share: a scratch folder of their own for the files an input becomes
// (in /dev/shm when there is one, so each run stays in memory), and the command line run
// in-process.

#include "cli/Cli.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace aurelix::fuzz {

inline const std::string &ScratchFolder() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path dir = base / ("aurelix-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        static struct Cleanup {
            fs::path dir;
            ~Cleanup() {
                std::error_code ec;
                fs::remove_all(dir, ec);
            }
        } cleanup{dir};
        return dir.string();
    }();
    return folder;
}

inline std::string ScratchFile(const std::string &name) {
    return ScratchFolder() + "/" + name;
}

inline void WriteFile(const std::string &path, const uint8_t *data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

// Runs aurelix-cli in-process; its output is thrown away, the exit code returned.
inline int RunCli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int rc = cli::Run(args, "aurelix-cli", out, err);
    if (rc != 0 && rc != 1 && rc != 2) {
        std::fprintf(stderr, "unexpected exit code %d\n", rc);
        std::abort();
    }
    return rc;
}

// Stops the run as a finding: a property that must hold did not.
[[noreturn]] inline void Fail(const char *what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace aurelix::fuzz
