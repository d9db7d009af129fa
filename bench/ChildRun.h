#pragma once

// A case measured in a process of its own, so that its peak memory is its own: the bench runs itself again with
// "--case" and the case's arguments, and the child times its work and prints the figures.

#include <functional>
#include <string>
#include <vector>

namespace ostrel::bench {

// Wall time, and the processor time of the case alone, which holds steadier on a machine busy with other work.
struct Measure {
  double milliseconds;
  double cpuMilliseconds;
  double peakMiB;
};

// Runs `self --case caseArguments...` and waits for it; a child that fails ends the bench.
Measure RunChild(const char* self, const std::vector<std::string>& caseArguments);

// In the child: times the work and prints its figures for RunChild.
int TimeCase(const std::function<void()>& work);

// Each figure's own median.
Measure Median(const std::vector<Measure>& runs);

}  // namespace ostrel::bench
