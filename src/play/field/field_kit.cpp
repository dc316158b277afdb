/*
 * Makes child nodes that show sprites of the field's atlas, as building blocks for the field and
 * its tiles.
 */
#include "play/field/field_kit.h"

namespace Melvo::Mode::Zirize {

SpritePtr FieldSprite(std::string_view name) { return LoadSprite(fmt::format("field/{}", name)); }

std::vector<SpritePtr> FieldSprites(std::string_view name, int count) {
  std::vector<SpritePtr> sprites;
  for (int number = 1; number <= count; ++number)
    sprites.push_back(FieldSprite(fmt::format("{}_{}", name, number)));
  return sprites;
}

SpriteRenderer& Picture(Node& parent, std::string_view sprite, Vec2 at) {
  Node& node = parent.AddChild(std::string(sprite));
  node.transform.MoveTo(at);
  auto& renderer = node.Add<SpriteRenderer>();
  renderer.sprite = FieldSprite(sprite);
  return renderer;
}

SpriteRenderer& StandingPicture(Node& parent, std::string_view sprite) {
  SpriteRenderer& renderer = Picture(parent, sprite);
  // The pivot is the middle of the lower edge, so a taller size grows upwards and leaves the foot
  // in place.
  renderer.pivot = {0.5f, 0};
  return renderer;
}

}  // namespace Melvo::Mode::Zirize
