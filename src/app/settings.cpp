/*
 * Loads a JSON file into a flat map from dotted names to texts and checks the values against a
 * table of rules. The constructor walks that table, so a setting absent from the file makes
 * construction fail instead of a later lookup. It stores through Set, the same way in that later
 * changes take, so the map holds only names from the table with values that their form accepts.
 * Text then reads from the map.
 */
#include "app/settings.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/net/url.h"

namespace Melvo {
namespace {

constexpr std::string_view kBuildPlaceholder = "{build}";

// A check on a value, with the words that finish the message "must be ..." when it fails. A plain
// function pointer is enough because the checks capture nothing.
struct Form {
  std::string_view description;
  bool (*accepts)(std::string_view);
};

constexpr Form kAnyText{"a text", [](std::string_view) { return true; }};

// The characters go through unsigned char because std::isalnum is undefined for a negative
// argument other than EOF.
constexpr Form kKey{"32 letters and digits", [](std::string_view value) {
                      return value.size() == 32 &&
                             std::ranges::all_of(value, [](unsigned char c) { return std::isalnum(c); });
                    }};

constexpr Form kFolderAddress{
    "an http, https or file address that ends with \"/\"", [](std::string_view value) {
      return value.ends_with('/') &&
             (value.starts_with("http://") || value.starts_with("https://") || value.starts_with("file://"));
    }};

// Ties a dotted name to its form. The reference is to one of the constants above, which live as
// long as the program.
struct Rule {
  std::string_view name;
  const Form& form;
};

// Every setting that the game reads.
constexpr Rule kRules[] = {
    {"fileKey", kKey},
    {"policiesUrl", kAnyText},
    {"gameServerHosts.localDev", kAnyText},
    {"gameServerHosts.localDQ", kAnyText},
    {"gameServerHosts.qaTcp", kAnyText},
    {"gameServerHosts.qaHttp", kAnyText},
    {"gameServerHosts.liveTcp", kAnyText},
    {"gameServerHosts.liveHttp", kAnyText},
    {"sdk.appId", kAnyText},
    {"sdk.appKey", kAnyText},
    {"sdk.appSecret", kAnyText},
    {"sdk.targetServer", kAnyText},
    {"sdk.logLevel", kAnyText},
    {"sdk.gcmSenderId", kAnyText},
    {"sdk.androidMarket", kAnyText},
    {"sdk.androidScreenOrientation", kAnyText},
    {"sdk.androidCsboardOrientation", kAnyText},
    {"sdk.servers.DEV", kAnyText},
    {"sdk.servers.ZRG_QA", kAnyText},
    {"sdk.servers.ORVO_QA", kAnyText},
    {"sdk.servers.ORVO_REAL", kAnyText},
    {"sdk.sampleUser", kAnyText},
    {"sdk.samplePassword", kAnyText},
    {"moreGames.qaHost", kAnyText},
    {"moreGames.liveHost", kAnyText},
    {"testAds.appId", kAnyText},
    {"testAds.bannerUnitId", kAnyText},
    {"testAds.interstitialUnitId", kAnyText},
    {"testAds.rewardedVideoUnitId", kAnyText},
    {"bundleServers.Local_Dev", kFolderAddress},
    {"bundleServers.Local_DQ", kFolderAddress},
    {"bundleServers.Local_TQ", kFolderAddress},
    {"bundleServers.Quorv_DEV", kFolderAddress},
    {"bundleServers.Quorv_DQ", kFolderAddress},
    {"bundleServers.Quorv_LIVE", kFolderAddress},
};

// Returns the exception instead of throwing it, so that the callers' own throw ends their path.
// The message carries the name but not the value.
std::runtime_error Fault(std::string_view name, std::string_view problem) {
  return std::runtime_error(fmt::format("the setting \"{}\" {}", name, problem));
}

// Turns the dotted name into a JSON pointer: "sdk.servers.DEV" becomes "/sdk/servers/DEV". A dot
// therefore always means one level down.
std::string ReadSetting(const nlohmann::json& document, std::string_view name) {
  std::string path = "/" + std::string(name);
  std::ranges::replace(path, '.', '/');
  const nlohmann::json::json_pointer pointer(path);
  // This goes first because operator[] on a const document needs a path that exists. A path that
  // runs through a plain text also counts as missing.
  if (!document.contains(pointer)) throw Fault(name, "is missing");
  // Nothing is converted: a bare 5 in the file is refused, while "5" is accepted.
  if (!document[pointer].is_string()) throw Fault(name, "must be a text");
  return document[pointer];
}

}  // namespace

// Resolves the link to the running program, then drops the file name and its folder: /a/bin/game
// gives /a. It throws when the link cannot be resolved.
std::filesystem::path BuildFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

// BuildFolder runs before the other constructor's try block, so its failure does not get the file
// name put in front.
Settings::Settings() : Settings(BuildFolder() / "settings.json") {}

// The first failure ends the loading, and it leaves as a std::runtime_error with the file's path
// in front.
Settings::Settings(const std::filesystem::path& file) {
  try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("the settings cannot be read");
    // The parser's own message would quote the file, secrets included.
    const auto document = nlohmann::json::parse(stream, nullptr, false);
    // With exceptions turned off, the parser answers malformed text with a discarded value. That
    // is not an object, so this line catches it together with a top-level array or number.
    if (!document.is_object()) throw std::runtime_error("the settings are not a JSON object");
    // Entries of the file that have no rule are ignored.
    for (const Rule& rule : kRules) Set(rule.name, ReadSetting(document, rule.name));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// The reference points into the map, so a later Set of the same name changes the text behind it.
const std::string& Settings::Text(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) throw Fault(name, "is unknown");
  return found->second;
}

// The value is stored last, so a call that throws leaves the previous value in place.
void Settings::Set(std::string_view name, std::string value) {
  const Rule* rule = std::ranges::find(kRules, name, &Rule::name);
  if (rule == std::end(kRules)) throw Fault(name, "is unknown");
  // The expansion comes before the check, so a folder address that starts with the placeholder is
  // judged by its expanded form.
  if (value.starts_with(kBuildPlaceholder))
    value.replace(0, kBuildPlaceholder.size(), FileUrl(BuildFolder()));
  if (!rule->form.accepts(value)) throw Fault(name, fmt::format("must be {}", rule->form.description));
  values_[std::string(name)] = std::move(value);
}

}  // namespace Melvo
