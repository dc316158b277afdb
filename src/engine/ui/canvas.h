#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"

namespace engine {

// The surface on which graphics are drawn, in the order of the tree.
//
// A root canvas places, sizes and scales its node to fill the screen, with at least the design area in it. A
// canvas below another only lends its own layer and order, and only with `overrideSorting`.
class Canvas : public DrawModifier, public Sortable {
 public:
  // Of a root canvas. Without one it lies over everything that cameras show.
  Ref<Camera> camera;
  bool overrideSorting = false;

  bool IsRoot() const;
  // The outermost canvas at or above a node, or null.
  static Canvas* RootOf(const Node& node);

  // How a node is seen: by its root canvas's camera, or without a canvas by the main one.
  static View ViewOf(const Node& node);

  // Done when it wakes, when it is enabled and at each layout.
  void FitToScreen();

  void Modify(DrawState& state) const override;

 protected:
  void Awake() override { FitToScreen(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  View OwnView() const;
};

// From a node's own space, whose origin is its pivot, to the screen.
Affine LocalToScreen(const Node& node);
inline Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return LocalToScreen(node).Inverse()(screenPoint);
}

}  // namespace engine
