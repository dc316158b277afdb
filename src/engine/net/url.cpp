#include "engine/net/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/assets/asset_names.h"

namespace engine {
namespace {

std::string Encode(std::string_view text, std::string_view keptMarks) {
  std::string encoded;
  for (const char c : text) {
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alphanumeric || keptMarks.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

// The server's name and its port, which follows the last ':' but is empty without one, in an address with
// "://".
std::pair<std::string_view, std::string_view> ServerOf(std::string_view url) {
  constexpr std::string_view kAfterScheme = "://";
  const std::size_t schemeEnd = url.find(kAfterScheme);
  if (schemeEnd == url.npos) return {};
  std::string_view authority = url.substr(schemeEnd + kAfterScheme.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const std::size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
  // An IPv6 address is in brackets and full of ':'.
  const std::size_t bracket = authority.rfind(']');
  const std::size_t colon = authority.rfind(':');
  if (colon == authority.npos || (bracket != authority.npos && colon < bracket)) return {authority, {}};
  return {authority.substr(0, colon), authority.substr(colon + 1)};
}

}  // namespace

std::string PercentEncode(std::string_view text) { return Encode(text, "-._~"); }

std::string PercentEncodePath(std::string_view path) { return Encode(path, "-._~/"); }

std::string FileUrl(const std::filesystem::path& path) {
  return "file://" + PercentEncodePath(std::filesystem::absolute(path).generic_string());
}

bool IsWebOrMarketUrl(std::string_view url) {
  constexpr std::string_view kSchemes[] = {"http://", "https://", "market://"};
  const std::string lower = LowerCase(url);
  return std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7F'; }) &&
         std::ranges::any_of(kSchemes,
                             [&](auto scheme) { return lower.starts_with(scheme) && lower != scheme; });
}

bool IsWebUrl(std::string_view url) { return IsWebOrMarketUrl(url) && LowerCase(url).starts_with("http"); }

bool IsFileUrl(std::string_view url) { return LowerCase(url.substr(0, 5)) == "file:"; }

std::string WithLowerCaseScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == url.npos) return std::string(url);
  return LowerCase(url.substr(0, colon)) + std::string(url.substr(colon));
}

std::string_view HostOf(std::string_view url) { return ServerOf(url).first; }

std::string_view PortOf(std::string_view url) { return ServerOf(url).second; }

bool HoldsBlankOrControl(std::string_view text) {
  // U+0080 to U+009F, in UTF-8.
  const auto isWideControl = [](std::string_view rest) {
    return rest.size() > 1 && rest[0] == '\xC2' && static_cast<unsigned char>(rest[1]) <= 0x9F;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c <= ' ' || c == 0x7F || isWideControl(text.substr(i))) return true;
  }
  return false;
}

}  // namespace engine
