#include "content/csv/csv_asset_loader.h"

#include "app/common_utility.h"
#include "content/resource_load.h"
#include "engine/assets/files.h"
#include "engine/net/fetch.h"
#include "engine/net/url.h"

namespace Melvo {
namespace {

DataParserException NotFound(const std::string& path) {
  return DataParserException("File Not Found : " + path);
}

Task LoadPathAsync(std::shared_ptr<CSVAssetLoader> loader, CSVSource source) {
  const Fetch fetch(FileUrl(source.path));
  do {
    co_await NextFrame();
  } while (!fetch.IsDone());
  if (!fetch.Error().empty()) throw DataParserException(fetch.Error());
  loader->Load(fetch.Text(), source.loadedCallback);
}

void LoadFile(CSVAssetLoader& loader, const CSVSource& source) {
  if (!FileExists(source.path)) throw NotFound(source.path);
  if (source.async) {
    CommonUtility::StartTask(LoadPathAsync(loader.shared_from_this(), source));
    return;
  }
  const std::optional<Bytes> content = ReadFile(source.path, std::uintmax_t{8} << 20);
  if (!content) throw DataParserException("Cannot read " + source.path);
  loader.Load(WithoutByteOrderMark(AsText(*content)), source.loadedCallback);
}

void LoadBundled(CSVAssetLoader& loader, const CSVSource& source) {
  if (source.async) {
    ResourceLoad::LoadAsync<TextAsset>(source.bundleName, source.path,
                                       [loader = loader.shared_from_this(),
                                        loaded = source.loadedCallback](std::shared_ptr<TextAsset> asset) {
                                         if (asset) loader->Load(asset->text, loaded);
                                       });
  } else if (const auto asset = ResourceLoad::Load<TextAsset>(source.bundleName, source.path)) {
    loader.Load(asset->text, source.loadedCallback);
  }
}

void LoadBuiltIn(CSVAssetLoader& loader, const CSVSource& source) {
  const auto asset = ResourceLoad::Load<TextAsset>(source.path);
  if (!asset) throw NotFound(source.path);
  loader.Load(asset->text, source.loadedCallback);
}

}  // namespace

void CSVAssetLoader::LoadPath(const CSVSource& source) {
  if (!source.resource) {
    LoadFile(*this, source);
  } else if (source.isBundle) {
    LoadBundled(*this, source);
  } else {
    LoadBuiltIn(*this, source);
  }
}

}  // namespace Melvo
