// aurelix-cli calc --all on a generated project of 1,000 varied rooms, against a plain read
// of the same file, and the project overview beside it. Measures:
//   PlainRead          the file read into records (the floor any command pays)
//   CalcAllInProcess   the whole calc command run in this process, output discarded
//   CalcAllProcess     the aurelix-cli program started for it (process start included), with
//                      its peak resident memory (through /usr/bin/time) as peak_rss_MB
//   OverviewRows       the overview's rows of every room, as the overview window computes them
//   OverviewInProcess  the whole overview command run in this process, output discarded
//   OverviewProcess    aurelix-cli overview started as a program, with its peak memory
// Run: build/bench/calc_bench [--benchmark_repetitions=9 --benchmark_report_aggregates_only]

#include "cli/Cli.h"
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"
#include "project/ProjectOverview.h"

#include "CliProcess.h"
#include "TestSupport.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <filesystem>
#include <optional>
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

// One aurelix-cli command (after the decimal separator) run in this process on the project,
// output counted and discarded.
void CommandInProcess(benchmark::State &state, std::vector<std::string> command) {
    command.insert(command.begin(), {"--decimal-separator", ","});
    size_t bytes = 0;
    for (auto _ : state) {
        CountingBuf buf;
        std::ostream out(&buf), err(&buf);
        const int rc = cli::Run(command, "calc_bench", out, err);
        benchmark::DoNotOptimize(rc);
        bytes = buf.count;
    }
    state.counters["rooms"] = RoomCount;
    state.counters["output_kB"] = static_cast<double>(bytes) / 1024.0;
}

void CalcAllInProcess(benchmark::State &state) {
    CommandInProcess(state, {"calc", ProjectFile().string(), "--all"});
}

// The aurelix-cli program started for one command on the project; false when it failed.
bool CommandProcess(benchmark::State &state, const std::vector<std::string> &command) {
    const std::string program = bench::CliProgram().string();
    if (!fs::exists(program)) {
        state.SkipWithError(("aurelix-cli not found at " + program).c_str());
        return false;
    }
    std::vector<std::string> args = {program, "--decimal-separator", ","};
    args.insert(args.end(), command.begin(), command.end());
    for (auto _ : state) {
        const int status = bench::Spawn(args);
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            state.SkipWithError(("aurelix-cli " + command[0] + " failed").c_str());
            return false;
        }
    }
    return true;
}

// The peak resident memory of aurelix-cli running one command, in MB.
std::optional<double> PeakRssMB(const std::vector<std::string> &command) {
    std::vector<std::string> args = {bench::CliProgram().string(), "--decimal-separator", ","};
    args.insert(args.end(), command.begin(), command.end());
    return bench::PeakRssMb(args, fs::temp_directory_path() / "aurelix-calc-bench" / "peak.txt");
}

// A command started as a program, with the rooms and its peak memory as counters.
void ProcessWithPeak(benchmark::State &state, const std::vector<std::string> &command) {
    if (!CommandProcess(state, command))
        return;
    state.counters["rooms"] = RoomCount;
    if (const auto mb = PeakRssMB(command))
        state.counters["peak_rss_MB"] = *mb;
}

void CalcAllProcess(benchmark::State &state) {
    ProcessWithPeak(state, {"calc", ProjectFile().string(), "--all"});
}

void OverviewRows(benchmark::State &state) {
    const fs::path &file = ProjectFile();
    for (auto _ : state) {
        auto rows = OverviewOfProject(file, NumberFormat::comma());
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rooms"] = RoomCount;
}

void OverviewInProcess(benchmark::State &state) {
    CommandInProcess(state, {"overview", ProjectFile().string()});
}

void OverviewProcess(benchmark::State &state) {
    ProcessWithPeak(state, {"overview", ProjectFile().string()});
}

} // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcAllInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcAllProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OverviewRows)->Unit(benchmark::kMillisecond);
BENCHMARK(OverviewInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(OverviewProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
