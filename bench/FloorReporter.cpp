#include "FloorReporter.h"

#include <cstdio>

namespace ostrel::bench {
namespace {

constexpr char kFloorSuffix[] = "/floor";

}  // namespace

void FloorReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // With repetitions the median stands for the benchmark; without, its one run.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type != Run::RT_Iteration && !median) continue;
    if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
    nanoseconds_[run.run_name.str()] =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
  }
}

void FloorReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n%-28s %14s %14s %8s\n", "benchmark", "time (us)", "floor (us)", "ratio");
  for (const auto& [name, time] : nanoseconds_) {
    // "A/floor" is the floor of "A" and of every "A/variant".
    const std::size_t slash = name.find('/');
    const auto floor = nanoseconds_.find(name.substr(0, slash) + kFloorSuffix);
    if (floor == nanoseconds_.end() || floor->first == name) continue;
    std::printf("%-28s %14.1f %14.1f %8.2f\n", name.c_str(), time / 1e3, floor->second / 1e3, time / floor->second);
  }
}

}  // namespace ostrel::bench
