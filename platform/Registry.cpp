/*
 * Keeps one open registry key in current_ and turns status codes into false, -1 or exceptions.
 * Both ways of opening go through Open and both writers through Write, while CreateKey uses a
 * handle of its own and leaves current_ alone. The value methods work on the current key, so a
 * successful open has to come first.
 */
#include "platform/Registry.h"

#include <algorithm>

namespace ostrel {
namespace {

std::string Relative(const std::string& key) { return !key.empty() && key[0] == '\\' ? key.substr(1) : key; }

}  // namespace

TRegistry::~TRegistry() { CloseKey(); }

bool TRegistry::OpenKey(const std::string& key) { return Open(key, kFullAccess); }

bool TRegistry::OpenKeyReadOnly(const std::string& key) { return Open(key, regapi::kKeyRead); }

bool TRegistry::Open(const std::string& key, std::uint32_t access) {
  regapi::Key opened = 0;
  if (regapi::OpenKey(kRoot, Relative(key), access, &opened) != regapi::kSuccess) return false;
  // The old key is closed only once the new one is open, so a failed open leaves the current key
  // in use.
  CloseKey();
  current_ = opened;
  return true;
}

void TRegistry::CreateKey(const std::string& key) {
  regapi::Key created = 0;
  if (regapi::CreateKey(kRoot, Relative(key), kFullAccess, &created) != regapi::kSuccess) {
    throw ERegistryException("Failed to create key " + key);
  }
  regapi::CloseKey(created);
}

void TRegistry::CloseKey() {
  // Zero stands for no key, so closing twice, or destroying after a close, does nothing.
  if (current_ == 0) return;
  regapi::CloseKey(current_);
  current_ = 0;
}

long long TRegistry::GetDataSize(const std::string& name) {
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  if (regapi::QueryValueInfo(current_, name, &type, &size) != regapi::kSuccess) return -1;
  return size;
}

std::string TRegistry::ReadString(const std::string& name) {
  std::uint32_t type = 0;
  std::string data;
  if (regapi::QueryValueData(current_, name, &type, &data) != regapi::kSuccess) {
    throw ERegistryException("Failed to get data for '" + name + "'");
  }
  if (type != regapi::kRegSz && type != regapi::kRegExpandSz) {
    throw ERegistryException("Invalid data type for '" + name + "'");
  }
  // Without a NUL, find gives npos and min keeps the full length.
  data.resize(std::min(data.find('\0'), data.size()));
  return data;
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  Write(name, regapi::kRegSz, value + '\0');
}

void TRegistry::WriteInteger(const std::string& name, int value) {
  const auto bits = static_cast<std::uint32_t>(value);
  std::string data(4, '\0');
  // Lowest byte first, whatever the machine's own order: 258 (0x102) becomes 02 01 00 00.
  for (int i = 0; i < 4; ++i) data[i] = static_cast<char>(bits >> (8 * i) & 0xFF);
  Write(name, regapi::kRegDword, data);
}

void TRegistry::Write(const std::string& name, std::uint32_t type, const std::string& data) {
  if (regapi::SetValue(current_, name, type, data) != regapi::kSuccess) {
    throw ERegistryException("Failed to set data for '" + name + "'");
  }
}

}  // namespace ostrel
