#pragma once

#include <QString>

#include <string_view>

namespace ostrel {

// A file or folder name as a list shows it. In a right-to-left window the name is isolated, so that it reads in
// its own direction: "01122026.osl", not "osl.01122026".
QString DisplayFileName(std::string_view name, Qt::LayoutDirection direction);

}  // namespace ostrel
