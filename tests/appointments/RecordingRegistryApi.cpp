// A registry that records each call and answers as the test scripts it, linked in place of the
// real one: the settings store must make exactly the calls, in exactly the order, it is meant to.

#include "tests/appointments/RecordingRegistryApi.h"

#include <sstream>

namespace ostrel::regapi {

RegistryScript script;

namespace {

constexpr Key kOpened = 0x1000;
constexpr Key kCreated = 0x2000;

std::string Hex(std::uint32_t number) {
  std::ostringstream text;
  text << std::hex << number;
  return text.str();
}

long Answer(const std::string& call) {
  script.calls.push_back(call);
  const auto scripted = script.results.find(call);
  return scripted == script.results.end() ? kSuccess : scripted->second;
}

}  // namespace

long OpenKey(Key root, const std::string& subKey, std::uint32_t access, Key* result) {
  const long error = Answer("OpenKey " + Hex(static_cast<std::uint32_t>(root)) + " " + subKey + " " + Hex(access));
  if (error == kSuccess) *result = kOpened;
  return error;
}

long CreateKey(Key root, const std::string& subKey, std::uint32_t access, Key* result) {
  const long error = Answer("CreateKey " + Hex(static_cast<std::uint32_t>(root)) + " " + subKey + " " + Hex(access));
  if (error == kSuccess) *result = kCreated;
  return error;
}

long QueryValueInfo(Key, const std::string& name, std::uint32_t* type, std::uint32_t* size) {
  const long error = Answer("QueryValueInfo " + name);
  *type = script.type;
  *size = static_cast<std::uint32_t>(script.data.size());
  return error;
}

long QueryValueData(Key, const std::string& name, std::uint32_t* type, std::string* data) {
  const long error = Answer("QueryValueData " + name);
  *type = script.type;
  *data = script.data;
  return error;
}

long SetValue(Key key, const std::string& name, std::uint32_t type, const std::string& data) {
  std::string bytes;
  for (unsigned char c : data) bytes += (c < 16 ? "0" : "") + Hex(c);
  return Answer("SetValue " + Hex(static_cast<std::uint32_t>(key)) + " " + name + " " + Hex(type) + " " + bytes);
}

long CloseKey(Key key) { return Answer("CloseKey " + Hex(static_cast<std::uint32_t>(key))); }

}  // namespace ostrel::regapi
