#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

// A graphic that is active on a canvas that is shown; it may still be transparent, covered or off screen.
struct VisibleGraphic {
  Graphic* graphic = nullptr;
  Affine toScreen;  // From its node's space.
  Rect clip;        // On the screen.
  // As its canvas groups have it.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  bool CatchesPointer() const { return blocksRaycasts && graphic->raycastTarget; }
  bool Contains(Vec2 screenPoint) const;
  // The bounds of what masks and the screen's edges leave of its rectangle, if anything.
  std::optional<Rect> ScreenRect() const;
};

// Front to back. Good until the scene changes.
std::vector<VisibleGraphic> VisibleGraphics();
// The same, into a list whose memory is used again.
void CollectVisibleGraphics(std::vector<VisibleGraphic>& graphics);

// The texts that are on the screen and not transparent, front to back, whether covered or not.
std::vector<std::string> VisibleTexts();

}  // namespace engine
