#include "appointments/MonthOverview.h"

#include <exception>
#include <string_view>

#include "appointments/DayFiles.h"

namespace ostrel {
namespace {

constexpr int kProbedDays = 31;
constexpr std::string_view kJoin = " - ";

// Sub-item 0 becomes every line joined by " - "; the others stay as they are.
void JoinIntoFirst(std::vector<std::string>& lines) {
  if (lines.size() < 2) return;
  std::size_t length = 0;
  for (const std::string& line : lines) length += line.size() + kJoin.size();
  std::string joined;
  joined.reserve(length);
  joined += lines[0];
  for (std::size_t k = 1; k < lines.size(); ++k) {
    joined += kJoin;
    joined += lines[k];
  }
  lines[0] = std::move(joined);
}

// Lists every day with a day file. A day file that cannot be read (held by another program, a read error, out
// of memory) keeps its row, empty, and its error is kept for after the rebuild, so one bad file does not hide
// the rest of the month.
void AppendDays(MonthListTarget& list, const std::string& prefix, int month, int year,
                std::exception_ptr& firstDayError) {
  for (int day = 1; day <= kProbedDays; ++day) {
    const std::string path = DayFilePath(prefix, day, month, year);
    if (!DayFileExists(path)) continue;
    std::vector<std::string> subItems;
    try {
      subItems = LoadDayFileLines(path, list.ShownBytes());
    } catch (...) {
      if (!firstDayError) firstDayError = std::current_exception();
    }
    JoinIntoFirst(subItems);
    list.AppendRow(DateLabel(day, month, year), subItems);
  }
}

}  // namespace

void ReadMonth(MonthListTarget& list, int month, int year) {
  const std::string prefix = DataFolderPrefix();
  std::exception_ptr firstDayError;
  list.BeginRebuild();
  try {
    AppendDays(list, prefix, month, year, firstDayError);
  } catch (...) {
    list.EndRebuild();
    throw;
  }
  list.EndRebuild();
  if (firstDayError) std::rethrow_exception(firstDayError);
}

}  // namespace ostrel
