// The Win32 folder dialog from its opening to its first painted frame, and to its lists filled, on a crowded folder
// beside an empty one measured in the same run, in turn. Painted is the end of the first paint after which the dialog
// is visible with nothing of it or its parts left to paint; the dialog ends itself from a timer, which the message
// loop gives only when nothing else, painting and filling included, is waiting.
//
//   folder_dialog_bench EMPTY CROWDED [ROUNDS]   prints the median times on each folder and their ratio to the
//                                                empty folder's first paint

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "controls/Application.h"
#include "controls/FolderDialog.h"
#include "controls/SelectDirDlg.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point paintedAt;
Clock::time_point idleAt;

std::unordered_map<HWND, WNDPROC> formerProcs;

bool WaitsForPaint(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

bool IsPainted(HWND dialog) {
  if (!IsWindowVisible(dialog) || WaitsForPaint(dialog)) return false;
  for (HWND part = GetWindow(dialog, GW_CHILD); part != nullptr; part = GetWindow(part, GW_HWNDNEXT)) {
    if (WaitsForPaint(part)) return false;
  }
  return true;
}

// Each window of the run is watched through its own procedure, so that the dialog's other messages (thousands of list
// items) cost nothing more than they do without the bench.
LRESULT CALLBACK NoteFirstPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallWindowProcA(formerProcs.at(window), window, message, wParam, lParam);
  if (message == WM_PAINT && paintedAt == Clock::time_point{}) {
    const HWND dialog = FindWindowA(nullptr, ostrel::folder_dialog::kCaption);
    if (dialog != nullptr && IsPainted(dialog)) paintedAt = Clock::now();
  }
  return result;
}

LRESULT CALLBACK WatchEachWindow(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const auto window = reinterpret_cast<HWND>(wParam);
    formerProcs[window] =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NoteFirstPaint)));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK EndOnceIdle(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND dialog = FindWindowA(nullptr, ostrel::folder_dialog::kCaption);
  if (dialog == nullptr || !IsWindowVisible(dialog)) return;
  idleAt = Clock::now();
  KillTimer(nullptr, timer);
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

struct Shown {
  double painted;
  double idle;
};

Shown ShowMilliseconds(const std::string& folder) {
  std::string start = folder;
  paintedAt = {};
  const HHOOK hook = SetWindowsHookExA(WH_CBT, WatchEachWindow, nullptr, GetCurrentThreadId());
  const auto begin = Clock::now();
  SetTimer(nullptr, 0, USER_TIMER_MINIMUM, EndOnceIdle);
  ostrel::SelectDirectory(start);
  UnhookWindowsHookEx(hook);
  formerProcs.clear();
  return {std::chrono::duration<double, std::milli>(paintedAt - begin).count(),
          std::chrono::duration<double, std::milli>(idleAt - begin).count()};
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
  std::vector<double> emptyPainted;
  std::vector<double> emptyIdle;
  std::vector<double> crowdedPainted;
  std::vector<double> crowdedIdle;
  std::vector<double> read;
  for (int round = 0; round < rounds; ++round) {
    const Shown empty = ShowMilliseconds(argv[1]);
    const Shown crowded = ShowMilliseconds(argv[2]);
    emptyPainted.push_back(empty.painted);
    emptyIdle.push_back(empty.idle);
    crowdedPainted.push_back(crowded.painted);
    crowdedIdle.push_back(crowded.idle);
    read.push_back(ReadMilliseconds(argv[2]));
  }
  const double floor = Median(emptyPainted);
  std::printf("%-40s %10s %8s\n", "", "ms", "x floor");
  const std::pair<const char*, double> rows[] = {{"dialog painted, empty folder (floor)", floor},
                                                 {"lists filled, empty folder", Median(emptyIdle)},
                                                 {"dialog painted, crowded folder", Median(crowdedPainted)},
                                                 {"lists filled, crowded folder", Median(crowdedIdle)},
                                                 {"its first entries read, bare calls", Median(read)}};
  for (const auto& [name, milliseconds] : rows)
    std::printf("%-40s %10.1f %8.2f\n", name, milliseconds, milliseconds / floor);
  return 0;
}
