#include "controls/win32/ActiveAccessibility.h"

#include <optional>

#include "controls/win32/Native.h"

namespace ostrel::win32 {
namespace {

template <typename Call>
bool Find(HMODULE library, const char* name, Call& call) {
  call = library ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
  return call != nullptr;
}

// The libraries stay loaded for the process, as if the program imported them.
std::optional<ActiveAccessibility> Load() {
  ActiveAccessibility calls{};
  HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll");
  HMODULE oleaut32 = LoadSystemLibrary(L"oleaut32.dll");
  if (!Find(oleacc, "CreateStdAccessibleObject", calls.createStdAccessibleObject) ||
      !Find(oleacc, "LresultFromObject", calls.lresultFromObject) ||
      !Find(oleaut32, "SysAllocStringLen", calls.sysAllocStringLen)) {
    return std::nullopt;
  }
  return calls;
}

}  // namespace

const ActiveAccessibility* LoadActiveAccessibility() {
  StartCom();
  static const std::optional<ActiveAccessibility> calls = Load();
  return calls ? &*calls : nullptr;
}

}  // namespace ostrel::win32
