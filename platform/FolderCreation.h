#pragma once

#include <string>

#include "platform/Errors.h"

namespace ostrel {

// Creates the folder and its missing parents, parents first; a folder the system refuses is passed
// over. Throws EInOutError "Unable to create directory" for an empty path, for a path the system cannot hold
// (before anything is made), when the climb reaches an empty parent, and when the folder still does not exist
// afterwards.
void ForceDirectories(const std::string& path);

// The path as the system names the folder it makes of it. Windows drops the spaces and dots that end the last name
// ("C:\diary " makes "C:\diary"), so they are dropped here too, before one trailing delimiter as well; a name of dots
// and spaces alone ("..") is left to the system. On Linux such names are real, and the path stays as it is.
std::string FolderAsMade(const std::string& path);

}  // namespace ostrel
