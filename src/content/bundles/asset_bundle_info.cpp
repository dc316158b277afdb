/*
 * Keeps two lists in memory, each with an enciphered file in the data folder: the hashes of the
 * cached bundles, and the sizes of the files on the server. Setting a hash writes its file at
 * once, whereas a size from SetBundleFileInfo waits for SaveBundleFileInfo. Lookups scan the rows
 * in order and take the first match.
 */
#include "content/bundles/asset_bundle_info.h"

#include <algorithm>

#include "app/common_utility.h"
#include "content/bundles/server_layout.h"
#include "content/enciphered_record.h"
#include "engine/assets/asset_names.h"
#include "engine/assets/files.h"
#include "engine/core/application.h"

namespace Melvo {
namespace {

constexpr std::string_view kHashRecordFileName = "bundleInfo.data";

// A file that does not load is deleted, and `record` stays as it is.
template <class Record>
void ReadOrDelete(const std::filesystem::path& path, std::uintmax_t mostBytes, Record& record) {
  if (auto stored = ReadEncipheredRecord<Record>(path, mostBytes)) {
    record = std::move(*stored);
  } else if (engine::FileExists(path)) {
    // Reached only when a file is there and does not load; on a first run there is none, and
    // nothing happens.
    CommonUtility::DeleteFile(path);
  }
}

}  // namespace

// Path and size must match in the same row, and the path is compared as given, capitals included.
bool BundleFileInfo::FileValidCheck(std::string_view path, std::int64_t size) const {
  return std::ranges::any_of(_bundleFileinfoList, [&](const Filesizeinfo& row) {
    return row._bundlePath == path && row._bundleSize == size;
  });
}

AssetBundleInfo::AssetBundleInfo()
    : _fullPath(engine::application::DataDir() / kHashRecordFileName),
      _fileSizePath(engine::application::DataDir() / AssetBundles::kSizeListFileName) {
  // The body runs after both paths are set, and the reads need them.
  InitializeBundleInfo();
}

void AssetBundleInfo::InitializeBundleInfo() {
  ReadBundleInfo();
  ReadBundleSizeFile();
}

void AssetBundleInfo::ReadBundleInfo() { ReadOrDelete(_fullPath, kMostHashRecordBytes, _bundleHash); }

std::error_code AssetBundleInfo::SaveBundleHashInfo() const {
  // An empty record answers with no error, which callers take for success.
  return _bundleHash._bundleHashInfo.empty() ? std::error_code()
                                             : WriteEncipheredRecord(_fullPath, _bundleHash);
}

std::error_code AssetBundleInfo::SetBundleInfo(std::string_view path, engine::Hash128 hash) {
  // A full copy, so that a failed write can undo a new row as well as a changed hash.
  BundleHash before = _bundleHash;
  auto& rows = _bundleHash._bundleHashInfo;
  // A known name has its row overwritten and a new one gets a row at the end, so setting a bundle
  // twice adds no second row.
  const auto row = std::ranges::find(rows, path, &HashInfo::_bundleName);
  (row == rows.end() ? rows.emplace_back() : *row) = {std::string(path), hash.ToString()};

  const std::error_code error = SaveBundleHashInfo();
  if (error) _bundleHash = std::move(before);
  return error;
}

std::error_code AssetBundleInfo::RemoveBundleInfo(std::string_view path) {
  auto& rows = _bundleHash._bundleHashInfo;
  // With nothing erased there is nothing to write. The row leaves memory here, before the file is
  // touched.
  if (std::erase_if(rows, [&](const HashInfo& row) { return row._bundleName == path; }) == 0) return {};
  if (!rows.empty()) return SaveBundleHashInfo();

  // An empty record is never written, and the old file would bring the last row back.
  std::error_code error;
  // This form reports instead of throwing, and a file that is already gone is no error.
  std::filesystem::remove(_fullPath, error);
  return error;
}

engine::Hash128 AssetBundleInfo::GetBundleHash(std::string_view path) const {
  const auto& rows = _bundleHash._bundleHashInfo;
  const auto row = std::ranges::find(rows, path, &HashInfo::_bundleName);
  return row == rows.end() ? engine::Hash128{} : engine::Hash128::Parse(row->_bundleHash);
}

std::vector<std::string> AssetBundleInfo::RecordedBundles() const {
  std::vector<std::string> names;
  // The names are copied, so a caller can walk the list while rows are being removed.
  for (const HashInfo& row : _bundleHash._bundleHashInfo) names.push_back(row._bundleName);
  return names;
}

void AssetBundleInfo::ReadBundleSizeFile() {
  ReadOrDelete(_fileSizePath, AssetBundles::kMostUnlistedBytes, _bundleFileinfo);
}

std::error_code AssetBundleInfo::ReplaceBundleSizeFile(engine::ByteView enciphered) {
  // The list seldom changes, and a start with everything downloaded must not need room on the disk.
  std::error_code unread;
  const engine::Bytes stored = engine::ReadFile(_fileSizePath, unread, AssetBundles::kMostUnlistedBytes);
  // A stored file that cannot be read counts as different and is replaced.
  if (unread || !std::ranges::equal(stored, enciphered)) {
    // Returns before the read, so after a failed write the list in memory is still the old one.
    if (const std::error_code error = engine::ReplaceFile(_fileSizePath, enciphered)) return error;
  }
  // Runs even when nothing was written. The code returned tells of the writing only: a list that
  // does not load is deleted here, and the earlier rows stay.
  ReadBundleSizeFile();
  return {};
}

std::error_code AssetBundleInfo::SaveBundleFileInfo() const {
  return WriteEncipheredRecord(_fileSizePath, _bundleFileinfo);
}

void AssetBundleInfo::SetBundleFileInfo(std::string_view path, std::int64_t fileSize) {
  auto& rows = _bundleFileinfo._bundleFileinfoList;
  // The path is stored as given, while FindBundleFileSize looks for a lower-case name, so it must
  // come in lower case to be found.
  const auto row = std::ranges::find(rows, path, &Filesizeinfo::_bundlePath);
  (row == rows.end() ? rows.emplace_back() : *row) = {std::string(path), fileSize};
}

std::int64_t AssetBundleInfo::GetBundleFileSize(std::string_view bundleName) const {
  // A listed size of 0 and a missing row look alike here; FindBundleFileSize tells them apart.
  return FindBundleFileSize(bundleName).value_or(0);
}

std::optional<std::int64_t> AssetBundleInfo::FindBundleFileSize(std::string_view bundleName) const {
  const auto& rows = _bundleFileinfo._bundleFileinfoList;
  const auto row = std::ranges::find(rows, engine::LowerCase(bundleName), &Filesizeinfo::_bundlePath);
  return row == rows.end() ? std::nullopt : std::optional(row->_bundleSize);
}

std::int64_t AssetBundleInfo::MostBundleBytes(std::string_view bundleName) const {
  // The bound never falls below zero: a row of -5 gives 0.
  return std::max<std::int64_t>(FindBundleFileSize(bundleName).value_or(AssetBundles::kMostUnlistedBytes), 0);
}

std::int64_t AssetBundleInfo::GetBundleFileSize(const std::vector<std::string>& bundleSizeList) const {
  std::int64_t sum = 0;
  for (const std::string& name : bundleSizeList) {
    // Stops at the largest value, since signed overflow is undefined: 100 and 50 give 150, but
    // INT64_MAX and 1 give INT64_MAX. A name listed twice counts twice.
    if (__builtin_add_overflow(sum, GetBundleFileSize(name), &sum)) return INT64_MAX;
  }
  return sum;
}

}  // namespace Melvo
