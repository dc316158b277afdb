/*
 * Copies an asset's bytes into a string, less a leading UTF-8 byte-order mark. When the source has
 * no bytes to give, Load answers null rather than an empty text.
 */
#include "engine/assets/text_asset.h"

#include "engine/assets/asset_source.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Load(AssetSource& source, std::string_view name) {
  const std::optional<Bytes> bytes = source.Read(name);
  if (!bytes) return nullptr;
  auto asset = std::make_shared<TextAsset>();
  asset->text = WithoutByteOrderMark(AsText(*bytes));
  return asset;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace engine
