// The data layer's refreshes against the bare system calls they cannot avoid.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "appointments/DayFiles.h"
#include "appointments/DayView.h"
#include "appointments/MonthOverview.h"
#include "appointments/SettingsStore.h"

namespace ostrel {
namespace {

// March has 31 days, so each day that ReadMonth probes is a real date with a file.
constexpr int kMonth = 3;
constexpr int kYear = 2026;
constexpr std::size_t kLargeSize = 10 * 1024 * 1024;

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string LargeText(const char* lineEnd) {
  std::string text;
  // The loop passes kLargeSize by less than one line, which is far shorter than 64 bytes, so the
  // string does not grow again.
  text.reserve(kLargeSize + 64);
  for (int i = 0; text.size() < kLargeSize; ++i) text += "09:30 appointment number " + std::to_string(i) + lineEnd;
  return text;
}

// A settings folder and a diary with a day file on every day of the month, made once per run.
struct Diary {
  Diary() {
    // A writable array, because mkdtemp puts the chosen name in place of the X's.
    char pattern[] = "/tmp/ostrel-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a folder like /tmp/ostrel-bench-XXXXXX");
    root = pattern;
    // Must come before WriteDataFolder, so that the settings land under the temporary root and not
    // among the user's own.
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    std::filesystem::create_directory(root / "diary");
    // ReadDay and ReadMonth take no folder argument; they find the diary through this stored
    // setting.
    WriteDataFolder((root / "diary").string());
    hive = root / "config/ostrel/HKEY_CURRENT_USER.reg";
    for (int day = 1; day <= 31; ++day) {
      // The slash belongs to the prefix, since DayFilePath only joins prefix and name.
      const std::string path = DayFilePath((root / "diary/").string(), day, kMonth, kYear);
      Write(path, "09:30 dentist\r\n12:00 lunch with Ann\r\n18:00 gym, day " + std::to_string(day) + "\r\n");
      days.push_back(path);
    }
    // The large files lie outside the diary folder and have names that are no dates, so they do
    // not weigh on the ReadMonth figures.
    largeCrLf = (root / "large-crlf.osl").string();
    largeLf = (root / "large-lf.osl").string();
    Write(largeCrLf, LargeText("\r\n"));
    Write(largeLf, LargeText("\n"));
  }
  ~Diary() { std::filesystem::remove_all(root); }

