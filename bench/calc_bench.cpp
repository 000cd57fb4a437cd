// aurelix-cli calc --all on a generated project of 1,000 varied rooms, against a plain read
// of the same file. Three measures:
//   PlainRead        the file read into records (the floor any command pays)
//   CalcAllInProcess the whole calc command run in this process, output discarded
//   CalcAllProcess   the aurelix-cli program started for it (process start included), with
//                    its peak resident memory (through /usr/bin/time) as peak_rss_MB
// Run: build/bench/calc_bench [--benchmark_repetitions=9 --benchmark_report_aggregates_only]

#include "cli/Cli.h"
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include "CliProcess.h"
#include "TestSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

constexpr int RoomCount = 1000;

const fs::path &ProjectFile() {
    static const fs::path file = [] {
        const fs::path dir = fs::temp_directory_path() / "aurelix-calc-bench";
        fs::create_directories(dir);
        const fs::path f = dir / "Bench1000.adi";
        support::WriteVariedProject(f, RoomCount, 1234, true);
        return f;
    }();
    return file;
}

// An ostream that throws its bytes away but counts them, so nothing is optimised out.
class CountingBuf : public std::streambuf {
  public:
    size_t count = 0;

  protected:
    std::streamsize xsputn(const char *, std::streamsize n) override {
        count += static_cast<size_t>(n);
        return n;
    }
    int_type overflow(int_type ch) override {
        ++count;
        return ch;
    }
};

void PlainRead(benchmark::State &state) {
    const fs::path &file = ProjectFile();
    for (auto _ : state) {
        auto records = projectfile::ReadAll(file);
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["rooms"] = RoomCount;
}

void CalcAllInProcess(benchmark::State &state) {
    const std::string file = ProjectFile().string();
    size_t bytes = 0;
    for (auto _ : state) {
        CountingBuf buf;
        std::ostream out(&buf), err(&buf);
        const int rc =
            cli::Run({"--decimal-separator", ",", "calc", file, "--all"}, "calc_bench", out, err);
        benchmark::DoNotOptimize(rc);
        bytes = buf.count;
    }
    state.counters["rooms"] = RoomCount;
    state.counters["output_kB"] = static_cast<double>(bytes) / 1024.0;
}

void CalcAllProcess(benchmark::State &state) {
    const std::string file = ProjectFile().string();
    const std::string program = bench::CliProgram().string();
    if (!fs::exists(program)) {
        state.SkipWithError(("aurelix-cli not found at " + program).c_str());
        return;
    }
    for (auto _ : state) {
        const int status =
            bench::Spawn({program, "--decimal-separator", ",", "calc", file, "--all"});
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            state.SkipWithError("aurelix-cli calc failed");
            return;
        }
    }
    state.counters["rooms"] = RoomCount;
    const auto peak =
        bench::PeakRssMb({program, "--decimal-separator", ",", "calc", file, "--all"},
                         fs::temp_directory_path() / "aurelix-calc-bench" / "peak.txt");
    if (peak)
        state.counters["peak_rss_MB"] = *peak;
}

} // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcAllInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcAllProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
