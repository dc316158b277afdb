#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/assets/bytes.h"

namespace content_tool {

// Files by their path.
using FileSet = std::map<std::string, engine::Bytes>;

// What the steps make, held in memory until all have succeeded. Threads may add and ask at once. Names
// compare in any letter case, and adding one twice throws.
class Output {
 public:
  // An asset, by the name that the game asks for: "Sound/Common/SE_miss.ogg". Its bundle is its first folder;
  // below "Media", "Thema" and "Thema/IngameBg" each subfolder is a bundle of its own.
  void AddBundled(std::string_view name, engine::Bytes content);
  // A built-in resource: "Sound/Analyze_MuteSound.ogg".
  void AddResource(std::string_view name, engine::Bytes content);
  // A plain file of the content server: "DownloadList.csv".
  void AddServerFile(std::string_view name, engine::Bytes content);

  // What an earlier step added, or null.
  const engine::Bytes* FindBundled(std::string_view name) const;
  const engine::Bytes* FindResource(std::string_view name) const;

  // These are for when no thread is adding. Bundles, their assets and resources are named in lower case.
  const std::map<std::string, FileSet>& Bundles() const { return bundles_; }
  const FileSet& Resources() const { return resources_; }
  const FileSet& ServerFiles() const { return serverFiles_; }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, FileSet> bundles_;
  FileSet resources_;
  FileSet serverFiles_;
};

}  // namespace content_tool
