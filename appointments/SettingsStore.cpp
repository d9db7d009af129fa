/*
 * Keeps the data folder and the window state as values under one settings key. Each call opens the
 * key afresh through its own TRegistry, so nothing is cached between calls and a read sees what
 * the store holds then.
 */
#include "appointments/SettingsStore.h"

#include "platform/Registry.h"

namespace ostrel {
namespace {

const std::string kSettingsKey = "\\Software\\Quillmoor\\Ostrel";
const std::string kDataFolderValue = "Datapath";
const std::string kWindowStateValue = "Winstate";

// Full access where granted, else read access; never creates the key.
bool OpenSettingsKey(TRegistry& registry) {
  return registry.OpenKey(kSettingsKey) || registry.OpenKeyReadOnly(kSettingsKey);
}

template <typename WriteStep>
void WriteSetting(WriteStep write) {
  TRegistry registry;
  // Has to come before the opening, which does not create a missing key. The write step runs only
  // if the key opens.
  registry.CreateKey(kSettingsKey);
  if (OpenSettingsKey(registry)) write(registry);
}

}  // namespace

DataFolderSetting ReadDataFolder() {
  TRegistry registry;
  DataFolderSetting setting;
  setting.found = OpenSettingsKey(registry);
  // A missing or empty value leaves folder empty while found stays true, so callers can tell that
  // from a missing key.
  if (setting.found && registry.GetDataSize(kDataFolderValue) > 0) {
    setting.folder = registry.ReadString(kDataFolderValue);
  }
  return setting;
}

void WriteDataFolder(const std::string& folder) {
  WriteSetting([&](TRegistry& registry) { registry.WriteString(kDataFolderValue, folder); });
}

void WriteWindowState(int state) {
  WriteSetting([&](TRegistry& registry) { registry.WriteInteger(kWindowStateValue, state); });
}

}  // namespace ostrel
