#pragma once

#include <span>
#include <vector>

#include "app/prelude.h"
#include "engine/graphics/sprite_renderer.h"

// What the kinds of tile do alike with their pictures. Lengths are in world units.
namespace Melvo::Mode::Zirize {

// A tile of one row.
inline constexpr float kLaneWidth = 1.8f;
inline constexpr float kRowHeight = 3.22f;

using Renderers = std::vector<Ref<SpriteRenderer>>;

void SetAlpha(const Renderers& renderers, float alpha);
void SetEnabled(const Renderers& renderers, bool enabled);
// A missing picture leaves the renderer's own in place.
void Redress(SpriteRenderer* renderer, const SpritePtr& picture);

struct SpriteFrames {
  std::vector<SpritePtr> sprites;
  std::vector<float> seconds;  // of each frame; 0 where the list is too short

  // Shows each frame once, and leaves the last. The frames must outlive the task.
  Task ShowOn(Ref<SpriteRenderer> renderer) const;
};

// A picture of any height, from three that stand on their lower edges. The centre is one row high until it is
// stretched.
struct TallPicture {
  Ref<SpriteRenderer> top;
  Ref<SpriteRenderer> center;
  Ref<SpriteRenderer> bottom;
  float capHeight = 1.67f;  // of the top, and of the bottom

  // Where the top begins when the whole is `height` high.
  float TopFor(float height) const { return height - capHeight; }
  // Stretches the centre up to there.
  void PutTopAt(float y) const;
  void Fit(float height) const { PutTopAt(TopFor(height)); }

  Renderers Parts() const { return {bottom, center, top}; }
  void Redress(const SpritePtr& newTop, const SpritePtr& newCenter, const SpritePtr& newBottom) const;
};

}  // namespace Melvo::Mode::Zirize
