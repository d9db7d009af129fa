/*
 * Measures a case in a fresh process. RunChild starts the same program again with its standard
 * output on a pipe, TimeCase in that child prints wall and processor time, and the parent adds the
 * peak memory that the kernel reports when the child is reaped. Median then condenses the repeated
 * runs.
 */
#include "ChildRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel::bench {

Measure RunChild(const char* self, const std::vector<std::string>& caseArguments) {
  // These pointers borrow from self and caseArguments, and execv needs the null pointer at the end
  // of the array.
  std::vector<char*> arguments{const_cast<char*>(self), const_cast<char*>("--case")};
  for (const std::string& argument : caseArguments) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) std::exit(2);
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    execv(self, arguments.data());
    // Reached only when execv fails. _exit leaves the stdio buffers copied from the parent
    // unflushed, and the status 3 makes the parent report the case as failed.
    _exit(3);
  }
  // With the parent's own write end still open, read would wait forever on a child that ends
  // without printing.
  close(out[1]);
  char text[64] = {};
  // The last byte stays zero, so sscanf gets a terminated string.
  const ssize_t got = read(out[0], text, sizeof text - 1);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "case");
    for (const std::string& argument : caseArguments) std::fprintf(stderr, " %s", argument.c_str());
    std::fprintf(stderr, " failed\n");
    std::exit(1);
  }
  double milliseconds = 0;
  double cpuMilliseconds = 0;
  std::sscanf(text, "%lf %lf", &milliseconds, &cpuMilliseconds);
  // Linux gives ru_maxrss in KiB: 204800 becomes 200 MiB.
  return {milliseconds, cpuMilliseconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

int TimeCase(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  work();
  const auto took = std::chrono::steady_clock::now() - start;
  const double cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::printf("%f %f\n", std::chrono::duration<double, std::milli>(took).count(), cpuMilliseconds);
  return 0;
}

Measure Median(const std::vector<Measure>& runs) {
  const auto median = [&runs](double Measure::*figure) {
    std::vector<double> values;
    for (const Measure& run : runs) values.push_back(run.*figure);
    // Needs at least one run. For an even count this takes the upper middle value: of 1, 2, 3 and
    // 4 it picks 3.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
  };
  return {median(&Measure::milliseconds), median(&Measure::cpuMilliseconds), median(&Measure::peakMiB)};
}

}  // namespace ostrel::bench
