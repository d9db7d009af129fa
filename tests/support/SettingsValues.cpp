/*
 * Stores and reads single settings by direct registry calls, opening and closing the key each time
 * and reporting refusals as failures of the running test.
 */
#include "tests/support/SettingsValues.h"

#include <gtest/gtest.h>

#include "platform/RegistryApi.h"

namespace ostrel::test {
namespace {

const std::string kSettingsKey = "Software\\Quillmoor\\Ostrel";

}  // namespace

void PlantSetting(const std::string& name, std::uint32_t type, const std::string& data) {
  regapi::Key key = 0;
  // ASSERT leaves the function, so without a key nothing is written or closed.
  ASSERT_EQ(regapi::CreateKey(regapi::kCurrentUser, kSettingsKey, regapi::kKeyAllAccess, &key), regapi::kSuccess);
  EXPECT_EQ(regapi::SetValue(key, name, type, data), regapi::kSuccess) << name;
  regapi::CloseKey(key);
}

RegValue StoredSetting(const std::string& name) {
  regapi::Key key = 0;
  RegValue value;
  // A failed open is recorded, but the calls below still run.
  EXPECT_EQ(regapi::OpenKey(regapi::kCurrentUser, kSettingsKey, regapi::kKeyRead, &key), regapi::kSuccess);
  EXPECT_EQ(regapi::QueryValueData(key, name, &value.type, &value.data), regapi::kSuccess) << name;
  regapi::CloseKey(key);
  return value;
}

}  // namespace ostrel::test
