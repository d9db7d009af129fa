#pragma once

#include <QApplication>
#include <QTranslator>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "controls/Application.h"
#include "controls/Control.h"
#include "controls/Form.h"
#include "controls/qt/Form.h"

namespace ostrel {

// A control's Qt widget. Its peer owns it (is it, for most controls), and the form frees the controls before its
// own window.
class TControl::Native {
 public:
  explicit Native(QWidget* widget) : widget_(widget) {}
  QWidget& Widget() const { return *widget_; }

 private:
  QWidget* widget_;
};

class TForm::Native {
 public:
  explicit Native(FormEvents& events);
  std::unique_ptr<qt::FormWindow> window;
};

class TApplication::Native {
 public:
  // The command line Qt gets, which it keeps for the application's life: the program's name alone.
  std::string programName;
  int argc = 1;
  std::array<char*, 2> argv{};
  // Null when the application joined a QApplication made by someone else.
  std::unique_ptr<QApplication> application;
  // Set once the loop of the program's own application has ended, with the exit code it ended with.
  std::optional<int> exitCode;
  // The toolkit's own texts (the standard buttons, a text box's edit menu) in the user's language.
  QTranslator platformTexts;
};

namespace qt {

// The Qt widgets behind the toolkit-neutral controls, for Qt-only code and tests.
template <class Widget>
Widget& WidgetOf(const ostrel::TControl& control) {
  return static_cast<Widget&>(control.GetNative().Widget());
}
inline FormWindow& WindowOf(const ostrel::TForm& form) { return *form.GetNative().window; }

void SetAccessibleName(const ostrel::TControl& control, std::string_view name);

}  // namespace qt
}  // namespace ostrel
