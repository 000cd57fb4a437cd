// aurelix-cli report --all on a generated project of 100 varied, complete rooms: every room
// loaded, summarised and drawn into an A4 PDF at 600 dpi. Two measures:
//   ReportAllInProcess  the report command run in this process (fonts loaded once)
//   ReportAllProcess    aurelix-cli started for it, which starts aurelix-report (processes,
//                       Qt and fonts included), with the peak resident memory as peak_rss_MB
// Run: build/bench/report_bench [--benchmark_repetitions=5 --benchmark_report_aggregates_only]

#include "cli/Cli.h"

#include "CliProcess.h"
#include "TestSupport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

constexpr int RoomCount = 100;

const fs::path &Folder() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / "aurelix-report-bench";
        fs::create_directories(d);
        support::WriteVariedProject(d / "Bench100.adi", RoomCount, 4321, false);
        return d;
    }();
    return dir;
}

std::vector<std::string> Args(const std::string &out) {
    return {"--decimal-separator",
            ",",
            "report",
            (Folder() / "Bench100.adi").string(),
            "--all",
            "-o",
            out};
}

void Counters(benchmark::State &state, const fs::path &pdf) {
    const std::string bytes = support::ReadBytes(pdf);
    int pages = 0;
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos;
         at = bytes.find("/Type /Page", at + 1))
        pages += bytes.compare(at, 12, "/Type /Pages") != 0;
    state.counters["rooms"] = RoomCount;
    state.counters["pages"] = pages;
    state.counters["pdf_kB"] = static_cast<double>(bytes.size()) / 1024.0;
}

void ReportAllInProcess(benchmark::State &state) {
    cli::ReportCommand = cli::RunReportHere;
    const fs::path pdf = Folder() / "in-process.pdf";
    for (auto _ : state) {
        std::ostringstream out, err;
        const int rc = cli::Run(Args(pdf.string()), "report_bench", out, err);
        if (rc != cli::ExitOk) {
            state.SkipWithError(("report failed: " + err.str()).c_str());
            return;
        }
    }
    Counters(state, pdf);
}

void ReportAllProcess(benchmark::State &state) {
    const std::string program = bench::CliProgram().string();
    if (!fs::exists(program)) {
        state.SkipWithError(("aurelix-cli not found at " + program).c_str());
        return;
    }
    const fs::path pdf = Folder() / "process.pdf";
    std::vector<std::string> args = Args(pdf.string());
    args.insert(args.begin(), program);
    for (auto _ : state) {
        const int status = bench::Spawn(args);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("aurelix-cli report failed");
            return;
        }
    }
    Counters(state, pdf);
    if (const auto peak = bench::PeakRssMb(args, Folder() / "peak.txt"))
        state.counters["peak_rss_MB"] = *peak;
}

} // namespace

BENCHMARK(ReportAllInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportAllProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
