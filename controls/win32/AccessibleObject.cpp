/*
 * Reference counting, interface look-up and a refusing IDispatch for the program's accessible
 * objects, plus the helper that copies a text into a BSTR for the client.
 */
#include "controls/win32/AccessibleObject.h"

namespace ostrel::win32 {

HRESULT AccessibleObject::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  if (id != __uuidof(IUnknown) && id != __uuidof(IDispatch) && id != __uuidof(IAccessible)) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IAccessible*>(this);
  // The caller owns this reference and must release it.
  AddRef();
  return S_OK;
}

ULONG AccessibleObject::AddRef() { return InterlockedIncrement(&references_); }

ULONG AccessibleObject::Release() {
  // The count is kept in a local, as the member is gone after the delete.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return left;
}

// Clients call IAccessible directly; there is no type library.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

HRESULT AccessibleText(const ActiveAccessibility& calls, BSTR* answer, std::wstring_view text) {
  // The answer is left untouched here, so a caller sets it to null beforehand.
  if (text.empty()) return S_FALSE;
  *answer = calls.sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *answer ? S_OK : E_OUTOFMEMORY;
}

}  // namespace ostrel::win32
