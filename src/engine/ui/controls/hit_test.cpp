/*
 * Walks the graphics in the order given, front-most first, and returns the first that is hit.
 */
#include "engine/ui/controls/hit_test.h"

#include "engine/ui/controls/pointer_event.h"

namespace engine {
namespace {

bool IsHit(const VisibleGraphic& visible, Vec2 screenPoint) {
  if (!visible.Contains(screenPoint)) return false;
  bool accepted = true;
  ForEachHandler<HitFilter>(&visible.graphic->GetNode(), [&](HitFilter& filter) {
    accepted &= filter.AcceptsHit(visible.toScreen.Inverse()(screenPoint));
  });
  return accepted;
}

}  // namespace

Graphic* GraphicAt(std::span<const VisibleGraphic> graphics, Vec2 screenPoint, const Graphic* favoured) {
  for (const VisibleGraphic& visible : graphics) {
    if (!visible.CatchesPointer()) continue;
    // The favoured graphic skips the test of the point but not the order: one in front of it that
    // is hit still wins.
    if (visible.graphic == favoured || IsHit(visible, screenPoint)) return visible.graphic;
  }
  return nullptr;
}

}  // namespace engine
