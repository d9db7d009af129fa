#pragma once

// Until the toolkit-neutral controls land: the confirmation box as the Windows build sees it.

#include <string>

namespace ostrel {

bool ConfirmationBox(const std::string& text);

}  // namespace ostrel
