#include "controls/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

#include "controls/ErrorText.h"
#include "controls/qt/Bridge.h"
#include "controls/qt/MainIcon.h"
#include "controls/qt/TextCodec.h"

// Resources compiled into a static library are registered only when something names them.
static void RegisterResources() { Q_INIT_RESOURCE(ostrel); }

namespace ostrel {
namespace {

// Joins the running QApplication: the program's icon and desktop entry, and its title.
std::string ProgramTitle() {
  RegisterResources();
  QApplication::setWindowIcon(MainIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("ostrel"));
  return ApplicationTitle(EncodePath(QCoreApplication::applicationFilePath()), ToolkitLetters());
}

// The toolkit's own texts (the standard buttons Yes, No, OK and Cancel, a text box's edit menu) in the user's
// language, as the system draws them for every program. Ostrel's own texts are never translated.
void LoadPlatformTexts(QTranslator& translator) {
  if (translator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
}

}  // namespace

// Qt would take its own options from the command line (-platform, -reverse, -style); the program takes none.
TApplication::TApplication(int& argc, char** argv) : native_(std::make_unique<Native>()) {
  native_->programName = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  native_->argv = {native_->programName.data(), nullptr};
  native_->application = std::make_unique<QApplication>(native_->argc, native_->argv.data());
  title_ = ProgramTitle();
  LoadPlatformTexts(native_->platformTexts);
  Register();
}

TApplication::TApplication() : native_(std::make_unique<Native>()), title_(ProgramTitle()) {
  LoadPlatformTexts(native_->platformTexts);
  Register();
}

// Once the program's own loop is over, what it wrote is written, synced and closed: the state at the window's close,
// settings at their dialog's OK. Qt 6.4 on Wayland can then wait for ever in the QApplication's teardown, for an
// event thread stuck in its read of the connection, so the process ends here, without that teardown.
TApplication::~TApplication() {
  Unregister();
  if (!native_->application || !native_->exitCode) return;
  std::fflush(nullptr);
  std::_Exit(*native_->exitCode);
}

int TApplication::Run() {
  const int exitCode = QApplication::exec();
  if (native_->application) native_->exitCode = exitCode;
  return exitCode;
}

// The first character of a name decoded as the window shows it, a pair of surrogates whole.
const TitleLetters& ToolkitLetters() {
  static const TitleLetters letters{[](const std::string& title) {
                                      const QString name = DecodeText(title);
                                      return EncodeText(name.left(name.at(0).isHighSurrogate() ? 2 : 1)).size();
                                    },
                                    [](const std::string& text) { return EncodeText(DecodeText(text).toLower()); }};
  return letters;
}

}  // namespace ostrel
