/*
 * Reads a folder's sprites from its atlas.json and hands them out by name, ignoring case.
 * Sprite::Load asks the source for the folder's Atlas, whose Load decodes the pages first and then
 * checks each listed sprite against its page. The atlas keeps a record of each sprite, and callers
 * share a copy of it that in turn keeps the atlas alive. Malformed data throws, while an absent
 * atlas or name gives null.
 */
#include "engine/graphics/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/asset_names.h"
#include "engine/assets/resources.h"
#include "engine/core/console.h"

namespace engine {
namespace {

// The folder of a name, with its slash; empty at the top.
std::string FolderOf(std::string_view name) { return std::string(name.substr(0, name.rfind('/') + 1)); }

std::string KeyOf(std::string_view name) { return LowerCase(name.substr(name.rfind('/') + 1)); }

// The page gains a few rows for its solid block.
TexturePtr LoadPage(AssetSource& source, const std::string& name) {
  const auto bytes = source.Read(name);
  if (!bytes) throw std::runtime_error(fmt::format("the page {} is missing", name));
  const Bitmap packed = DecodePng(*bytes);
  const int blockRow = packed.Height() + Texture::kSolidBlockSize;
  auto page = std::make_shared<Texture>(std::max(packed.Width(), Texture::kSolidBlockSize),
                                        blockRow + Texture::kSolidBlockSize);
  // Pasted as decoded, so the file's colors must be premultiplied already; Texture::FromPng does
  // that step itself.
  page->Paste(packed, 0, 0);
  page->ReserveSolidBlock(0, blockRow);
  return page;
}

Sprite ReadSprite(const nlohmann::json& entry, const std::vector<TexturePtr>& pages) {
  const TexturePtr& page = pages.at(entry.at("page").get<std::size_t>());
  const auto [x, y, width, height] = entry.at("rect").get<std::array<int, 4>>();
  // With negatives ruled out first, the subtraction cannot overflow as x + width could. At x 200
  // on a page 256 wide, the width may be 56 at most.
  if (std::min({x, y, width, height}) < 0 || width > page->Width() - x || height > page->Height() - y) {
    throw std::runtime_error("a sprite lies outside its page");
  }
  const auto size = entry.at("size").get<std::array<float, 2>>();
  if (size[0] <= 0 || size[1] <= 0) throw std::runtime_error("a sprite has no size");
  const auto slice = entry.value("slice", std::array<float, 4>{});
  return {.texture = page,
          .uv = UvRect::OfPixels(*page, x, y, width, height),
          .size = {size[0], size[1]},
          .border = {slice[0], slice[1], slice[2], slice[3]}};
}

// The sprites of one folder.
struct Atlas {
  struct Entry {
    Sprite sprite;
    // Weak, since the sprite holds its atlas: a strong pointer back would keep both alive forever.
    std::weak_ptr<Sprite> shared;  // one for all names of the sprite
  };
  std::map<std::string, Entry> sprites;

  static std::shared_ptr<Atlas> Load(AssetSource& source, std::string_view name) {
    const auto bytes = source.Read(name);
    if (!bytes) return nullptr;
    const auto json = nlohmann::json::parse(*bytes);
    const std::string folder = FolderOf(name);

    std::vector<TexturePtr> pages;
    for (const auto& page : json.at("pages"))
      pages.push_back(LoadPage(source, folder + page.get<std::string>()));

    auto atlas = std::make_shared<Atlas>();
    for (const auto& [spriteName, entry] : json.at("sprites").items()) {
      Sprite sprite = ReadSprite(entry, pages);
      sprite.name = folder + spriteName;
      // Names that differ only in case share a key, and the later one replaces the earlier.
      atlas->sprites[KeyOf(spriteName)].sprite = std::move(sprite);
    }
    return atlas;
  }
};

}  // namespace

SpritePtr Sprite::Load(AssetSource& source, std::string_view name) {
  const auto atlas = source.Load<Atlas>(FolderOf(name) + "atlas.json");
  if (!atlas) return nullptr;
  const std::string key = KeyOf(name);
  auto found = atlas->sprites.find(key);
  // The full name goes first, so a dot in a sprite's own name still works. "icons/Star.png" tries
  // "star.png", then "star".
  if (found == atlas->sprites.end()) found = atlas->sprites.find(key.substr(0, key.rfind('.')));
  if (found == atlas->sprites.end()) return nullptr;
  Atlas::Entry& entry = found->second;
  SpritePtr sprite = entry.shared.lock();
  if (!sprite) {
    sprite = std::make_shared<Sprite>(entry.sprite);
    // Set on the copy only; in the atlas's own record it would make the atlas hold itself.
    sprite->atlas = atlas;
    entry.shared = sprite;
  }
  return sprite;
}

SpritePtr LoadSprite(std::string_view name) {
  SpritePtr sprite = Resources().Load<Sprite>(name);
  if (!sprite) console::Error("There is no sprite {}", name);
  return sprite;
}

}  // namespace engine
