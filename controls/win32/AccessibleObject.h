#pragma once

#include <windows.h>

#include <oleacc.h>
#include <string_view>

#include "controls/win32/ActiveAccessibility.h"

// Interface ids are taken by __uuidof: liboleacc.a also exports IID_IAccessible, as a function thunk, and a plain
// reference to it links to the thunk's code instead of the id.

namespace ostrel::win32 {

// An accessible object of the program's own: counted as COM counts, with the dispatch no client of Active
// Accessibility uses. Made with one reference, which its maker holds or hands on; the last release deletes it.
class AccessibleObject : public IAccessible {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

 protected:
  AccessibleObject() = default;
  virtual ~AccessibleObject() = default;

 private:
  LONG references_ = 1;
};

// A text handed to a client, which frees it; S_FALSE for none.
HRESULT AccessibleText(const ActiveAccessibility& calls, BSTR* answer, std::wstring_view text);

}  // namespace ostrel::win32
