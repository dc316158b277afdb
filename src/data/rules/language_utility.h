#pragma once

#include <fmt/format.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/language_type.h"

namespace Melvo {
struct LanguageCSVData;
}

// The texts of the game, by key.
namespace MelvoUtility::LanguageUtility {

// The language for a player who has not chosen one.
Melvo::LanguageType GetDefaultLanguage();
// Song titles and notices exist only in Korean and English. This says which the player gets.
bool IsKorean();

// From the downloaded table, or from the built-in one if that lacks the key. Without a text, the key itself.
std::string GetDescription(std::string_view key, Melvo::LanguageType type);
// The same in the player's language.
std::string GetDescription(std::string_view key);
// One row's cell; none if its table has no column for the language.
const std::optional<std::string>& GetDescription(const Melvo::LanguageCSVData& language,
                                                 Melvo::LanguageType type);

// Fills "{0}", "{1}" and so on; "{{" and "}}" are braces. Texts are downloaded, so whatever else stands in
// braces is shown as it is and never fails.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> args);

template <class... Args>
std::string GetDescriptionFormat(std::string_view key, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> texts{fmt::to_string(args)...};
  return FillPlaceholders(GetDescription(key), texts);
}

// A table's cell cannot hold a line break, and writes it as a backslash and an n.
std::string RestoreLineBreaks(std::string text);

}  // namespace MelvoUtility::LanguageUtility
