#pragma once

#include <windows.h>

#include <string>

namespace ostrel::test {

// The captions the system gives the standard buttons in the user's language (Windows and Wine alike); the suites
// that show them run in English and again in German.
struct StandardCaptions {
  std::string yes;
  std::string no;
  std::string ok;
  std::string cancel;
};

inline StandardCaptions ExpectedStandardCaptions() {
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_GERMAN) return {"&Ja", "&Nein", "OK", "Abbrechen"};
  return {"&Yes", "&No", "OK", "Cancel"};
}

}  // namespace ostrel::test
