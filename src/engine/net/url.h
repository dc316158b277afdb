#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Percent-encodes everything but letters, digits and "-._~": one segment of a path, or a query's value.
std::string PercentEncode(std::string_view text);
// The same, keeping the '/' between segments.
std::string PercentEncodePath(std::string_view path);

// The file:// address of a file or folder.
std::string FileUrl(const std::filesystem::path& path);

// Whether an address from outside may be handed to the system to open: http, https or market, with no blank
// or control character in it.
bool IsWebOrMarketUrl(std::string_view url);
// The same, for http and https only.
bool IsWebUrl(std::string_view url);

// Whether it is a file:// address, in any case, which names something on this machine.
bool IsFileUrl(std::string_view url);

// The address with its scheme, which may come in any case, in lower case.
std::string WithLowerCaseScheme(std::string_view url);

// What keeps the address of a folder, to which the names of its files are added, from being fetched.
enum class FolderUrlFault { None, NoServer, NoPort, QueryOrFragment, Other };

// The address of a folder, as the parser of every fetch reads it.
struct FolderUrl {
  std::string url;  // in the parser's own form, where it has no fault: "file:/a/" is "file:///a/"
  FolderUrlFault fault = FolderUrlFault::None;
  std::string why;  // of a fault, in the parser's words
};
FolderUrl ReadFolderUrl(std::string_view url);

// Whether the text holds a blank or a control character, which no address from outside may hold as it
// stands: anything up to U+0020, U+007F, or U+0080 to U+009F in UTF-8.
bool HoldsBlankOrControl(std::string_view text);

}  // namespace engine
