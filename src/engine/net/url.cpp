#include "engine/net/url.h"

#include <fmt/format.h>

#include <algorithm>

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

std::string WithLowerCaseScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == url.npos) return std::string(url);
  return LowerCase(url.substr(0, colon)) + std::string(url.substr(colon));
}

std::string_view HostOf(std::string_view url) {
  constexpr std::string_view kAfterScheme = "://";
  const std::size_t schemeEnd = url.find(kAfterScheme);
  if (schemeEnd == url.npos) return {};
  std::string_view authority = url.substr(schemeEnd + kAfterScheme.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const std::size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
  // A port follows the last ':', but an IPv6 address is in brackets and full of them.
  const std::size_t bracket = authority.rfind(']');
  const std::size_t colon = authority.rfind(':');
  if (colon != authority.npos && (bracket == authority.npos || colon > bracket))
    authority.remove_suffix(authority.size() - colon);
  return authority;
}

}  // namespace engine
