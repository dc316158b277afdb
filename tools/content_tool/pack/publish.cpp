/*
 * Turns the packed assets into the files of a server folder, then brings a folder on disk in line
 * with them. MakeServerFolder works in memory only, so a bad key throws before Publish, which
 * takes the finished set, deletes or writes anything.
 */
#include "content_tool/pack/publish.h"

#include "content/bundles/asset_bundle_info.h"
#include "content/bundles/asset_bundle_utility.h"
#include "content/bundles/server_layout.h"
#include "content_tool/pack/pack_error.h"
#include "engine/assets/aes.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/files.h"

namespace content_tool {

FileSet MakeServerFolder(const Output& output, std::string_view fileKey) {
  FileSet files = output.ServerFiles();
  const auto addEnciphered = [&](std::string_view name, engine::ByteView plain) {
    std::optional<engine::Bytes> enciphered = engine::AesEncrypt(plain, engine::AsBytes(fileKey));
    if (!enciphered) throw std::runtime_error("the file key is no AES key");
    return std::ssize(files[std::string(name)] = std::move(*enciphered));
  };

  engine::BundleManifest manifest;
  Melvo::BundleFileInfo sizes;
  for (const auto& [name, assets] : output.Bundles()) {
    // The manifest's hash is taken of the plain bundle, but the size list gives the length of the
    // enciphered file, which is why addEnciphered answers it.
    const engine::Bytes bundle = engine::Bundle::Write(assets, AssetBundles::kAssetPrefix);
    manifest.bundles.push_back({.name = name, .hash = engine::Hash128::Of(bundle).ToString()});
    sizes._bundleFileinfoList.push_back({name, addEnciphered(name, bundle)});
  }
  addEnciphered(AssetBundles::AssetBundleUtility::GetPlatformName(), manifest.ToBundle());
  addEnciphered(AssetBundles::kSizeListFileName,
                engine::AsBytes(engine::ToJson(sizes, engine::JsonStyle::Indented)));
  return files;
}

int Publish(const FileSet& files, const std::filesystem::path& folder) {
  for (const std::string& name : engine::ListFiles(folder)) {
    if (!files.contains(name)) std::filesystem::remove(folder / name);
  }
  int written = 0;
  for (const auto& [name, content] : files) {
    const std::filesystem::path file = folder / name;
    // A file that cannot be read compares unequal to any content, even empty content, and so is
    // written.
    if (engine::ReadFile(file, content.size()) == content) continue;
    if (const auto error = engine::FileReplacer{.sync = false}.Replace(file, content)) {
      throw PackError(file, error.message());
    }
    ++written;
  }
  return written;
}

}  // namespace content_tool
