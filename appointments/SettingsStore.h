#pragma once

// The settings key "\Software\Quillmoor\Ostrel" under the current user: "Datapath" and "Winstate".

#include <string>

#include "platform/Errors.h"

namespace ostrel {

struct DataFolderSetting {
  bool found = false;  // the settings key could be opened
  std::string folder;  // "Datapath", empty when missing or empty
};

DataFolderSetting ReadDataFolder();
void WriteDataFolder(const std::string& folder);
void WriteWindowState(int state);

}  // namespace ostrel
