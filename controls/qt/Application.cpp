#include "controls/Application.h"

#include <QApplication>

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
  return ApplicationTitle(EncodePath(QCoreApplication::applicationFilePath()));
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : native_(std::make_unique<Native>()) {
  native_->application = std::make_unique<QApplication>(argc, argv);
  title_ = ProgramTitle();
  Register();
}

TApplication::TApplication() : native_(std::make_unique<Native>()), title_(ProgramTitle()) { Register(); }

TApplication::~TApplication() { Unregister(); }

int TApplication::Run() { return QApplication::exec(); }

std::string ApplicationTitle(const std::string& executablePath) {
  const QString name = DecodeText(ExecutableFileTitle(executablePath));
  return EncodeText(name.left(1) + name.mid(1).toLower());
}

}  // namespace ostrel
