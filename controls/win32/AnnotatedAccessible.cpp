/*
 * Answers a client's WM_GETOBJECT with a wrapper around the window's standard accessible object.
 * The wrapper changes two answers, a child's name and the window's own state, and forwards the
 * other IAccessible calls. It owns the standard object, while the client's references keep the
 * wrapper alive after the request is answered.
 */
#include "controls/win32/AnnotatedAccessible.h"

#include "controls/win32/AccessibleObject.h"
#include "controls/win32/ActiveAccessibility.h"

namespace ostrel::win32 {
namespace {

// The standard object, with the annotation's answers in place of its own.
class AnnotatedAccessible final : public AccessibleObject {
 public:
  AnnotatedAccessible(HWND window, const Annotation& annotation, const ActiveAccessibility& calls,
                      IAccessible* standard)
      : window_(window), annotation_(annotation), calls_(calls), standard_(standard) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // The type is tested before lVal is read, since a VARIANT is a union. CHILDID_SELF is 0, so
    // the window's own name comes from the standard object, while child 3 is first looked up
    // through childName.
    if (annotation_.childName && child.vt == VT_I4 && child.lVal != CHILDID_SELF) {
      *name = nullptr;
      const std::wstring own = annotation_.childName(window_, child.lVal);
      if (!own.empty()) return AccessibleText(calls_, name, own);
    }
    // Reached also when childName gave an empty text.
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT result = standard_->get_accState(child, state);
    // Flags are only added, and only to a state the standard object delivered as a number:
    // focusable 0x100000 with invisible 0x8000 added becomes 0x108000. Children keep their states.
    if (result == S_OK && state->vt == VT_I4 && child.vt == VT_I4 && child.lVal == CHILDID_SELF)
      state->lVal |= annotation_.addedState;
    return result;
  }

  // From here on the standard object's results and error codes go back unchanged.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    return standard_->accHitTest(x, y, hit);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Gives back the reference that createStdAccessibleObject handed out. Private, as the object
  // ends through Release.
  ~AnnotatedAccessible() override { standard_->Release(); }

  HWND window_;
  // A copy: the caller's annotation may be a temporary, and a client can hold the object much
  // longer.
  Annotation annotation_;
  // Refers to the static in LoadActiveAccessibility, which outlasts the request.
  const ActiveAccessibility& calls_;
  IAccessible* standard_;
};

}  // namespace

LRESULT AnswerAnnotated(HWND window, WPARAM wParam, LONG object, const Annotation& annotation) {
  const ActiveAccessibility* calls = LoadActiveAccessibility();
  if (!calls) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(
          calls->createStdAccessibleObject(window, object, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
    return 0;
  // The wrapper takes over the standard object, so from here there is one reference to drop, the
  // wrapper's own. Where lresultFromObject fails, that release deletes the wrapper and with it the
  // standard object.
  auto* annotated = new AnnotatedAccessible(window, annotation, *calls, standard);
  const LRESULT answer = calls->lresultFromObject(__uuidof(IAccessible), wParam, annotated);
  annotated->Release();  // the answer holds its own reference, or none where it failed
  return answer;
}

}  // namespace ostrel::win32
