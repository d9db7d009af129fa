// The folder dialog from its opening to its first painted frame, on a crowded folder beside an empty one measured
// in the same run. Each run is a process of its own, so that its peak memory is its own.
//
//   folder_dialog_bench [ROUNDS] [FILES] [FOLDERS]   prints per case the median wall time, processor time and peak
//                                                    memory, each as a ratio to the empty folder; by default 300,000
//                                                    files and 40,000 folders

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "ChildRun.h"
#include "controls/qt/SelectDirDlg.h"

namespace {

namespace fs = std::filesystem;
using ostrel::bench::Measure;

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
  return ostrel::bench::TimeCase([folder] {
    ostrel::TSelectDirDlg dialog(folder);
    dialog.show();
    dialog.grab();
  });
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
    floorRuns.push_back(ostrel::bench::RunChild(argv[0], {empty.string()}));
    crowdedRuns.push_back(ostrel::bench::RunChild(argv[0], {crowded.string()}));
  }
  fs::remove_all(root);
  const Measure floor = ostrel::bench::Median(floorRuns);
  const Measure median = ostrel::bench::Median(crowdedRuns);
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
