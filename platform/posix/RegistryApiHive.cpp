// The registry calls on the hive file. An open key holds a copy of its values taken when it was
// opened, so one settings read reads the file once; every write goes to the file at once.

#include "platform/RegistryApi.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/posix/HiveFile.h"

namespace ostrel::regapi {
namespace {

constexpr std::uint32_t kWriteRights =
    kKeySetValue | kKeyCreateSubKey | kKeyCreateLink | kDelete | kWriteDac | kWriteOwner;

struct OpenedKey {
  std::string path;
  std::uint32_t access = 0;
  hive::NamedValues values;
};

std::mutex mutex;
std::map<Key, OpenedKey> openedKeys;
Key lastKey = 0;

bool ValidName(const std::string& name) { return name.find_first_of(std::string("\0\r\n", 3)) == name.npos; }

// The full path of subKey under root, or an error code.
long Resolve(Key root, const std::string& subKey, std::string* path) {
  if (root == kCurrentUser) {
    path->clear();
  } else {
    const auto opened = openedKeys.find(root);
    if (opened == openedKeys.end()) return kInvalidHandle;
    *path = opened->second.path;
  }
  if (subKey.empty()) return kSuccess;
  if (!ValidName(subKey)) return kInvalidParameter;
  if (subKey.front() == '\\' || subKey.back() == '\\' || subKey.find("\\\\") != subKey.npos) return kBadPathname;
  *path += (path->empty() ? "" : "\\") + subKey;
  return kSuccess;
}

// The key's full path and its values as the file holds them now; no values when the key does not exist.
long LookUp(Key root, const std::string& subKey, const hive::HiveFile& file, std::string* path,
            std::optional<hive::NamedValues>* values) {
  if (const long error = Resolve(root, subKey, path)) return error;
  *values = file.Load().KeyValues(*path);
  return kSuccess;
}

// Write rights only where the user may write the file.
long Grant(std::uint32_t access, const hive::HiveFile& file) {
  return (access & kWriteRights) != 0 && !file.Writable() ? kAccessDenied : kSuccess;
}

Key Remember(OpenedKey key) {
  openedKeys.emplace(++lastKey, std::move(key));
  return lastKey;
}

const hive::Value* FindValue(const OpenedKey& key, const std::string& name) {
  for (const auto& [valueName, value] : key.values) {
    if (hive::SameName(valueName, name)) return &value;
  }
  return nullptr;
}

long Query(Key key, const std::string& name, std::uint32_t* type, std::string* data, std::uint32_t* size) {
  std::lock_guard guard(mutex);
  const auto opened = openedKeys.find(key);
  if (opened == openedKeys.end()) return kInvalidHandle;
  if ((opened->second.access & kKeyQueryValue) == 0) return kAccessDenied;
  const hive::Value* value = FindValue(opened->second, name);
  if (value == nullptr) return kFileNotFound;
  *type = value->type;
  if (data != nullptr) *data = value->data;
  if (size != nullptr) *size = static_cast<std::uint32_t>(value->data.size());
  return kSuccess;
}

}  // namespace

long OpenKey(Key root, const std::string& subKey, std::uint32_t access, Key* result) {
  std::lock_guard guard(mutex);
  const hive::HiveFile file;
  std::string path;
  std::optional<hive::NamedValues> values;
  if (const long error = LookUp(root, subKey, file, &path, &values)) return error;
  if (!values) return kFileNotFound;
  if (const long error = Grant(access, file)) return error;
  *result = Remember(OpenedKey{path, access, std::move(*values)});
  return kSuccess;
}

long CreateKey(Key root, const std::string& subKey, std::uint32_t access, Key* result) {
  std::lock_guard guard(mutex);
  const hive::HiveFile file;
  std::string path;
  std::optional<hive::NamedValues> values;
  if (const long error = LookUp(root, subKey, file, &path, &values)) return error;
  if (values) {
    if (const long error = Grant(access, file)) return error;
  } else {
    const long error = file.Update([&](hive::Document& current) {
      const bool added = current.AddKey(path);
      values = current.KeyValues(path);
      return added;
    });
    if (error != kSuccess) return error;
  }
  *result = Remember(OpenedKey{path, access, std::move(*values)});
  return kSuccess;
}

long QueryValueInfo(Key key, const std::string& name, std::uint32_t* type, std::uint32_t* size) {
  return Query(key, name, type, nullptr, size);
}

long QueryValueData(Key key, const std::string& name, std::uint32_t* type, std::string* data) {
  return Query(key, name, type, data, nullptr);
}

long SetValue(Key key, const std::string& name, std::uint32_t type, const std::string& data) {
  std::lock_guard guard(mutex);
  const auto opened = openedKeys.find(key);
  if (opened == openedKeys.end()) return kInvalidHandle;
  if ((opened->second.access & kKeySetValue) == 0) return kAccessDenied;
  if (!ValidName(name)) return kInvalidParameter;
  OpenedKey& target = opened->second;
  std::optional<hive::NamedValues> written;  // the key's values as the write leaves them
  const long error = hive::HiveFile().Update([&](hive::Document& current) {
    if (!current.SetValue(target.path, name, hive::Value{type, data})) return false;
    written = current.KeyValues(target.path);
    return true;
  });
  if (error != kSuccess) return error;
  if (!written) return kKeyDeleted;
  // Only now: after a failed write the key must go on reading what the hive holds.
  target.values = std::move(*written);
  return kSuccess;
}

long CloseKey(Key key) {
  std::lock_guard guard(mutex);
  if (key == kCurrentUser) return kSuccess;
  return openedKeys.erase(key) == 1 ? kSuccess : kInvalidHandle;
}

}  // namespace ostrel::regapi
