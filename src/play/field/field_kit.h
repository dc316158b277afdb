#pragma once

#include <string_view>

#include "play/tiles/tile_pictures.h"

// What the field's templates are put together from. Sprite names are those of the field's atlas.
namespace Melvo::Mode::Zirize {

SpritePtr FieldSprite(std::string_view name);
// NAME_1 to NAME_count.
std::vector<SpritePtr> FieldSprites(std::string_view name, int count);

// A child of `parent` that shows the sprite around `at`.
SpriteRenderer& Picture(Node& parent, std::string_view sprite, Vec2 at = Vec2(0));
// One that stands on its parent's origin.
SpriteRenderer& StandingPicture(Node& parent, std::string_view sprite);

}  // namespace Melvo::Mode::Zirize
