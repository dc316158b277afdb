#pragma once

#include <map>
#include <memory>

#include "engine/assets/asset_names.h"
#include "engine/assets/asset_source.h"

struct zip;

namespace engine {

// Many assets in one block of memory: a zip archive whose entries are stored, not compressed.
//
// A bundle may have a root: a folder that all its names start with. Lookups may leave it out, so that assets
// can name each other without knowing where the bundle was built.
class Bundle : public AssetSource {
 public:
  // Null when the bytes are not a bundle.
  static std::shared_ptr<Bundle> FromMemory(Bytes bytes);

  // The same assets always give the same bytes. Their names are relative to `root`: empty, or ending in '/'.
  static Bytes Write(const std::map<std::string, Bytes>& assets, std::string_view root = {});

  ~Bundle() override;

  // Also none for an entry that fails its checksum.
  std::optional<Bytes> Read(std::string_view name) override;
  // Whole names in lower case, in the bundle's order.
  std::vector<std::string> Names() const override { return names_; }

  // Lets go of the bundle's memory, after which it holds no assets. Assets already taken belong to their
  // holders and stay usable.
  void Unload();

 private:
  explicit Bundle(Bytes bytes) : bytes_(std::move(bytes)) {}
  Bundle(const Bundle&) = delete;

  bool Open();

  Bytes bytes_;
  zip* archive_ = nullptr;
  std::string root_;
  std::vector<std::string> names_;
  AssetIndex index_;
};

}  // namespace engine
