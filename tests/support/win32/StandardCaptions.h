#pragma once

#include <windows.h>

#include <string>

namespace ostrel::test {

// The captions the system gives the standard buttons in the user's language (Windows and Wine alike); the suites
// that show them run in English, again in German, and in the languages of code pages 932 and 1251.
struct StandardCaptions {
  std::wstring yes;
  std::wstring no;
  std::wstring ok;
  std::wstring cancel;
};

inline StandardCaptions ExpectedStandardCaptions() {
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_GERMAN: return {L"&Ja", L"&Nein", L"OK", L"Abbrechen"};
    case LANG_JAPANESE: return {L"はい(&Y)", L"いいえ(&N)", L"OK", L"キャンセル"};
    case LANG_RUSSIAN: return {L"&Да", L"&Нет", L"ОК", L"Отмена"};
    default: return {L"&Yes", L"&No", L"OK", L"Cancel"};
  }
}

}  // namespace ostrel::test
