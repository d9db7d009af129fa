#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/RegistryApi.h"

namespace ostrel::regapi {

struct RegistryScript {
  std::vector<std::string> calls;
  std::map<std::string, long> results;  // by call text; success when not listed
  std::uint32_t type = kRegSz;          // what queries of any value find
  std::string data;
};

extern RegistryScript script;

}  // namespace ostrel::regapi
