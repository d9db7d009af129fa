#include "controls/Application.h"

#include <cstdio>

#include "controls/ErrorText.h"

namespace ostrel {
namespace {

TApplication* running = nullptr;

}  // namespace

void TApplication::Register() { running = this; }

void TApplication::Unregister() {
  if (running == this) running = nullptr;
}

void TApplication::SetErrorDisplay(ErrorDisplay* display) { display_ = display ? display : system_; }

void TApplication::ShowException(std::exception_ptr error) {
  try {
    display_->ShowError(title_, ErrorBoxText(MessageOf(error)));
  } catch (...) {
    // The display itself failed (out of memory, most likely): nothing is left to show it with.
    std::fputs("Ostrel: an error could not be shown\n", stderr);
  }
}

TApplication* Application() { return running; }

std::string ApplicationTitle(const std::string& executablePath, const TitleLetters& letters) {
  const std::string title = ExecutableFileTitle(executablePath);
  if (title.empty()) return title;
  const std::size_t first = letters.firstCharacterBytes(title);
  return title.substr(0, first) + letters.lowerCase(title.substr(first));
}

void Guard(const std::function<void()>& handler) {
  try {
    if (handler) handler();
  } catch (...) {
    if (running) {
      running->ShowException(std::current_exception());
    } else {
      try {
        std::fprintf(stderr, "Ostrel: %s\n", ErrorBoxText(MessageOf(std::current_exception())).c_str());
      } catch (...) {  // out of memory for the text: nothing more to be done
      }
    }
  }
}

}  // namespace ostrel
