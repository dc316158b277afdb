#include "sdk/secrets.h"

#include <algorithm>

#include "app/settings.h"
#include "engine/assets/asset_names.h"
#include "sdk/zumorix_settings.h"

namespace Zumorix {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kSecretNames[] = {"app_key", "ci", "member_ci"};
constexpr std::string_view kSecretEndings[] = {"secret", "token", "passwd", "password"};

bool IsSecretName(std::string_view memberName) {
  const std::string name = engine::LowerCase(memberName);
  return std::ranges::count(kSecretNames, name) > 0 ||
         std::ranges::any_of(kSecretEndings, [&](std::string_view ending) { return name.ends_with(ending); });
}

std::size_t BackslashesBefore(std::string_view text, std::size_t at) {
  std::size_t count = 0;
  while (count < at && text[at - count - 1] == '\\') ++count;
  return count;
}

// The quoted word that `text` ends with; empty when it ends otherwise.
std::string_view TrailingMemberName(std::string_view text) {
  const std::size_t quote = text.find_last_not_of(kBlanks);
  if (quote == text.npos || text[quote] != '"') return {};
  text = text.substr(0, quote - BackslashesBefore(text, quote));
  return text.substr(text.rfind('"') + 1);
}

// In JSON that is itself quoted, backslashes precede each quotation mark: as many before the closing one
// as before the opening one, apart from those of the escaped backslashes that the text may end with.
std::size_t ClosingQuote(std::string_view text, std::size_t opening) {
  const std::size_t depth = BackslashesBefore(text, opening);
  const std::size_t escapedBackslash = 2 * (depth + 1);
  for (std::size_t at = text.find('"', opening + 1); at != text.npos; at = text.find('"', at + 1)) {
    if (BackslashesBefore(text, at) % escapedBackslash == depth) return at - depth;
  }
  return text.size();
}

// The end of a number, a word, a list or an object.
std::size_t EndOfBareValue(std::string_view text, std::size_t at) {
  for (int depth = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool closes = c == '}' || c == ']';
    if (depth == 0 && (closes || c == ',')) break;
    if (c == '{' || c == '[') ++depth;
    if (closes) --depth;
  }
  return at;
}

std::string WithholdMembers(std::string_view text) {
  std::string safe;
  for (std::size_t colon; (colon = text.find(':')) != text.npos;) {
    std::size_t begin = colon + 1;
    std::size_t end = begin;
    const bool secret = IsSecretName(TrailingMemberName(text.substr(0, colon)));
    if (secret) {
      begin = std::min(text.find_first_not_of(kBlanks, begin), text.size());
      const std::size_t opening = text.find_first_not_of('\\', begin);
      const bool quoted = opening != text.npos && text[opening] == '"';
      end = quoted ? ClosingQuote(text, opening) : EndOfBareValue(text, begin);
      if (quoted) begin = opening + 1;
    }
    safe += text.substr(0, begin);
    if (secret) safe += kWithheld;
    text.remove_prefix(end);
  }
  return safe += text;
}

void WithholdEverywhere(std::string& text, std::string_view secret) {
  if (secret.empty()) return;
  for (std::size_t at = 0; (at = text.find(secret, at)) != text.npos; at += kWithheld.size()) {
    text.replace(at, secret.size(), kWithheld);
  }
}

}  // namespace

std::string WithholdSecrets(std::string_view text) {
  std::string safe = WithholdMembers(text);
  WithholdEverywhere(safe, ZumorixSettings::ZumoAppSecret());
  WithholdEverywhere(safe, ZumorixSettings::ZumoAppKey());
  WithholdEverywhere(safe, Melvo::Settings::Instance().Text("sdk.samplePassword"));
  return safe;
}

}  // namespace Zumorix
