// The worst day file of each kind, from the file to a painted window: the day view (the pane) and the month
// overview (the list, the file on every day of the month), each beside a floor of a one-line day file measured
// in the same run. Each case runs in a process of its own, so that its peak memory is its own.
//
//   day_shown_bench [ROUNDS]     prints per case the median time and the peak memory, and both as ratios
//                                to the floor of the same view

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Unit1.h"
#include "appointments/DayFiles.h"
#include "appointments/SettingsStore.h"
#include "controls/Application.h"
#include "controls/qt/Bridge.h"
#include "controls/qt/Memo.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDay = 5;
constexpr int kMonth = 3;
constexpr int kYear = 2026;
constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::string_view kLine = "09:30 appointment with the dentist ok\r\n";
constexpr std::string_view kShortLine = "09:30 dentist, Ann\r\n";

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Repeated(std::string_view piece, std::size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// Words with no break: one paragraph the pane must wrap whole.
std::string Paragraph(std::size_t size) {
  std::string text = Repeated("lunch with Ann at the corner cafe ", size / 34 + 1);
  text.resize(size);
  return text;
}

struct Kind {
  const char* name;
  std::function<void(const fs::path&)> make;
};

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"floor (one line)", [](const fs::path& p) { Write(p, "12:00 lunch with Ann\r\n"); }},
      {"1 GiB sparse",
       [](const fs::path& p) {
         Write(p, "");
         fs::resize_file(p, std::uintmax_t{1} << 30);
       }},
      {"/proc/self/pagemap", [](const fs::path& p) { fs::create_symlink("/proc/self/pagemap", p); }},
      {"1M short LF lines", [](const fs::path& p) { Write(p, Repeated("a\n", 1000000)); }},
      {"2M blank CR LF lines", [](const fs::path& p) { Write(p, Repeated("\r\n", 2 * kMiB)); }},
      {"largest paragraph taken", [](const fs::path& p) { Write(p, Paragraph(ostrel::qt::TMemo::kCapacity)); }},
      {"longest word taken", [](const fs::path& p) { Write(p, std::string(ostrel::qt::TMemo::kCapacity, 'x')); }},
      {"most lines taken", [](const fs::path& p) { Write(p, Repeated(kShortLine, ostrel::qt::TMemo::kLineCapacity)); }},
      {"64 MiB of 39-byte lines", [](const fs::path& p) { Write(p, Repeated(kLine, 64 * kMiB / kLine.size())); }},
  };
  return kinds;
}

// A settings folder and a diary for one case: the day file on the day shown, or on every day of the month.
fs::path MakeDiary(const std::string& view, std::size_t kind) {
  char pattern[] = "/tmp/ostrel-shown-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::exit(2);
  const fs::path root = pattern;
  fs::create_directories(root / "diary");
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  ostrel::WriteDataFolder((root / "diary").string());
  const bool month = view == "month";
  for (int day = month ? 1 : kDay; day <= (month ? 31 : kDay); ++day) {
    Kinds()[kind].make(ostrel::DayFilePath((root / "diary/").string(), day, kMonth, kYear));
  }
  return root;
}

// One case in this process, on a diary made beforehand: only the refresh and the first painted frame are timed.
int RunCase(const std::string& view, const fs::path& root, int argc, char** argv) {
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  QApplication qtApplication(argc, argv);
  ostrel::TApplication application;
  TForm1 form;
  form.Show();
  QApplication::processEvents();
  const auto start = std::chrono::steady_clock::now();
  try {
    if (view == "month") {
      form.ReadMonth(kMonth, kYear);
    } else {
      form.ReadDay(kDay, kMonth, kYear);
    }
  } catch (const std::exception&) {  // a refused day is shown too: as its placeholder
  }
  ostrel::qt::WindowOf(form).grab();
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
  return 0;
}

struct Measure {
  double milliseconds;
  double peakMiB;
};

Measure RunChild(const char* self, const std::string& view, std::size_t kind) {
  const fs::path root = MakeDiary(view, kind);
  int out[2];
  if (pipe(out) != 0) std::exit(2);
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    execl(self, self, "--case", view.c_str(), root.c_str(), static_cast<char*>(nullptr));
    _exit(3);
  }
  close(out[1]);
  char text[64] = {};
  const ssize_t got = read(out[0], text, sizeof text - 1);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  fs::remove_all(root);
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "case %s %zu failed\n", view.c_str(), kind);
    std::exit(1);
  }
  return {std::atof(text) / 1000.0, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

Measure Median(std::vector<Measure> runs) {
  const std::size_t middle = runs.size() / 2;
  std::nth_element(runs.begin(), runs.begin() + middle, runs.end(),
                   [](const Measure& a, const Measure& b) { return a.milliseconds < b.milliseconds; });
  const double time = runs[middle].milliseconds;
  std::nth_element(runs.begin(), runs.begin() + middle, runs.end(),
                   [](const Measure& a, const Measure& b) { return a.peakMiB < b.peakMiB; });
  return {time, runs[middle].peakMiB};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--case") {
    return RunCase(argv[2], argv[3], argc, argv);
  }
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 1);
  std::printf("%-6s %-24s %10s %8s %10s %8s\n", "view", "day file", "ms", "x floor", "peak MiB", "x floor");
  for (const std::string view : {"day", "month"}) {
    Measure floor{};
    for (std::size_t kind = 0; kind < Kinds().size(); ++kind) {
      std::vector<Measure> runs;
      for (int round = 0; round < rounds; ++round) runs.push_back(RunChild(argv[0], view, kind));
      const Measure median = Median(runs);
      if (kind == 0) floor = median;
      std::printf("%-6s %-24s %10.1f %8.1f %10.1f %8.2f\n", view.c_str(), Kinds()[kind].name, median.milliseconds,
                  median.milliseconds / floor.milliseconds, median.peakMiB, median.peakMiB / floor.peakMiB);
      std::fflush(stdout);
    }
  }
  return 0;
}
