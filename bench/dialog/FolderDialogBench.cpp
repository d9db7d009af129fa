// The folder dialog from its opening to its first painted frame, on a crowded folder beside an empty one measured
// in the same run. Each run is a process of its own, so that its peak memory is its own.
//
//   folder_dialog_bench [ROUNDS] [FILES] [FOLDERS]   prints per case the median wall time, processor time and peak
//                                                    memory, each as a ratio to the empty folder; by default 300,000
//                                                    files and 40,000 folders

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "controls/qt/SelectDirDlg.h"

namespace {

namespace fs = std::filesystem;

struct Measure {
  double milliseconds;
  double cpuMilliseconds;
  double peakMiB;
};

// Files and folders made in turn, as a folder filled over the years holds them.
void Fill(const fs::path& folder, int files, int folders) {
  fs::create_directories(folder);
  char name[32];
  for (int i = 0; i < std::max(files, folders); ++i) {
    if (i < files) {
      std::snprintf(name, sizeof name, "/file-%06d.txt", i);
      const int fd = open((folder.string() + name).c_str(), O_CREAT | O_WRONLY, 0600);
      if (fd < 0) std::exit(2);
      close(fd);
    }
    if (i < folders) {
      std::snprintf(name, sizeof name, "/folder-%05d", i);
      fs::create_directory(folder.string() + name);
    }
  }
}

// One dialog in this process: made on the folder and painted.
int RunCase(const char* folder, int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  ostrel::TSelectDirDlg dialog(folder);
  dialog.show();
  dialog.grab();
  const auto took = std::chrono::steady_clock::now() - start;
  const double cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::printf("%f %f\n", std::chrono::duration<double, std::milli>(took).count(), cpuMilliseconds);
  return 0;
}

Measure RunChild(const char* self, const fs::path& folder) {
  int out[2];
  if (pipe(out) != 0) std::exit(2);
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    execl(self, self, "--case", folder.c_str(), static_cast<char*>(nullptr));
    _exit(3);
  }
  close(out[1]);
  char text[64] = {};
  const ssize_t got = read(out[0], text, sizeof text - 1);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "case %s failed\n", folder.c_str());
    std::exit(1);
  }
  double milliseconds = 0;
  double cpuMilliseconds = 0;
  std::sscanf(text, "%lf %lf", &milliseconds, &cpuMilliseconds);
  return {milliseconds, cpuMilliseconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

Measure Median(const std::vector<Measure>& runs) {
  const auto median = [&runs](double Measure::*figure) {
    std::vector<double> values;
    for (const Measure& run : runs) values.push_back(run.*figure);
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
  };
  return {median(&Measure::milliseconds), median(&Measure::cpuMilliseconds), median(&Measure::peakMiB)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--case") return RunCase(argv[2], argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int files = argc > 2 ? std::atoi(argv[2]) : 300000;
  const int folders = argc > 3 ? std::atoi(argv[3]) : 40000;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 1);
  char pattern[] = "/tmp/ostrel-dialog-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 2;
  const fs::path root = pattern;
  const fs::path empty = root / "empty";
  const fs::path crowded = root / "crowded";
  Fill(empty, 0, 0);
  Fill(crowded, files, folders);
  std::vector<Measure> floorRuns;
  std::vector<Measure> crowdedRuns;
  // In turn, so that a busy spell of the machine falls on both alike.
  for (int round = 0; round < rounds; ++round) {
    floorRuns.push_back(RunChild(argv[0], empty));
    crowdedRuns.push_back(RunChild(argv[0], crowded));
  }
  fs::remove_all(root);
  const Measure floor = Median(floorRuns);
  const Measure median = Median(crowdedRuns);
  std::printf("%-28s %10s %8s %10s %8s %10s %8s\n", "folder", "ms", "x floor", "CPU ms", "x floor", "peak MiB",
              "x floor");
  const std::string name = std::to_string(files) + " files, " + std::to_string(folders) + " folders";
  for (const auto& [label, measure] : {std::pair{std::string("empty (floor)"), floor}, std::pair{name, median}}) {
    std::printf("%-28s %10.1f %8.2f %10.1f %8.2f %10.1f %8.2f\n", label.c_str(), measure.milliseconds,
                measure.milliseconds / floor.milliseconds, measure.cpuMilliseconds,
                measure.cpuMilliseconds / floor.cpuMilliseconds, measure.peakMiB, measure.peakMiB / floor.peakMiB);
  }
  return 0;
}