  std::filesystem::path root;
  std::string hive;
  std::vector<std::string> days;
  std::string largeCrLf;
  std::string largeLf;
};

// Built on the first call and shared by the benchmarks after that; the folder is removed when the
// static is destroyed at normal exit. Benchmarks call this ahead of their timed loop, so the
// set-up is not counted.
const Diary& TheDiary() {
  static const Diary diary;
  return diary;
}

// Stands in for the window's list, so that only the data layer is timed. ShownBytes keeps its
// default, so day files are read whole. The count restarts with each rebuild and after the loop
// holds the rows of the last one.
struct CountingList : MonthListTarget {
  void BeginRebuild() override { rows = 0; }
  void AppendRow(const std::string&, const std::vector<std::string>& subItems) override {
    rows += 1;
    benchmark::DoNotOptimize(subItems.data());
  }
  void EndRebuild() override {}
  int rows = 0;
};

// PaneCapacity keeps its default of npos - 1, so the one byte that ReadDay adds gives npos, which
// means no limit.
struct NullView : DayViewTarget {
  void SetCaption(const std::string& caption) override { benchmark::DoNotOptimize(caption.data()); }
  void SetPaneText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

// What a day-file read cannot do without: open, ask for the lease and give it back, read, close.
void ReadDirectly(const std::string& path, std::size_t size, char* buffer) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw std::runtime_error("cannot open " + path);
  // The results are ignored: only the cost of the two calls matters here, not whether the lease is
  // granted.
  fcntl(fd, F_SETLEASE, F_WRLCK);
  fcntl(fd, F_SETLEASE, F_UNLCK);
  // Asks for one byte more than the size, so buffer must hold at least size + 1 bytes.
  benchmark::DoNotOptimize(read(fd, buffer, size + 1));
  close(fd);
}

// The settings are read here too because ReadDay and ReadMonth look up the data folder on each
// call.
void ReadHiveDirectly(const Diary& diary, std::vector<char>& buffer) {
  const int fd = open(diary.hive.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + diary.hive);
  benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
  close(fd);
}

void ReadMonthBench(benchmark::State& state) {
  TheDiary();
  CountingList list;
  for (auto _ : state) ReadMonth(list, kMonth, kYear);
  // Catches a run in which the diary was not found, whose time would look good for having read
  // nothing.
  if (list.rows != 31) state.SkipWithError("not every day was listed");
}
BENCHMARK(ReadMonthBench)->Name("ReadMonth");

// Does the bare calls of one refresh: the settings file once, then a stat and a direct read for
// each of the 31 days. The 64 KiB buffer is ample for the short day files.
void ReadMonthFloor(benchmark::State& state) {
  const Diary& diary = TheDiary();
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    ReadHiveDirectly(diary, buffer);
    for (const std::string& path : diary.days) {
      struct stat info;
      if (stat(path.c_str(), &info) == 0) ReadDirectly(path, static_cast<std::size_t>(info.st_size), buffer.data());
    }
  }
}
// FloorReporter pairs results by name, so the part before "/floor" must match that of the measured
// benchmark.
BENCHMARK(ReadMonthFloor)->Name("ReadMonth/floor");

void ReadDayBench(benchmark::State& state) {
  TheDiary();
  NullView view;
  for (auto _ : state) ReadDay(view, 5, kMonth, kYear);
}
BENCHMARK(ReadDayBench)->Name("ReadDay");

void ReadDayFloor(benchmark::State& state) {
  const Diary& diary = TheDiary();
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    ReadHiveDirectly(diary, buffer);
    struct stat info;
    // Index 4 is day 5, the same day that ReadDayBench loads.
    if (stat(diary.days[4].c_str(), &info) == 0) {
      ReadDirectly(diary.days[4], static_cast<std::size_t>(info.st_size), buffer.data());
    }
  }
}
BENCHMARK(ReadDayFloor)->Name("ReadDay/floor");

void LoadText(benchmark::State& state, const std::string& path) {
  // The returned string dies at the end of the statement, so each round pays for both making and
  // freeing it.
  for (auto _ : state) benchmark::DoNotOptimize(LoadDayFileText(path).data());
}

void LoadDayFileTextCrLf(benchmark::State& state) { LoadText(state, TheDiary().largeCrLf); }
// This and the "/lf" variant are both set against "LoadDayFileText/floor", as the reporter cuts a
// name at its first slash.
BENCHMARK(LoadDayFileTextCrLf)->Name("LoadDayFileText/crlf")->Unit(benchmark::kMillisecond);

void LoadDayFileTextLf(benchmark::State& state) { LoadText(state, TheDiary().largeLf); }
BENCHMARK(LoadDayFileTextLf)->Name("LoadDayFileText/lf")->Unit(benchmark::kMillisecond);

// The result is a new buffer each time, as the pane gets a new text: allocated, not cleared.
void LoadDayFileTextFloor(benchmark::State& state) {
  const std::string& path = TheDiary().largeCrLf;
  for (auto _ : state) {
    const std::unique_ptr<char[]> buffer(new char[kLargeSize + 1024]);
    // ReadDirectly adds one byte to this size, which still fits the 1024 spare bytes. The 1000
    // leave room for the part of the last line that passes kLargeSize.
    ReadDirectly(path, kLargeSize + 1000, buffer.get());
    benchmark::DoNotOptimize(buffer.get());
  }
}
BENCHMARK(LoadDayFileTextFloor)->Name("LoadDayFileText/floor")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrel
