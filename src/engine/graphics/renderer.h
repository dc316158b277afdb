#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"

namespace engine {

// A drawable of the world, as opposed to a canvas's graphics. It sorts by its own layer, order and z, and
// no canvas group or mask affects it.
class Renderer : public Drawable, public Sortable {
 public:
  Material material;
  // Values for this renderer alone, laid over the material's.
  Material propertyBlock;

  std::optional<Placement> Place(const DrawState& state) const override;

 protected:
  Color Tint() const { return material.color * propertyBlock.color; }
};

// Makes the renderers at and below its node sort as one; their own orders count only among themselves.
class SortingGroup : public DrawModifier, public Sortable {
 public:
  void Modify(DrawState& state) const override;
};

}  // namespace engine
