#pragma once

#include <memory>

namespace ostrel {

class TForm;

// A control placed on a form at fixed bounds. The form owns it; its window belongs to the toolkit.
class TControl {
 public:
  // The toolkit's window behind the control, defined by each back-end.
  class Native;

  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  void SetBounds(int left, int top, int width, int height);
  // Changes the size and keeps the place.
  void SetSize(int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetFocus();

  Native& GetNative() const { return *native_; }

 protected:
  // Hands the new control to its owner, which frees it with itself.
  TControl(TForm& owner, std::unique_ptr<Native> native);

 private:
  std::unique_ptr<Native> native_;
};

}  // namespace ostrel
