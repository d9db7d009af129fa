#pragma once

// Until the toolkit-neutral controls land: the folder selection call as the Windows build sees it.

#include <string>

namespace ostrel {

bool SelectDirectory(std::string& folder);

}  // namespace ostrel
