/*
 * Gives languages names fit for GoogleTest cases, where spaces are not allowed; the number keeps
 * any others apart.
 */
#include "support/languages.h"

namespace testing_support {

std::string LanguageName(Melvo::LanguageType language) {
  using enum Melvo::LanguageType;
  switch (language) {
    case Korean: return "Korean";
    case English: return "English";
    case ChineseSimplified: return "SimplifiedChinese";
    case ChineseTraditional: return "TraditionalChinese";
    default: return "Language" + std::to_string(static_cast<int>(language));
  }
}

}  // namespace testing_support
