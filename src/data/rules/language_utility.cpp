/*
 * Finds a text by its key, picks the cell for the wanted language and readies it for display. The
 * downloaded table is searched before the built-in one, and a key without a text stands in for it.
 * Filling placeholders is a separate step on the finished text.
 */
#include "data/rules/language_utility.h"

#include "app/value/parse_utility.h"
#include "data/option_data_manager.h"
#include "data/tables/csv_data_manager.h"

namespace MelvoUtility::LanguageUtility {
namespace {

const LanguageCSVData* FindRow(std::string_view key) {
  const auto& tables = CSVDataManager::Instance();
  // The first table with the key decides, even if its row has no text for the wanted language.
  for (const auto* table : {&tables.LANGUAGE, &tables.DEFAULT_LANGUAGE}) {
    if (const auto row = table->find(key); row != table->end()) return &row->second;
  }
  return nullptr;
}

// The argument that a placeholder at the front of `text` stands for, if there is one.
std::optional<std::size_t> LeadingPlaceholder(std::string_view text) {
  const std::size_t close = text.find('}');
  if (!text.starts_with('{') || close == text.npos) return std::nullopt;
  // Position 0 holds the opening brace, so `close` is at least 1 and the length cannot wrap below
  // 0. "{12}" parses "12"; "{name}" gives no number and so no placeholder.
  return ParsingExtensions::TryParse<std::size_t>(text.substr(1, close - 1));
}

}  // namespace

LanguageType GetDefaultLanguage() {
  return application::SystemLanguage() == "ko" ? LanguageType::Korean : LanguageType::English;
}

bool IsKorean() { return OptionDataManager::Instance().LanguageType() == LanguageType::Korean; }

std::string GetDescription(std::string_view key, LanguageType type) {
  const LanguageCSVData* row = FindRow(key);
  // A key without a row is treated as a text itself, so breaks written in it are restored as well.
  if (!row) return RestoreLineBreaks(std::string(key));
  const auto& text = GetDescription(*row, type);
  return text ? RestoreLineBreaks(*text) : std::string(key);
}

std::string GetDescription(std::string_view key) {
  return GetDescription(key, OptionDataManager::Instance().LanguageType());
}

const std::optional<std::string>& GetDescription(const LanguageCSVData& language, LanguageType type) {
  switch (type) {
    case LanguageType::Korean: return language.Korean;
    case LanguageType::Indonesian: return language.Indonesia;
    case LanguageType::ChineseSimplified: return language.ChineseSimplified;
    case LanguageType::ChineseTraditional: return language.ChineseTraditional;
    case LanguageType::Portuguese: return language.Portuguese;
    case LanguageType::Spanish: return language.Spanish;
    case LanguageType::Arabic: return language.Arabic;
    case LanguageType::Russian: return language.Russian;
    // Serves English and also any value without a case of its own, such as Max.
    default: return language.English;
  }
}

std::string FillPlaceholders(std::string_view format, std::span<const std::string> args) {
  std::string filled;
  while (!format.empty()) {
    // An index past the arguments is not filled: given one argument, "{1}" is copied character by
    // character. Inserted arguments are not scanned again, so braces inside them stay as they are.
    if (const auto index = LeadingPlaceholder(format); index && *index < args.size()) {
      filled += args[*index];
      format.remove_prefix(format.find('}') + 1);
    } else {
      filled += format.front();
      // A doubled brace is copied once and skipped twice. "{{0}}" is no placeholder, as "{0" is
      // not a number, and comes out as "{0}".
      format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
    }
  }
  return filled;
}

std::string RestoreLineBreaks(std::string text) {
  constexpr std::string_view kWrittenBreak = "\\n";
  // The search resumes just past the inserted break, which is a single character.
  for (std::size_t at = text.find(kWrittenBreak); at != text.npos; at = text.find(kWrittenBreak, at + 1)) {
    text.replace(at, kWrittenBreak.size(), 1, '\n');
  }
  return text;
}

}  // namespace MelvoUtility::LanguageUtility
