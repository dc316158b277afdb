#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "content/bundles/asset_bundle_info.h"

namespace engine {
class Bundle;
}

namespace Melvo {

// How the error text of a file that could not be written starts: when the disk is full, and otherwise.
inline constexpr std::string_view kStorageFullError = "Storage Full";
inline constexpr std::string_view kWriteFailError = "Write Fail";

// One of the two, with the system's reason.
std::string DescribeWriteError(std::error_code error);

// The downloaded bundles on the device, each still enciphered, and their records. Names are in lower case;
// one that is not safe is never in the cache.
class BundleCache {
 public:
  BundleCache();

  // Names come from the server and become paths: a safe one stays below the cache's folder.
  static bool IsSafeName(std::string_view name);

  bool HasFile(std::string_view name) const;
  // Null when the file is missing or does not load. The latter is deleted, and so is downloaded again.
  std::shared_ptr<engine::Bundle> Open(std::string_view name);
  // Keeps a download only if it deciphers to content with that hash. Answers an error text, or none.
  std::optional<std::string> Store(std::string_view name, engine::ByteView enciphered, engine::Hash128 hash);
  void Delete(std::string_view name);

  AssetBundleInfo& Info() { return _bundleInfo; }
  const AssetBundleInfo& Info() const { return _bundleInfo; }

 private:
  std::filesystem::path _folder;
  AssetBundleInfo _bundleInfo;
};

}  // namespace Melvo
