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

#include "TestSupport.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <streambuf>

extern char **environ;

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

constexpr int RoomCount = 1000;

// Decimal texts carry a comma; the benchmark runs with --decimal-separator , so they convert.
std::string Dec(std::mt19937 &rng, int lo, int hi, int decimals) {
    std::uniform_int_distribution<int> d(lo, hi);
    const int v = d(rng);
    if (!decimals)
        return std::to_string(v);
    std::uniform_int_distribution<int> f(0, 9);
    return std::to_string(v) + "," + std::to_string(f(rng));
}

TRoomData VariedRoom(std::mt19937 &rng, int n) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char *const names[] = {"Kontor", "Konferens", "Korridor", "Pentry",   "Grupprum",
                                        "Förråd", "Kopiering", "Vilrum",   "Reception"};
    TRoomData r;
    r.RumsNrNamn = std::to_string(100 + n) + " " + names[n % 9];
    r.Utrymme = names[(n + 3) % 9];
    r.Tilluftdon = true;
    r.Franluftdon = pick(0, 1) == 1;
    r.RumTypRadioGroup = pick(1, 6);
    r.Filter = pick(0, 9) < 7 ? 0 : pick(1, 2);
    r.Langd = Dec(rng, 2, 20, 1);
    r.Bredd = Dec(rng, 2, 10, 1);
    r.Hojd = Dec(rng, 2, 4, 1);
    r.Absorption = "0,15";
    r.Sabine = std::to_string(pick(4, 60));
    r.MaxLjudLevel = std::to_string(30 + 5 * pick(0, 3));
    r.Distans = std::to_string(5 * pick(2, 6));
    r.AntalDon = std::to_string(pick(1, 6));
    static const char *const qs[] = {"1", "2", "4", "8"};
    r.Q = qs[pick(0, 3)];
    r.DonLw = std::to_string(pick(15, 28));
    r.DonFlode = Dec(rng, 10, 120, pick(0, 1));
    r.DonStrypn = std::to_string(pick(20, 80));
    r.DonMinPa = "20";
    r.DonMaxPa = "100";
    r.DonFabrikat = "Donteknik";
    r.DonTypStorlek = "TKD-" + std::to_string(100 + 25 * pick(0, 6));
    for (int b = 0; b < 8; ++b) {
        r.KorrDampn[b] = std::to_string(std::max(0, 14 - 2 * b - pick(0, 3)));
        r.KorrFaktor[b] = std::to_string(5 - 3 * b + pick(-2, 2));
    }
    const int components = pick(0, 12);
    for (int c = 0; c < components; ++c) {
        auto &row = r.DampningsGrid[c];
        row[0] = c % 3 == 0 ? "Dämpteknik" : "";
        row[1] = c % 3 == 0 ? "LDR 160-900" : (c % 3 == 1 ? "Kanal isol 3m" : "Böj 90°");
        for (int b = 0; b < 8; ++b)
            row[2 + b] = Dec(rng, 0, 6 + 4 * b, c % 4 == 0);
    }
    // A few rooms incomplete, so the run also takes the check's early way out.
    if (n % 97 == 0)
        r.Q = "";
    return r;
}

const fs::path &ProjectFile() {
    static const fs::path file = [] {
        const fs::path dir = fs::temp_directory_path() / "aurelix-calc-bench";
        fs::create_directories(dir);
        const fs::path f = dir / "Bench1000.adi";
        std::mt19937 rng(1234);
        TGeneralData g;
        g.Version = "1";
        g.System = 0;
        g.FanRadioGroup = 0;
        g.LjudKanalSystem = "22";
        g.Luftflow = "2,4";
        g.LwTot = "95";
        g.FlaktDataGrid = {"84", "86", "85", "82", "79", "75", "70", "64"};
        std::vector<TRoomData> rooms;
        for (int n = 1; n <= RoomCount; ++n)
            rooms.push_back(VariedRoom(rng, n));
        support::WriteProject(f, g, rooms);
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

// Runs a program with its output thrown away; the wait status.
int Spawn(std::vector<std::string> args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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

fs::path CliProgram() {
    // The bench lives in build/bench, the program in build/bin.
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "bin" / "aurelix-cli";
}

// The aurelix-cli program started for one command on the project; false when it failed.
bool CommandProcess(benchmark::State &state, const std::vector<std::string> &command) {
    const std::string program = CliProgram().string();
    if (!fs::exists(program)) {
        state.SkipWithError(("aurelix-cli not found at " + program).c_str());
        return false;
    }
    std::vector<std::string> args = {program, "--decimal-separator", ","};
    args.insert(args.end(), command.begin(), command.end());
    for (auto _ : state) {
        const int status = Spawn(args);
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            state.SkipWithError(("aurelix-cli " + command[0] + " failed").c_str());
            return false;
        }
    }
    return true;
}

// The peak resident memory of aurelix-cli running one command, in MB; 0 when unknown.
// Linux carries a process's peak resident size over fork and exec, so the child's own
// figure would include this benchmark's memory; /usr/bin/time, small itself, reports that
// of its own child.
double PeakRssMB(const std::vector<std::string> &command) {
    if (!fs::exists("/usr/bin/time"))
        return 0;
    const fs::path report = fs::temp_directory_path() / "aurelix-calc-bench" / "peak.txt";
    std::vector<std::string> args = {
        "/usr/bin/time",       "-f", "%M", "-o", report.string(), CliProgram().string(),
        "--decimal-separator", ","};
    args.insert(args.end(), command.begin(), command.end());
    Spawn(args);
    // The figure is the last line; a line about the exit status (1 for the incomplete rooms)
    // may come before it.
    std::ifstream in(report);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty())
            last = line;
    if (last.empty() || last.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stod(last) / 1024.0;
}

// A command started as a program, with the rooms and its peak memory as counters.
void ProcessWithPeak(benchmark::State &state, const std::vector<std::string> &command) {
    if (!CommandProcess(state, command))
        return;
    state.counters["rooms"] = RoomCount;
    if (const double mb = PeakRssMB(command))
        state.counters["peak_rss_MB"] = mb;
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
