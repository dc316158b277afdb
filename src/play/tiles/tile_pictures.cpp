/*
 * Applies alpha, visibility and replacement pictures to a tile's renderers, plays frame lists, and
 * stretches three-part pictures by moving the top and scaling the centre.
 */
#include "play/tiles/tile_pictures.h"

namespace Melvo::Mode::Zirize {

void SetAlpha(const Renderers& renderers, float alpha) {
  for (const auto& renderer : renderers) renderer->color.a = alpha;
}

void SetEnabled(const Renderers& renderers, bool enabled) {
  for (const auto& renderer : renderers) renderer->SetEnabled(enabled);
}

void Redress(SpriteRenderer* renderer, const SpritePtr& picture) {
  if (renderer && picture) renderer->sprite = picture;
}

Task SpriteFrames::ShowOn(Ref<SpriteRenderer> renderer) const {
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    renderer->sprite = sprites[i];
    const float wait = i < seconds.size() ? seconds[i] : 0;
    // The last frame is waited for too, so the task ends after its time is up. An empty list
    // leaves the picture alone.
    co_await Seconds(wait);
  }
}

void TallPicture::PutTopAt(float y) const {
  top->GetNode().transform.position.y = y;
  Transform& stretched = center->GetNode().transform;
  stretched.position.y = capHeight;
  // The centre fills what lies between the two caps. For a height of 3.22 the top stands at 1.55,
  // below the 1.67 of the bottom cap, so the scale is held at 0 instead of turning negative.
  stretched.scale.y = std::max(y - capHeight, 0.0f) / kRowHeight;
}

void TallPicture::Redress(const SpritePtr& newTop, const SpritePtr& newCenter,
                          const SpritePtr& newBottom) const {
  Zirize::Redress(top, newTop);
  Zirize::Redress(center, newCenter);
  Zirize::Redress(bottom, newBottom);
}

}  // namespace Melvo::Mode::Zirize
