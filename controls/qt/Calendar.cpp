/*
 * Runs the Qt side of the month calendar: mouse and key events are translated and passed to core_,
 * and the core's picture comes back as steps for the painter. A size or font change goes through
 * FitTexts, which has the texts measured anew, while a focus or direction change asks for a
 * repaint. Colours, day names and long dates are resolved here from the palette and the system
 * locale. Announcements to screen readers are queued, so they go out after the current event has
 * been handled.
 */
#include "controls/qt/Calendar.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

#include "controls/qt/Bridge.h"
#include "controls/qt/CalendarAccessible.h"
#include "controls/qt/Memo.h"
#include "controls/qt/MirroredPlacement.h"
#include "controls/qt/TextCodec.h"

namespace ostrel::qt {
namespace {

DayNameForms LocaleDayNames() {
  return DayNameFormsOf([locale = QLocale::system()](DayNameForm form, int fromMonday) {
    static constexpr QLocale::FormatType kFormats[] = {QLocale::LongFormat, QLocale::ShortFormat,
                                                       QLocale::NarrowFormat};
    // Qt numbers the weekdays from Monday as 1, so fromMonday 0 becomes 1 and 6 becomes Sunday's
    // 7. The form serves as an index, so kFormats must keep the order of DayNameForm's values.
    return locale.dayName(fromMonday + 1, kFormats[static_cast<int>(form)]).toStdU16String();
  });
}

// The returned function holds its own copy of the metrics and goes on measuring in that font after
// the widget's font changes, so FitTexts makes a new one each time.
TextWidth WidthIn(const QFont& font) {
  return [metrics = QFontMetrics(font)](std::u16string_view text) {
    return metrics.horizontalAdvance(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  };
}

QRect ToRect(const CellBox& cell) { return {cell.left, cell.top, cell.width, cell.height}; }

QColor ColourOf(CalendarColour colour, const QPalette& palette) {
  switch (colour) {
    case CalendarColour::kWindow: return palette.color(QPalette::Base);
    case CalendarColour::kButtonFace: return palette.color(QPalette::Button);
    case CalendarColour::kButtonText: return palette.color(QPalette::ButtonText);
    // Naming the Active group keeps text and selection in the same colours while the window is
    // inactive.
    case CalendarColour::kWindowText: return palette.color(QPalette::Active, QPalette::Text);
    case CalendarColour::kHighlight: return palette.color(QPalette::Active, QPalette::Highlight);
    case CalendarColour::kHighlightText: return palette.color(QPalette::Active, QPalette::HighlightedText);
  }
  return {};
}

std::optional<CalendarKey> CalendarKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left: return CalendarKey::kLeft;
    case Qt::Key_Right: return CalendarKey::kRight;
    case Qt::Key_Up: return CalendarKey::kUp;
    case Qt::Key_Down: return CalendarKey::kDown;
    case Qt::Key_Home: return CalendarKey::kHome;
    case Qt::Key_End: return CalendarKey::kEnd;
    case Qt::Key_PageUp: return CalendarKey::kPageUp;
    case Qt::Key_PageDown: return CalendarKey::kPageDown;
    default: return std::nullopt;
  }
}

}  // namespace

CalendarView::CalendarView(QDate date, QWidget* parent)
    : QWidget(parent), core_({date.year(), date.month(), date.day()}, LocaleDayNames(), *this), days_(core_) {
  InstallCalendarAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  // Qt then skips clearing the background before a paint, so the picture has to cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CalendarView::sizeHint() const { return {200, 200}; }

void CalendarView::Place(int left, int top, int width, int height) { qt::Place(*this, left, top, width, height); }

void CalendarView::DescribeBy(const ostrel::TMemo& pane) { describer_ = &WidgetOf<qt::MemoEdit>(pane); }

void CalendarView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QFont numberFont = font();
  // Qt accepts only a pixel size above zero; until the core has one, the numbers use the widget's
  // font.
  if (core_.NumberPixels() > 0) numberFont.setPixelSize(core_.NumberPixels());
  for (const PaintStep& step : core_.Picture()) {
    const QColor colour = ColourOf(step.colour, palette());
    const QRect box = ToRect(step.box);
    switch (step.kind) {
      case PaintStep::Kind::kFill: painter.fillRect(box, colour); break;
      case PaintStep::Kind::kLine:
        painter.setPen(QColor(step.lineColour.red, step.lineColour.green, step.lineColour.blue));
        painter.drawLine(step.line.x1, step.line.y1, step.line.x2, step.line.y2);
        break;
      case PaintStep::Kind::kText:
        painter.setPen(colour);
        painter.setFont(step.font == CalendarFont::kNumbers ? numberFont : font());
        painter.drawText(box, Qt::AlignCenter, QString::fromStdU16String(step.text));
        break;
      case PaintStep::Kind::kFocusFrame:
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle's width and height: a 20 by 10
        // box is drawn as 19 by 9 to stay inside its cell.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        break;
    }
  }
}

void CalendarView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint point = event->position().toPoint();
    core_.Release(point.x(), point.y());
  }
  QWidget::mouseReleaseEvent(event);
}

void CalendarView::keyPressEvent(QKeyEvent* event) {
  // A calendar key ends here, even if the selection stays put; other keys go to QWidget, which
  // ignores them so that the parent can have them.
  if (const std::optional<CalendarKey> key = CalendarKeyOf(event->key())) {
    core_.Press(*key);
    return;
  }
  QWidget::keyPressEvent(event);
}

void CalendarView::focusInEvent(QFocusEvent* event) {
  update();
  AnnounceFocusedDay(*this);
  QWidget::focusInEvent(event);
}

void CalendarView::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void CalendarView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitTexts();
}

void CalendarView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitTexts();
  if (event->type() == QEvent::LayoutDirectionChange) update();
}

// QFontInfo gives the pixel size in use even for a font set in points, where QFont::pixelSize()
// would return -1.
void CalendarView::FitTexts() { core_.FitTexts(QFontInfo(font()).pixelSize(), WidthIn(font())); }

void CalendarView::AnnounceSelection() { AnnounceSelectedDay(*this); }

std::u16string CalendarView::LongDate(int year, int month, int day, int) const {
  return QLocale::system().toString(QDate(year, month, day), QLocale::LongFormat).toStdU16String();
}

std::u16string CalendarView::SelectedDayDescription() const {
  return describer_ ? describer_->toPlainText().toStdU16String() : std::u16string();
}

void CalendarView::SetAccessibleName(std::string_view name) { setAccessibleName(DecodeText(name)); }

}  // namespace ostrel::qt
