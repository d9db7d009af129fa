/*
 * Gives tests temporary folders, byte-exact file access and scopes that change process-wide state
 * and put it back. The environment and the current folder belong to the whole process, so scopes
 * of the same kind must end in the reverse order of their start.
 */
#include "tests/support/TestFiles.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "platform/FileSystem.h"

namespace ostrel::test {
namespace {

std::filesystem::path NewFolder() {
  static std::atomic<unsigned> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto path = base / ("ostrel-test-" + std::to_string(random()) + "-" + std::to_string(counter++));
    // create_directory returns false for a folder that already exists, so a name in use leads to
    // another attempt and a returned folder is always new.
    if (std::filesystem::create_directory(path)) return path;
  }
  throw std::runtime_error("no temporary folder");
}

}  // namespace

TempFolder::TempFolder() : path_(NewFolder()) {}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // A test may have taken away the owner's rights to the folder, which could keep its contents
  // from being removed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

// The folder's unique name also names the current-user key. This relies on folder_ being declared
// before currentUser_.
ConfigHomeScope::ConfigHomeScope() : currentUser_(folder_.path().filename().string()) {
  const char* previous = std::getenv("XDG_CONFIG_HOME");
  // Remembers whether the variable was set at all, so that an empty value and a missing one are
  // each restored as they were.
  hadPrevious_ = previous != nullptr;
  previous_ = hadPrevious_ ? previous : "";
  SetEnv("XDG_CONFIG_HOME", folder_.path().string());
}

// The body runs before the members are destroyed, so the variable no longer points at the folder
// when that is removed.
ConfigHomeScope::~ConfigHomeScope() {
  if (hadPrevious_) {
    SetEnv("XDG_CONFIG_HOME", previous_);
  } else {
    UnsetEnv("XDG_CONFIG_HOME");
  }
}

std::string ConfigHomeScope::HivePath() const { return folder_ / "ostrel/HKEY_CURRENT_USER.reg"; }

CurrentFolderScope::CurrentFolderScope(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

CurrentFolderScope::~CurrentFolderScope() {
  std::error_code ignored;  // a destructor must not throw; the next test's own scope starts afresh
  std::filesystem::current_path(previous_, ignored);
}

std::string Join(const std::string& folder, const std::string& name) { return folder + PathDelim + name; }

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out a failed write, which the stream's destructor would swallow.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void SetEnv(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

void UnsetEnv(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");  // an empty value removes the variable
#else
  unsetenv(name);
#endif
}

}  // namespace ostrel::test
