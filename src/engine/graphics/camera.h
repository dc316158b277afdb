#pragma once

#include "engine/core/component.h"
#include "engine/graphics/view.h"

namespace engine {

// An orthographic view centred on its node. The enabled camera of least depth is the main one: it paints the
// background and shows whatever is not on a canvas.
class Camera : public Component {
 public:
  float orthographicSize = View().halfHeight;  // Half the height seen, in world units.
  float depth = 0;                             // A greater depth draws later.
  Color backgroundColor = kBlack;

  // Null when no camera is enabled.
  static Camera* Main();
  // The main camera's, or the default view.
  static View MainView();

  View GetView() const;
  Vec2 ScreenToWorld(Vec2 screenPoint) const { return GetView().ScreenToWorld(screenPoint); }
  Vec2 WorldToScreen(Vec2 worldPoint) const { return GetView().WorldToScreen(worldPoint); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
