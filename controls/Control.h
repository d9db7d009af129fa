#pragma once

#include <memory>

namespace ostrel {

class TForm;

// A control placed on a form at fixed bounds. The form owns it; its window belongs to the toolkit. The control
// keeps what it decides (its bounds, and each kind of control more); its peer, made by the back-end, shows it.
class TControl {
 public:
  // The toolkit's window behind the control, defined by each back-end.
  class Native;

  // What the back-end's window does for any control. Each kind of control asks more of its peer.
  class Peer {
   public:
    virtual ~Peer() = default;
    virtual Native& GetNative() = 0;
    // Bounds in the form's logical units, as given: a negative size shows as none.
    virtual void Place(int left, int top, int width, int height) = 0;
  };

  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  // Bounds read back as given.
  void SetBounds(int left, int top, int width, int height);
  // Changes the size and keeps the place.
  void SetSize(int width, int height) { SetBounds(left_, top_, width, height); }
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetFocus();

  Native& GetNative() const { return peer_->GetNative(); }

 protected:
  // Hands the new control to its owner, which frees it with itself; both are made by the back-end.
  TControl(TForm& owner, std::unique_ptr<Peer> peer);
  // A control that needs nothing of its window but to be placed.
  TControl(TForm& owner, std::unique_ptr<Native> native);

  Peer& GetPeer() const { return *peer_; }

 private:
  std::unique_ptr<Peer> peer_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace ostrel
