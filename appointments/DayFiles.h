#pragma once

// Naming, finding and reading the day files: one plain text file per calendar day.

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
// The text for the day pane: every break as CR LF, cut at the first NUL.
std::string LoadDayFileText(const std::string& path);
std::string DateLabel(int day, int month, int year);

}  // namespace ostrel
