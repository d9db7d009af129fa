#include "controls/qt/Bridge.h"

#include "controls/Calendar.h"
#include "controls/ListView.h"
#include "controls/Memo.h"
#include "controls/qt/Calendar.h"
#include "controls/qt/CalendarAccessible.h"
#include "controls/qt/DesktopFont.h"
#include "controls/qt/ListView.h"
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

}  // namespace

// The whole program in the design font, so that no control lays itself out in another font first.
TForm::Native::Native() {
  QApplication::setFont(FollowLargeDesktopText(DesignFont()));
  window = std::make_unique<qt::TForm>();
}

TForm::TForm() : native_(std::make_unique<Native>()) {
  qt::TForm& window = *native_->window;
  window.OnActivate = [this] {
    if (OnActivate) OnActivate();
  };
  window.OnResize = [this] {
    if (OnResize) OnResize();
  };
  window.OnClose = [this] {
    if (OnClose) OnClose();
  };
}

TForm::~TForm() = default;

int TForm::ClientWidth() const { return native_->window->ClientWidth(); }
int TForm::ClientHeight() const { return native_->window->ClientHeight(); }
void TForm::SetClientSize(int width, int height) { native_->window->SetClientSize(width, height); }
int TForm::WindowState() const { return native_->window->WindowState(); }
void TForm::SetCaption(std::string_view bytes) { native_->window->SetCaption(bytes); }

TMenuItem* TForm::AddMenuBarItem(std::string caption, std::function<void()> onClick) {
  TMenuItem& item = menu_.Add(std::move(caption), std::move(onClick));
  native_->window->AddMenuBarItem(DecodeText(item.Caption()), [&item] { item.Click(); });
  return &item;
}

void TForm::Show() {
  native_->window->show();
  // Without a window manager nothing else would give the new window the focus.
  native_->window->activateWindow();
}

TControl::TControl(TForm& owner, std::unique_ptr<Native> native) : native_(std::move(native)) {
  owner.controls_.emplace_back(this);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  qt::Place(native_->Widget(), left, top, width, height);
}
void TControl::SetSize(int width, int height) { qt::Resize(native_->Widget(), width, height); }
int TControl::Left() const { return qt::LeadingLeft(native_->Widget()); }
int TControl::Top() const { return native_->Widget().y(); }
int TControl::Width() const { return native_->Widget().width(); }
int TControl::Height() const { return native_->Widget().height(); }
void TControl::SetFocus() { native_->Widget().setFocus(); }

namespace {
std::unique_ptr<TControl::Native> CalendarOn(TForm& owner, QDate date) {
  return std::make_unique<TControl::Native>(new qt::TCalendar(date, ClientAreaOf(owner)));
}
void ForwardChanges(TCalendar& calendar) {
  qt::WidgetOf<qt::TCalendar>(calendar).Core().OnChange = [&calendar] {
    if (calendar.OnChange) calendar.OnChange();
  };
}
}  // namespace

TCalendar::TCalendar(TForm& owner) : TControl(owner, CalendarOn(owner, QDate::currentDate())) { ForwardChanges(*this); }
TCalendar::TCalendar(TForm& owner, int year, int month, int day)
    : TControl(owner, CalendarOn(owner, QDate(year, month, day))) {
  ForwardChanges(*this);
}
int TCalendar::Day() const { return qt::WidgetOf<qt::TCalendar>(*this).Day(); }
int TCalendar::Month() const { return qt::WidgetOf<qt::TCalendar>(*this).Month(); }
int TCalendar::Year() const { return qt::WidgetOf<qt::TCalendar>(*this).Year(); }
void TCalendar::SetAccessibleName(std::string_view name) { qt::WidgetOf<qt::TCalendar>(*this).SetAccessibleName(name); }
void TCalendar::DescribeSelectedDayBy(const TMemo& pane) {
  qt::WidgetOf<qt::TCalendar>(*this).DescribeBy(qt::WidgetOf<qt::TMemo>(pane));
}

const std::size_t TMemo::kCapacity = qt::TMemo::kCapacity;

TMemo::TMemo(TForm& owner) : TControl(owner, std::make_unique<Native>(new qt::TMemo(ClientAreaOf(owner)))) {}
void TMemo::SetText(std::string_view bytes) { qt::WidgetOf<qt::TMemo>(*this).SetText(bytes); }
std::string TMemo::Text() const { return qt::WidgetOf<qt::TMemo>(*this).Text(); }
void TMemo::SetAccessibleName(std::string_view name) { qt::WidgetOf<qt::TMemo>(*this).SetAccessibleName(name); }

namespace {
qt::TListView& List(const TListView& list) { return qt::WidgetOf<qt::TListView>(list); }
}  // namespace

TListView::TListView(TForm& owner)
    : TControl(owner, std::make_unique<Native>(new qt::TListView(ClientAreaOf(owner)))) {}
void TListView::BeginUpdate() { List(*this).BeginUpdate(); }
void TListView::Clear() { List(*this).Clear(); }
void TListView::AddRow(std::string caption, std::vector<std::string> subItems) {
  List(*this).AddRow(std::move(caption), std::move(subItems));
}
void TListView::EndUpdate() { List(*this).EndUpdate(); }
void TListView::SetColumnWidth(int column, int width) { List(*this).SetColumnWidth(column, width); }
int TListView::ColumnWidth(int column) const { return List(*this).ColumnWidth(column); }
int TListView::RowCount() const { return List(*this).RowCount(); }
const std::string& TListView::Caption(int row) const { return List(*this).Caption(row); }
const std::vector<std::string>& TListView::SubItems(int row) const { return List(*this).SubItems(row); }
void TListView::SetAccessibleName(std::string_view name) { List(*this).SetAccessibleName(name); }

}  // namespace ostrel
