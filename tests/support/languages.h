#pragma once

#include <array>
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

// Names the cases of a suite over languages, for INSTANTIATE_TEST_SUITE_P.
struct NameOfLanguage {
  std::string operator()(const ::testing::TestParamInfo<Melvo::LanguageType>& info) const {
    return LanguageName(info.param);
  }
};

}  // namespace testing_support
