#pragma once

#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "data/language_type.h"

namespace testing_support {

// The languages that the language screen offers.
inline constexpr std::array kShownLanguages{Melvo::LanguageType::Korean, Melvo::LanguageType::English,
                                            Melvo::LanguageType::ChineseSimplified,
                                            Melvo::LanguageType::ChineseTraditional};

// "English", "Korean", "SimplifiedChinese", "TraditionalChinese"; the number for any other.
std::string LanguageName(Melvo::LanguageType language);

}  // namespace testing_support

namespace Melvo {

// How a language reads in the name of a test over languages, and in its failures.
inline void PrintTo(LanguageType language, std::ostream* out) {
  *out << testing_support::LanguageName(language);
}

}  // namespace Melvo
