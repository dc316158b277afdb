#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/mesh.h"

namespace engine {

// A drawable on a canvas, which fills its node's rectangle. A subclass overrides BuildMesh and applies
// `color` there; the base class draws nothing, and so serves as a bare target for the pointer.
class Graphic : public Drawable {
 public:
  Color color = kWhite;
  // Laid over the finished mesh; a control shows with it that it is pressed or disabled.
  Color tint = kWhite;
  // Whether it catches the pointer, however transparent it is.
  bool raycastTarget = true;

  // The size that layout gives it when it may choose, in design pixels.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight() { return 0; }

  std::optional<Placement> Place(const DrawState& state) const final;
  void BuildMesh(Mesh&, const MeshContext&) override {}
};

}  // namespace engine
