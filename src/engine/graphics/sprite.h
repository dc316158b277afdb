#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace engine {

// A picture in an atlas, named "folder/name".
struct Sprite {
  // The edges that keep their size when the sprite is stretched.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
  };

  std::string name;
  TexturePtr texture;  // Never null.
  UvRect uv;
  Vec2 size{0, 0};  // In design pixels, as is the border.
  Border border;
  // Keeps the rest of its atlas, whose pages the others share, for as long as it is in use.
  std::shared_ptr<const void> atlas;

  static std::shared_ptr<Sprite> Load(AssetSource& source, std::string_view name);
};

using SpritePtr = std::shared_ptr<Sprite>;

// A sprite of the built-in resources. A missing one is an error on the console, and null.
SpritePtr LoadSprite(std::string_view name);

}  // namespace engine
