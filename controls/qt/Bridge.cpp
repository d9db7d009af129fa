#include "controls/qt/Bridge.h"

#include "controls/Calendar.h"
#include "controls/Memo.h"
#include "controls/qt/Calendar.h"
#include "controls/qt/CalendarAccessible.h"
#include "controls/qt/DesktopFont.h"
#include "controls/qt/Memo.h"
#include "controls/qt/MirroredPlacement.h"
#include "controls/qt/TextCodec.h"

namespace ostrel {
namespace {

// The desktop's own sans at the height of the classic 8-point sans of the Windows desktop. That family itself does
// not exist here, and asking for it would cost a font substitution at every start only to land on the same sans.
QFont DesignFont() {
  QFont font;
  font.setPixelSize(11);
  return font;
}

QWidget* ClientAreaOf(TForm& form) { return qt::WindowOf(form).ClientArea(); }

// A control that needs nothing of its widget but to be placed.
class WidgetPeer : public TControl::Peer {
 public:
  explicit WidgetPeer(std::unique_ptr<TControl::Native> native) : native_(std::move(native)) {}
  ~WidgetPeer() override { delete &native_->Widget(); }
  WidgetPeer(const WidgetPeer&) = delete;
  WidgetPeer& operator=(const WidgetPeer&) = delete;

  TControl::Native& GetNative() override { return *native_; }
  void Place(int left, int top, int width, int height) override {
    qt::Place(native_->Widget(), left, top, width, height);
  }

 private:
  std::unique_ptr<TControl::Native> native_;
};

}  // namespace

// The whole program in the design font, so that no control lays itself out in another font first.
TForm::Native::Native(FormEvents& events) {
  QApplication::setFont(FollowLargeDesktopText(DesignFont()));
  window = std::make_unique<qt::FormWindow>(events);
}

TForm::TForm() : native_(std::make_unique<Native>(static_cast<FormEvents&>(*this))), peer_(native_->window.get()) {}

TForm::~TForm() = default;

TControl::TControl(TForm& owner, std::unique_ptr<Peer> peer) : peer_(std::move(peer)) {
  owner.controls_.emplace_back(this);
}
TControl::TControl(TForm& owner, std::unique_ptr<Native> native)
    : TControl(owner, std::make_unique<WidgetPeer>(std::move(native))) {}

void TControl::SetFocus() { GetNative().Widget().setFocus(); }

void qt::SetAccessibleName(const TControl& control, std::string_view name) {
  control.GetNative().Widget().setAccessibleName(DecodeText(name));
}

TCalendar::TCalendar(TForm& owner)
    : TControl(owner, std::make_unique<qt::CalendarView>(QDate::currentDate(), ClientAreaOf(owner))) {
  Listen();
}
TCalendar::TCalendar(TForm& owner, int year, int month, int day)
    : TControl(owner, std::make_unique<qt::CalendarView>(QDate(year, month, day), ClientAreaOf(owner))) {
  Listen();
}
void TCalendar::SetAccessibleName(std::string_view name) {
  qt::WidgetOf<qt::CalendarView>(*this).SetAccessibleName(name);
}

}  // namespace ostrel
