#pragma once

#include <string>

#include "platform/Errors.h"

namespace ostrel {

// Creates the folder and its missing parents, parents first; a folder the system refuses is passed
// over. Throws EInOutError "Unable to create directory" for an empty path, for a path the system cannot hold
// (before anything is made), when the climb reaches an empty parent, and when the folder still does not exist
// afterwards.
void ForceDirectories(const std::string& path);

}  // namespace ostrel
