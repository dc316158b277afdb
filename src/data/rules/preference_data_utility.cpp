/*
 * Looks up downloaded preferences by key and answers from them about maintenance, versions and the
 * market page. The typed answers go through GetValue, which rests on FindText and gives an empty
 * value for an unknown key. Version checks compare numbers through CompareVersions, not text.
 */
#include "data/rules/preference_data_utility.h"

#include "app/prelude.h"
#include "content/downloaded_lists.h"
#include "data/rules/language_utility.h"

namespace MelvoUtility::PreferenceDataUtility {
namespace {

#ifdef __ANDROID__
constexpr std::string_view kMarketUrlKey = "MARKET_URL_ANDROID";
#else
constexpr std::string_view kMarketUrlKey = "MARKET_URL_IOS";
#endif

// INSPECT_TITLE becomes INSPECT_TITLE_KOREAN or INSPECT_TITLE_ENGLISH; every language but Korean
// gets the English text.
std::string InPlayersLanguage(const std::string& key) {
  return GetValue(key + (LanguageUtility::IsKorean() ? "_KOREAN" : "_ENGLISH"));
}

// Takes the first part off a version. What follows its digits, as in "2-beta", does not count.
std::uint64_t PopNumber(std::string_view& version) {
  const std::size_t dot = version.find('.');
  const std::string_view part = ParsingExtensions::TrimBlanks(version.substr(0, dot));
  // "1.0.9" leaves "0.9", and the last number leaves nothing, which is what ends the loop in
  // CompareVersions.
  version = dot == version.npos ? std::string_view() : version.substr(dot + 1);
  return ParsingExtensions::Parse<std::uint64_t>(part.substr(0, part.find_first_not_of("0123456789")), 0);
}

}  // namespace

std::optional<std::string> FindText(std::string_view key) {
  const auto& preferences = DownloadedLists::Instance().PreferenceData;
  const auto row = preferences.find(key);
  if (row == preferences.end()) return std::nullopt;
  return LanguageUtility::RestoreLineBreaks(row->second.Value);
}

bool IsInspect() { return GetValue<bool>("INSPECT"); }

std::string InspectTitle() { return InPlayersLanguage("INSPECT_TITLE"); }

std::string InspectMessage() { return InPlayersLanguage("INSPECT_MESSAGE"); }

// A build equal to the minimum passes. A missing minimum reads as all zeros, so it shuts no build
// out.
bool IsUnderVersion() { return CompareVersions(GetValue("MIN_VERSION"), application::Version()) > 0; }

std::string NewVersionMessage() { return InPlayersLanguage("NEW_VERSION_MSG"); }

std::string MarketUrl() { return GetValue(kMarketUrlKey); }

std::string BundleVersion() { return GetValue("BUNDLE_VERSION"); }

bool IsTestEnverment() {
  const std::string version = GetValue("TEST_VERSION");
  // An empty version would equal "0.0", hence the first test.
  return !version.empty() && CompareVersions(version, application::Version()) == 0;
}

std::strong_ordering CompareVersions(std::string_view a, std::string_view b) {
  // Runs until both are used up: "1.2" against "1.2.1" compares 0 with 1 in the third round, and
  // comes out less.
  while (!a.empty() || !b.empty()) {
    if (const auto order = PopNumber(a) <=> PopNumber(b); order != 0) return order;
  }
  return std::strong_ordering::equal;
}

}  // namespace MelvoUtility::PreferenceDataUtility
