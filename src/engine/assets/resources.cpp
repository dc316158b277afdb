#include "engine/assets/resources.h"

#include "engine/assets/files.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct BuiltInResources : FolderSource {
  BuiltInResources() : FolderSource(Runtime::Current().Options().resourceDir) {}
};

}  // namespace

AssetSource& Resources() { return Service<BuiltInResources>(); }

FolderSource::FolderSource(std::filesystem::path folder)
    : folder_(std::move(folder)), names_(ListFiles(folder_)) {
  for (std::size_t entry = 0; entry < names_.size(); ++entry) index_.Add(names_[entry], entry);
}

std::optional<Bytes> FolderSource::Read(std::string_view name) {
  const std::optional<std::size_t> entry = index_.Find(name);
  return entry ? ReadFile(folder_ / names_[*entry]) : std::nullopt;
}

}  // namespace engine
