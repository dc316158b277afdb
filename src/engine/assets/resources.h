#pragma once

#include <filesystem>

#include "engine/assets/asset_names.h"
#include "engine/assets/asset_source.h"

namespace engine {

// The assets that ship with the application: the files of the runtime's resource folder.
AssetSource& Resources();

// The files below a folder, as they are listed when it is made. A missing folder holds nothing.
class FolderSource : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path folder);

  std::optional<Bytes> Read(std::string_view name) override;
  std::vector<std::string> Names() const override { return names_; }

 private:
  std::filesystem::path folder_;
  std::vector<std::string> names_;
  AssetIndex index_;
};

}  // namespace engine
