#include "controls/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <algorithm>
#include <cstdio>

#include "controls/ErrorMessage.h"
#include "controls/MainIcon.h"
#include "controls/TextCodec.h"

// Resources compiled into a static library are registered only when something names them.
static void RegisterResources() { Q_INIT_RESOURCE(ostrel); }

namespace ostrel {
namespace {

TApplication* running = nullptr;

// The toolkit's own texts (the standard buttons Yes, No, OK and Cancel, a text box's edit menu) in the user's
// language, as the system draws them for every program. Ostrel's own texts are never translated.
void LoadPlatformTexts(QTranslator& translator) {
  if (translator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
}

}  // namespace

TApplication::TApplication() : title_(ApplicationTitle(QCoreApplication::applicationFilePath())) {
  RegisterResources();
  LoadPlatformTexts(platformTexts_);
  QApplication::setWindowIcon(MainIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("ostrel"));
  running = this;
}

TApplication::~TApplication() {
  if (running == this) running = nullptr;
}

void TApplication::SetErrorDisplay(ErrorDisplay* display) { display_ = display ? display : &messageBox_; }

void TApplication::ShowException(std::exception_ptr error) {
  try {
    display_->ShowError(title_, DecodeText(ErrorBoxText(ErrorMessage(error))));
  } catch (...) {
    // The display itself failed (out of memory, most likely): nothing is left to show it with.
    std::fputs("Ostrel: an error could not be shown\n", stderr);
  }
}

int TApplication::Run() { return QApplication::exec(); }

TApplication* Application() { return running; }

QString ApplicationTitle(const QString& executablePath) {
#ifdef Q_OS_WIN
  const qsizetype separator = std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
#else
  const qsizetype separator = executablePath.lastIndexOf(u'/');
#endif
  QString name = executablePath.mid(separator + 1);
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  return name.left(1) + name.mid(1).toLower();
}

void Guard(const std::function<void()>& handler) {
  try {
    if (handler) handler();
  } catch (...) {
    if (running) {
      running->ShowException(std::current_exception());
    } else {
      try {
        std::fprintf(stderr, "Ostrel: %s\n", ErrorBoxText(ErrorMessage(std::current_exception())).c_str());
      } catch (...) {  // out of memory for the text: nothing more to be done
      }
    }
  }
}

}  // namespace ostrel
