// The worst day file of each kind, from the file to a painted window: the day view (the pane) and the month
// overview (the list, the file on every day of the month), each beside a floor of a one-line day file measured
// in the same run. Each case runs in a process of its own, so that its peak memory is its own.
//
//   day_shown_bench [ROUNDS] [NAME]   prints per case the median wall time, processor time and peak memory, each
//                                     as a ratio to the floor of the same view; NAME picks the cases whose name
//                                     holds it

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ChildRun.h"
#include "Unit1.h"
#include "appointments/DayFiles.h"
#include "appointments/SettingsStore.h"
#include "controls/Application.h"
#include "controls/qt/Bridge.h"
#include "controls/qt/Memo.h"

namespace {

namespace fs = std::filesystem;
using ostrel::bench::Measure;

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

// `unit` repeated to fill `size` bytes, whole units only: one paragraph, as no unit holds a line break.
std::string Filled(std::string_view unit, std::size_t size) { return Repeated(unit, size / unit.size()); }

// A letter and `marks` combining acute accents (U+0301): one cluster the layout cannot break.
std::string StackedMarks(std::size_t marks) { return "a" + Repeated("\xcc\x81", marks); }

// Just under the Qt pane's capacity: the largest day of each text that it could still take by its size.
constexpr std::size_t kText = 240 * 1000;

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
      {"largest paragraph taken", [](const fs::path& p) { Write(p, Paragraph(ostrel::qt::MemoEdit::kCapacity)); }},
      {"longest word taken", [](const fs::path& p) { Write(p, std::string(ostrel::qt::MemoEdit::kCapacity, 'x')); }},
      {"most lines taken",
       [](const fs::path& p) { Write(p, Repeated(kShortLine, ostrel::qt::MemoEdit::kLineCapacity)); }},
      {"64 MiB of 39-byte lines", [](const fs::path& p) { Write(p, Repeated(kLine, 64 * kMiB / kLine.size())); }},
      {"a + 15k U+0301", [](const fs::path& p) { Write(p, StackedMarks(15000)); }},
      {"a + 30k U+0301", [](const fs::path& p) { Write(p, StackedMarks(30000)); }},
      {"a + 60k U+0301", [](const fs::path& p) { Write(p, StackedMarks(60000)); }},
      {"a + 120k U+0301", [](const fs::path& p) { Write(p, StackedMarks(120000)); }},
      {"letters, 8 marks each", [](const fs::path& p) { Write(p, Filled("a" + Repeated("\xcc\x81", 8), kText)); }},
      {"letters, 30 marks each", [](const fs::path& p) { Write(p, Filled("a" + Repeated("\xcc\x81", 30), kText)); }},
      {"letters, 100 marks each", [](const fs::path& p) { Write(p, Filled("a" + Repeated("\xcc\x81", 100), kText)); }},
      {"marks on spaces", [](const fs::path& p) { Write(p, Filled(" \xcc\x81", kText)); }},
      {"bidi overrides",
       [](const fs::path& p) {
         Write(p, Filled("\xe2\x80\xae"
                         "ab\xe2\x80\xac\xe2\x80\xad",
                         kText));
       }},
      {"bidi isolates",
       [](const fs::path& p) {
         Write(p, Filled("\xe2\x81\xa7"
                         "a\xe2\x81\xa9\xe2\x81\xa6"
                         "b\xe2\x81\xa9",
                         kText));
       }},
      {"1,000 isolates in words",
       [](const fs::path& p) {
         Write(p, Repeated("\xe2\x81\xa7"
                           "ann\xe2\x81\xa9 ",
                           500) +
                      Filled("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d ann ", kText - 5000));
       }},
      {"bidi embeddings 60 deep",
       [](const fs::path& p) {
         Write(p, Filled(Repeated("\xe2\x80\xab\xe2\x80\xaa", 30) + "a" + Repeated("\xe2\x80\xac", 60), kText));
       }},
      {"Hebrew and Latin words",
       [](const fs::path& p) { Write(p, Filled("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d ann ", kText)); }},
      {"Arabic paragraph",
       [](const fs::path& p) {
         Write(p, Filled("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd9\x83 ", kText));
       }},
      {"Thai, no spaces",
       [](const fs::path& p) {
         Write(p, Filled("\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94\xe0\xb8\xb5", kText));
       }},
      {"CJK, no spaces", [](const fs::path& p) { Write(p, Filled("\xe4\xbc\x9a\xe8\xae\xae", kText)); }},
      {"scripts alternating",
       [](const fs::path& p) {
         Write(p,
               Filled("a\xd0\xb1\xce\xb1\xd7\x90\xd8\xa7\xe0\xb8\x81\xe0\xa4\x95\xe4\xb8\xad\xe1\x84\x80\xe0\xbd\x80",
                      kText));
       }},
      {"Devanagari virama chain", [](const fs::path& p) { Write(p, Filled("\xe0\xa4\x95\xe0\xa5\x8d", kText)); }},
      {"Hangul jamo cluster", [](const fs::path& p) { Write(p, Filled("\xe1\x84\x80", kText)); }},
      {"emoji ZWJ chain", [](const fs::path& p) { Write(p, Filled("\xf0\x9f\x91\xa9\xe2\x80\x8d", kText)); }},
      {"variation selectors", [](const fs::path& p) { Write(p, "a" + Filled("\xf3\xa0\x84\x80", kText)); }},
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
  return ostrel::bench::TimeCase([&] {
    try {
      if (view == "month") {
        form.ReadMonth(kMonth, kYear);
      } else {
        form.ReadDay(kDay, kMonth, kYear);
      }
    } catch (const std::exception&) {  // a refused day is shown too: as its placeholder
    }
    ostrel::qt::WindowOf(form).grab();
  });
}

Measure RunChild(const char* self, const std::string& view, std::size_t kind) {
  const fs::path root = MakeDiary(view, kind);
  const Measure measure = ostrel::bench::RunChild(self, {view, root.string()});
  fs::remove_all(root);
  return measure;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--case") {
    return RunCase(argv[2], argv[3], argc, argv);
  }
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string_view only = argc > 2 ? argv[2] : "";
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 1);
  std::printf("%-6s %-24s %10s %8s %10s %8s %10s %8s\n", "view", "day file", "ms", "x floor", "CPU ms", "x floor",
              "peak MiB", "x floor");
  for (const std::string view : {"day", "month"}) {
    Measure floor{};
    for (std::size_t kind = 0; kind < Kinds().size(); ++kind) {
      if (kind != 0 && std::string_view(Kinds()[kind].name).find(only) == std::string_view::npos) continue;
      std::vector<Measure> runs;
      for (int round = 0; round < rounds; ++round) runs.push_back(RunChild(argv[0], view, kind));
      const Measure median = ostrel::bench::Median(runs);
      if (kind == 0) floor = median;
      std::printf("%-6s %-24s %10.1f %8.1f %10.1f %8.1f %10.1f %8.2f\n", view.c_str(), Kinds()[kind].name,
                  median.milliseconds, median.milliseconds / floor.milliseconds, median.cpuMilliseconds,
                  median.cpuMilliseconds / floor.cpuMilliseconds, median.peakMiB, median.peakMiB / floor.peakMiB);
      std::fflush(stdout);
    }
  }
  return 0;
}
