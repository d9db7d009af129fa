#pragma once

// Console output plus, at the end, each benchmark beside its floor: a benchmark named "<name>/floor"
// does the same system calls directly, in the same run, and the ratio is what counts.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace ostrel::bench {

class FloorReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::map<std::string, double> nanoseconds_;  // per iteration, by benchmark name
};

}  // namespace ostrel::bench
