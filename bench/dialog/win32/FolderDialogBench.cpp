// The Win32 folder dialog from its opening to its first painted frame, on a crowded folder beside an empty one
// measured in the same run, in turn. The dialog ends itself from a timer, which the message loop gives only when
// nothing else, painting included, is waiting.
//
//   folder_dialog_bench EMPTY CROWDED [ROUNDS]   prints the median time on each folder and their ratio

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "controls/Application.h"
#include "controls/FolderDialog.h"
#include "controls/SelectDirDlg.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point shownAt;

void CALLBACK EndOnceShown(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND dialog = FindWindowA(nullptr, ostrel::folder_dialog::kCaption);
  if (dialog == nullptr || !IsWindowVisible(dialog)) return;
  shownAt = Clock::now();
  KillTimer(nullptr, timer);
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

double ShowMilliseconds(const std::string& folder) {
  std::string start = folder;
  const auto begin = Clock::now();
  SetTimer(nullptr, 0, USER_TIMER_MINIMUM, EndOnceShown);
  ostrel::SelectDirectory(start);
  return std::chrono::duration<double, std::milli>(shownAt - begin).count();
}

// The bare system calls the dialog's listing makes: the folder's first entries, as many as the dialog reads.
double ReadMilliseconds(const std::string& folder) {
  const auto begin = Clock::now();
  WIN32_FIND_DATAA entry;
  const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    for (std::size_t read = 1; read < ostrel::folder_dialog::kListedEntries && FindNextFileA(search, &entry);) ++read;
    FindClose(search);
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: folder_dialog_bench EMPTY CROWDED [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  ostrel::TApplication application(argc, argv);
  ShowMilliseconds(argv[1]);  // the first dialog of a process loads what every later one finds ready
  std::vector<double> empty;
  std::vector<double> crowded;
  std::vector<double> read;
  for (int round = 0; round < rounds; ++round) {
    empty.push_back(ShowMilliseconds(argv[1]));
    crowded.push_back(ShowMilliseconds(argv[2]));
    read.push_back(ReadMilliseconds(argv[2]));
  }
  const double floor = Median(empty);
  std::printf("%-36s %10s %8s\n", "", "ms", "x floor");
  const std::pair<const char*, double> rows[] = {{"dialog shown, empty folder (floor)", floor},
                                                 {"dialog shown, crowded folder", Median(crowded)},
                                                 {"its first entries read, bare calls", Median(read)}};
  for (const auto& [name, milliseconds] : rows)
    std::printf("%-36s %10.1f %8.2f\n", name, milliseconds, milliseconds / floor);
  return 0;
}
