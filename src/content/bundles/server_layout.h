#pragma once

#include <cstdint>
#include <string_view>

// The names that the content server and the game agree on. Beside these files, a platform's folder holds the
// manifest, named like the folder, and each bundle under its lower-case name; all but the lists are
// enciphered.
namespace AssetBundles {

inline constexpr std::string_view kSizeListFileName = "bundlefileInfo.data";
inline constexpr std::string_view kPreferenceDataFileName = "PreferenceData.csv";
inline constexpr std::string_view kDownloadListDataFileName = "DownloadList.csv";
inline constexpr std::string_view kTestDeviceDataFileName = "TestDeviceData.csv";

// The manifest and the lists are not on the size list, and take a few kilobytes. A bundle that the size list
// leaves out gets the same bound, on the server and in the cache.
inline constexpr std::int64_t kMostUnlistedBytes = 8 << 20;

// Every asset's name in a bundle starts with this.
inline constexpr std::string_view kAssetPrefix = "Assets/Melvo/AssetBundles/RuntimeLoadResource/";

}  // namespace AssetBundles
