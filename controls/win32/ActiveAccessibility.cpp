/*
 * Resolves three system calls by name at first use and keeps the result, success or failure, for
 * the life of the process.
 */
#include "controls/win32/ActiveAccessibility.h"

#include <optional>

#include "controls/win32/Native.h"

namespace ostrel::win32 {
namespace {

// The libraries stay loaded for the process, as if the program imported them.
std::optional<ActiveAccessibility> Load() {
  const HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll");
  const HMODULE oleaut32 = LoadSystemLibrary(L"oleaut32.dll");
  const ActiveAccessibility calls{
      LibraryCall<decltype(ActiveAccessibility::createStdAccessibleObject)>(oleacc, "CreateStdAccessibleObject"),
      LibraryCall<decltype(ActiveAccessibility::lresultFromObject)>(oleacc, "LresultFromObject"),
      LibraryCall<decltype(ActiveAccessibility::sysAllocStringLen)>(oleaut32, "SysAllocStringLen")};
  // One missing call discards the whole set, so callers test a single pointer.
  if (!calls.createStdAccessibleObject || !calls.lresultFromObject || !calls.sysAllocStringLen) return std::nullopt;
  return calls;
}

}  // namespace

const ActiveAccessibility* LoadActiveAccessibility() {
  // Outside the static, so a call made before the application exists does not use up the only try.
  StartCom();
  static const std::optional<ActiveAccessibility> calls = Load();
  return calls ? &*calls : nullptr;
}

}  // namespace ostrel::win32
