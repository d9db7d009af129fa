#pragma once

// One "name"=data line of a REGEDIT4 file, both ways.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/regedit/HiveDocument.h"

namespace ostrel::hive {

// The value's line(s), each ended by eol; long binary data goes on over indented lines.
std::string FormatValue(const std::string& name, const Value& value, const std::string& eol);

// Reads the "name" or @ and the "=" at the start of a value line; returns where the data begins.
std::size_t ParseValueName(std::string_view content, int line, std::string* name);

// True for data of the hex forms, the only ones that may go on over several lines.
bool IsHexData(std::string_view data);

// data: the text after "=", continuation lines already joined to it.
Value ParseValueData(std::string_view data, int line);

}  // namespace ostrel::hive
