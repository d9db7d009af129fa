#include <algorithm>
#include <array>

#include "platform/CodePages.h"

namespace ostrel {
namespace {

struct LanguageCodePage {
  std::string_view language;  // ISO 639 code, as locale names start
  unsigned codePage;
};

// Windows' own choice for each language it gives an ANSI code page other than 1252.
constexpr std::array<LanguageCodePage, 41> kCodePages{{
    {"ja", 932},  {"zh", 936},  {"ko", 949},  {"th", 874},  {"cs", 1250}, {"sk", 1250},  {"pl", 1250},
    {"hu", 1250}, {"sl", 1250}, {"hr", 1250}, {"bs", 1250}, {"ro", 1250}, {"sq", 1250},  {"tk", 1250},
    {"ru", 1251}, {"uk", 1251}, {"be", 1251}, {"bg", 1251}, {"mk", 1251}, {"sr", 1251},  {"kk", 1251},
    {"ky", 1251}, {"tg", 1251}, {"tt", 1251}, {"ba", 1251}, {"mn", 1251}, {"sah", 1251}, {"el", 1253},
    {"tr", 1254}, {"az", 1254}, {"uz", 1254}, {"he", 1255}, {"iw", 1255}, {"ar", 1256},  {"fa", 1256},
    {"ur", 1256}, {"ug", 1256}, {"lt", 1257}, {"lv", 1257}, {"et", 1257}, {"vi", 1258},
}};

// Chinese written in traditional characters: Taiwan, Hong Kong and Macao.
bool IsTraditionalChinese(std::string_view region) { return region == "TW" || region == "HK" || region == "MO"; }

}  // namespace

unsigned AnsiCodePageOfLocale(std::string_view locale) {
  const std::size_t modifierAt = locale.find('@');
  const std::string_view modifier = modifierAt == std::string_view::npos ? "" : locale.substr(modifierAt + 1);
  const std::string_view name = locale.substr(0, std::min(locale.find_first_of(".@"), locale.size()));
  const std::size_t regionAt = name.find('_');
  const std::string_view language = name.substr(0, regionAt);
  const std::string_view region = regionAt == std::string_view::npos ? "" : name.substr(regionAt + 1);
  if (language == "zh" && IsTraditionalChinese(region)) return 950;
  // Serbian, Uzbek and Azerbaijani are written in either script; a modifier names the one not taken by default.
  if (modifier == "latin" && language == "sr") return 1250;
  if (modifier == "cyrillic") return 1251;
  for (const LanguageCodePage& entry : kCodePages) {
    if (entry.language == language) return entry.codePage;
  }
  return kWesternCodePage;
}

}  // namespace ostrel
