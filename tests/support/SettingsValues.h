#pragma once

// The settings key's values planted and inspected straight through the registry calls, beneath the
// wrapper and the settings store that the tests check.

#include <cstdint>
#include <string>

namespace ostrel::test {

struct RegValue {
  std::uint32_t type = 0;
  std::string data;
  bool operator==(const RegValue&) const = default;
};

// Creates the settings key if needed and stores the value; a refusal fails the test.
void PlantSetting(const std::string& name, std::uint32_t type, const std::string& data);
// The value as stored; a key or value that cannot be read fails the test.
RegValue StoredSetting(const std::string& name);

}  // namespace ostrel::test
