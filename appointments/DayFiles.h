#pragma once

// Naming, finding and reading the day files: one plain text file per calendar day.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Errors.h"

namespace ostrel {

std::string DataFolderPrefix();
std::string DayFileName(int day, int month, int year);
std::string DayFilePath(const std::string& prefix, int day, int month, int year);
bool DayFileExists(const std::string& path);
// The file's lines: CR LF, lone CR and lone LF each end a line; nothing after the first NUL.
std::vector<std::string> LoadDayFileLines(const std::string& path);
// The lines of no more than the first limit bytes, for a view that shows no more: a character cut at the limit
// is left out.
std::vector<std::string> LoadDayFileLines(const std::string& path, std::size_t limit);
// The text for the day pane: every break as CR LF, cut at the first NUL.
std::string LoadDayFileText(const std::string& path);
// The same of no more than the first limit bytes.
std::string LoadDayFileText(const std::string& path, std::size_t limit);
std::string DateLabel(int day, int month, int year);

}  // namespace ostrel
