/*
 * Converts between world units, screen pixels and design pixels; both point conversions go through
 * ToScreen, one by its inverse.
 */
#include "engine/graphics/view.h"

#include "engine/core/application.h"

namespace engine {
namespace {

// At least one pixel each way, since the ratios below divide by both sides and ScreenToWorld needs
// an invertible scale.
Vec2 ScreenSize() { return glm::max(application::ScreenSize(), Int2(1)); }

}  // namespace

View View::Default() { return {.halfHeight = DesignScreenSize().y / kDesignPixelsPerUnit / 2}; }

Affine View::ToScreen(Vec2 screenSize) const {
  const float scale = screenSize.y / (2 * halfHeight);
  return {{scale, 0}, {0, scale}, {screenSize / 2.0f - center * scale, 0}};
}

Vec2 View::ScreenToWorld(Vec2 screenPoint) const { return ToScreen(ScreenSize()).Inverse()(screenPoint); }

Vec2 View::WorldToScreen(Vec2 worldPoint) const { return ToScreen(ScreenSize())(worldPoint); }

Vec2 DesignScreenSize() {
  const Vec2 screen = ScreenSize();
  // One side keeps its design length and the other grows: a 1000 by 1000 screen gives 1280 by
  // 1280.
  return glm::max(kDesignSize, {kDesignSize.y * screen.x / screen.y, kDesignSize.x * screen.y / screen.x});
}

Rect BoundsOf(const Rect& rect, const Affine& transform) {
  const Vec2 size = glm::abs(transform.xAxis * rect.Width()) + glm::abs(transform.yAxis * rect.Height());
  return Rect::Around(transform(rect.Center()), size);
}

}  // namespace engine
