#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/hash128.h"
#include "engine/assets/json_record.h"

namespace Melvo {

struct HashInfo {
  std::string _bundleName;
  std::string _bundleHash;

  static auto JsonKeys() {
    return std::tuple{engine::JsonKey{"_bundleName", &HashInfo::_bundleName},
                      engine::JsonKey{"_bundleHash", &HashInfo::_bundleHash}};
  }
};

// For each cached bundle, the hash that the manifest gave it when it was downloaded.
struct BundleHash {
  std::vector<HashInfo> _bundleHashInfo;

  static auto JsonKeys() {
    return std::tuple{engine::JsonKey{"_bundleHashInfo", &BundleHash::_bundleHashInfo}};
  }
};

struct Filesizeinfo {
  std::string _bundlePath;
  std::int64_t _bundleSize = 0;

  static auto JsonKeys() {
    return std::tuple{engine::JsonKey{"_bundlePath", &Filesizeinfo::_bundlePath},
                      engine::JsonKey{"_bundleSize", &Filesizeinfo::_bundleSize}};
  }
};

// The size of each bundle's file on the content server.
struct BundleFileInfo {
  // Past any disk a player may have; more, or less than none, comes only from a damaged or forged list.
  static constexpr std::int64_t kLargestSize = std::int64_t{1} << 50;

  std::vector<Filesizeinfo> _bundleFileinfoList;

  static bool IsPossibleSize(std::int64_t size) { return size >= 0 && size <= kLargestSize; }

  bool FileValidCheck(std::string_view path, std::int64_t size) const;

  static auto JsonKeys() {
    return std::tuple{engine::JsonKey{"_bundleFileinfoList", &BundleFileInfo::_bundleFileinfoList}};
  }
};

// The two enciphered records beside the bundle cache. A damaged file is deleted, and what is in memory stays.
// A file longer than its bound is damaged: the size list is bounded as it is downloaded, and the hash record
// has a row for each bundle of the manifest, each of some hundred bytes.
class AssetBundleInfo {
 public:
  static constexpr std::uintmax_t kMostHashRecordBytes = 8 << 20;
  // Reads both from the data folder.
  AssetBundleInfo();

  void InitializeBundleInfo();

  void ReadBundleInfo();
  // A record without rows is not written.
  std::error_code SaveBundleHashInfo() const;
  // Names are compared exactly. These two write the record; a row that cannot be written is not set.
  std::error_code SetBundleInfo(std::string_view path, engine::Hash128 hash);
  std::error_code RemoveBundleInfo(std::string_view path);
  // All zero for a bundle without a row.
  engine::Hash128 GetBundleHash(std::string_view path) const;
  std::vector<std::string> RecordedBundles() const;

  void ReadBundleSizeFile();
  // Stores a size list as it came from the server, writing only when it differs from the stored one, and
  // reads it.
  std::error_code ReplaceBundleSizeFile(engine::ByteView enciphered);
  std::error_code SaveBundleFileInfo() const;
  // In memory only.
  void SetBundleFileInfo(std::string_view path, std::int64_t fileSize);
  // Names may have capitals. A bundle without a row counts 0.
  std::int64_t GetBundleFileSize(std::string_view bundleName) const;
  // None for a bundle without a row.
  std::optional<std::int64_t> FindBundleFileSize(std::string_view bundleName) const;
  std::int64_t GetBundleFileSize(const std::vector<std::string>& bundleSizeList) const;
  // The bound of a bundle's file, downloaded or cached: its listed size, or that of a file off the list.
  std::int64_t MostBundleBytes(std::string_view bundleName) const;

 private:
  std::filesystem::path _fullPath;
  std::filesystem::path _fileSizePath;
  BundleHash _bundleHash;
  BundleFileInfo _bundleFileinfo;
};

}  // namespace Melvo
