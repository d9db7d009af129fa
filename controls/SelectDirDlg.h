#pragma once

#include <string>

namespace ostrel {

// The folder selection call: shows the folder dialog modally on folder (bytes). On OK stores the chosen folder in
// folder and returns true; otherwise leaves folder as it was and returns false. Creating a chosen folder that
// does not exist is the caller's.
bool SelectDirectory(std::string& folder);

}  // namespace ostrel
