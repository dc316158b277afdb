/*
 * Percent-encodes text, tells addresses apart by their scheme, and checks folder addresses. The
 * scheme tests are plain text comparisons that ignore case, while ReadFolderUrl goes through
 * libcurl's own parser and then refuses some of what that parser lets through. Nothing here opens
 * a connection or keeps state between calls.
 */
#include "engine/net/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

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
      // Works byte by byte, so that "é" in UTF-8 becomes "%C3%A9". The cast keeps bytes above 0x7F
      // from turning negative where char is signed.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// One part of a parsed address, or why there is none.
CURLUcode GetPart(const ParsedUrl& parsed, CURLUPart part, std::string& text, unsigned int flags = 0) {
  // The library allocates the string and the caller frees it. On failure it stays null, which
  // curl_free accepts, and `text` keeps its old value.
  char* held = nullptr;
  const CURLUcode status = curl_url_get(parsed.get(), part, &held, flags);
  if (status == CURLUE_OK) text = held;
  curl_free(held);
  return status;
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

// Of the schemes accepted by the first test, only market does not begin with "http".
bool IsWebUrl(std::string_view url) { return IsWebOrMarketUrl(url) && LowerCase(url).starts_with("http"); }

// Looks at five characters and no slashes, so "FILE:/a" counts too. A shorter text is compared as
// it is.
bool IsFileUrl(std::string_view url) { return LowerCase(url.substr(0, 5)) == "file:"; }

std::string WithLowerCaseScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == url.npos) return std::string(url);
  return LowerCase(url.substr(0, colon)) + std::string(url.substr(colon));
}

// Answers the first fault found, so the order of the checks decides which one an address with
// several is given.
FolderUrl ReadFolderUrl(std::string_view url) {
  const auto refused = [](FolderUrlFault fault, CURLUcode status) {
    return FolderUrl{.fault = fault, .why = curl_url_strerror(status)};
  };
  const ParsedUrl parsed(curl_url(), curl_url_cleanup);
  if (!parsed) return refused(FolderUrlFault::Other, CURLUE_OUT_OF_MEMORY);
  switch (const CURLUcode status = curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0)) {
    case CURLUE_OK: break;
    case CURLUE_NO_HOST:
    case CURLUE_BAD_HOSTNAME:
    case CURLUE_BAD_IPV6: return refused(FolderUrlFault::NoServer, status);
    case CURLUE_BAD_PORT_NUMBER: return refused(FolderUrlFault::NoPort, status);
    default: return refused(FolderUrlFault::Other, status);
  }
  std::string part;
  // The parser takes "http:///x/" for the server x, which the address does not name.
  const bool isFile = GetPart(parsed, CURLUPART_SCHEME, part) == CURLUE_OK && part == "file";
  if (const std::size_t colon = url.find(':');
      !isFile && colon != url.npos && url.substr(colon).starts_with(":///"))
    return refused(FolderUrlFault::NoServer, CURLUE_NO_HOST);
  // It takes port 0 too, on which no server can be reached.
  if (GetPart(parsed, CURLUPART_PORT, part) == CURLUE_OK && part == "0")
    return refused(FolderUrlFault::NoPort, CURLUE_BAD_PORT_NUMBER);
  // A file's name would be added to the query or the fragment, and never to the path.
  for (const CURLUPart after : {CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
    // The parser has no complaint here, so `why` stays empty.
    if (GetPart(parsed, after, part) == CURLUE_OK) return {.fault = FolderUrlFault::QueryOrFragment};
  }
  // As the fetch decodes a path, which must hide no control character ("%00").
  if (const CURLUcode status = GetPart(parsed, CURLUPART_PATH, part, CURLU_URLDECODE))
    return refused(FolderUrlFault::Other, status);
  // The decoded path served only as a test. The address handed back keeps its percent-encoding.
  FolderUrl folder;
  if (const CURLUcode status = GetPart(parsed, CURLUPART_URL, folder.url))
    return refused(FolderUrlFault::Other, status);
  return folder;
}

bool HoldsBlankOrControl(std::string_view text) {
  // U+0080 to U+009F, in UTF-8.
  const auto isWideControl = [](std::string_view rest) {
    // U+009F is C2 9F and still counts; U+00A0 is C2 A0 and does not.
    return rest.size() > 1 && rest[0] == '\xC2' && static_cast<unsigned char>(rest[1]) <= 0x9F;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Trying every byte finds no false match inside a longer character, because C2 only ever
    // begins one in UTF-8.
    if (c <= ' ' || c == 0x7F || isWideControl(text.substr(i))) return true;
  }
  return false;
}

}  // namespace engine
