#include "content/bundles/bundle_cache.h"

#include <cerrno>

#include "app/common_utility.h"
#include "content/enciphered_record.h"
#include "content/encryption_utility.h"
#include "engine/assets/bundle.h"
#include "engine/assets/files.h"

namespace Melvo {

std::string DescribeWriteError(std::error_code error) {
  const bool full = error == std::errc::no_space_on_device || error.value() == EDQUOT;
  return fmt::format("{} ({})", full ? kStorageFullError : kWriteFailError, error.message());
}

BundleCache::BundleCache() : _folder(application::DataDir() / "Bundle") {
  // A failure shows when the first download is stored.
  std::error_code ignored;
  std::filesystem::create_directories(_folder, ignored);
}

bool BundleCache::IsSafeName(std::string_view name) {
  const std::string enclosed = fmt::format("/{}/", name);
  const auto holds = [&](std::string_view part) { return enclosed.find(part) != std::string::npos; };
  return !holds("//") && !holds("/./") && !holds("/../") &&
         std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; });
}

bool BundleCache::HasFile(std::string_view name) const {
  return IsSafeName(name) && FileExists(_folder / name);
}

std::shared_ptr<Bundle> BundleCache::Open(std::string_view name) {
  if (!HasFile(name)) return nullptr;
  // One longer than a download of it may be is damaged, and is not read.
  std::optional<Bytes> plain = ReadEncipheredFile(_folder / name, _bundleInfo.MostBundleBytes(name));

  // Most damage would get past the cipher and the container, and show only as one asset missing.
  const Hash128 recorded = _bundleInfo.GetBundleHash(name);
  const bool intact = plain && (!recorded.IsValid() || Hash128::Of(*plain) == recorded);
  std::shared_ptr<Bundle> bundle = intact ? Bundle::FromMemory(std::move(*plain)) : nullptr;
  if (!bundle) {
    console::Warning("The cached bundle {} is damaged", name);
    // The file goes too: without its hash, the next try would take it for sound.
    Delete(name);
  }
  return bundle;
}

std::optional<std::string> BundleCache::Store(std::string_view name, ByteView enciphered, Hash128 hash) {
  if (!IsSafeName(name)) return "Invalid Bundle Name";
  const auto plain =
      EncryptionUtility::DecryptData({enciphered.begin(), enciphered.end()}, EncryptType::File);
  if (!plain || Hash128::Of(*plain) != hash) return "Damaged Bundle";

  std::error_code error = ReplaceFile(_folder / name, enciphered);
  if (!error) error = _bundleInfo.SetBundleInfo(name, hash);
  if (!error) return std::nullopt;
  return DescribeWriteError(error);
}

void BundleCache::Delete(std::string_view name) {
  if (HasFile(name)) CommonUtility::DeleteFile(_folder / name);
  _bundleInfo.RemoveBundleInfo(name);
}

}  // namespace Melvo
