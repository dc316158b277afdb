#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/callback.h"
#include "engine/core/task.h"

// How the game gets its assets: from the built-in resources by path, or from a cached bundle by bundle name
// and asset name, in any letter case. Whatever is missing, damaged or of another type is null.
namespace MelvoUtility::ResourceLoad {

// An asset's name in its bundle, such as "Sound/Common/SE_miss.ogg". None takes the bundle's first asset.
using AssetName = std::optional<std::string_view>;

namespace detail {

// An asset that has been located but not yet decoded.
struct Location {
  template <class T>
  std::shared_ptr<T> Load() const {
    return bundle ? bundle->Load<T>(name) : nullptr;
  }

  std::shared_ptr<engine::AssetSource> bundle;
  std::string name;
};

Location Locate(std::string_view bundleName, AssetName assetName);
void LocateAsync(std::string_view bundleName, AssetName assetName,
                 std::function<void(const Location&)> found);

}  // namespace detail

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return engine::Resources().Load<T>(path);
}

template <class T>
engine::Task LoadAsync(std::string path, engine::Callback<void(std::shared_ptr<T>)> loadedCallback) {
  co_await engine::NextFrame();
  loadedCallback(Load<T>(path));
}

// Loads the bundle if need be, and leaves it loaded.
template <class T>
std::shared_ptr<T> Load(std::string_view bundleName, AssetName assetName) {
  return detail::Locate(bundleName, assetName).Load<T>();
}

// The asset and its sub-assets, of which no kind of asset here has any. None without the bundle.
template <class T>
std::optional<std::vector<std::shared_ptr<T>>> LoadAll(std::string_view bundleName, AssetName assetName) {
  const detail::Location location = detail::Locate(bundleName, assetName);
  if (!location.bundle) return std::nullopt;
  const std::shared_ptr<T> asset = location.Load<T>();
  return std::vector(asset ? 1 : 0, asset);
}

// A bundle that is not cached answers null inside the call; an asset only ever arrives in a later frame.
template <class T>
void LoadAsync(std::string_view bundleName, AssetName assetName,
               engine::Callback<void(std::shared_ptr<T>)> callback) {
  detail::LocateAsync(
      bundleName, assetName,
      [callback = std::move(callback)](const detail::Location& location) { callback(location.Load<T>()); });
}

// Whether the bundle's file is on the device and current.
bool IsCached(std::string_view bundleName);
// Assets already taken from the bundle stay usable.
void ClearBundle(std::string_view bundleName);
void DeleteCachingData(std::string_view bundleName);

// "0 Bytes", "1.5 KB", "2.25 MB".
std::string GetFileSize(std::int64_t count);
// Whole megabytes.
std::int64_t GetMBSize(std::int64_t size);
// Bytes, by the server's size list; a bundle that is not on it has none.
std::int64_t GetFileSize(std::string_view bundleName);
std::int64_t GetFileSize(const std::vector<std::string>& bundleSizeList);

// The first of the bundles whose listed size no file can have.
std::optional<std::string> FindImpossibleSize(const std::vector<std::string>& bundleSizeList);
// Whether a download fits on the device. A size that no file can have never does.
bool CheckAvailableSpace(std::int64_t fileSize);
bool CheckAvailableSpace(std::string_view bundleName);
bool CheckAvailableSpace(const std::vector<std::string>& bundleSizeList);

}  // namespace MelvoUtility::ResourceLoad
