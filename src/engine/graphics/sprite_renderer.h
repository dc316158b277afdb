#pragma once

#include <optional>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

// A sprite in the world.
class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color = kWhite;
  // In world units; borders keep their size. Unset, it is the sprite's own size.
  std::optional<Vec2> size;
  // The point of the picture that lies on the node, from (0, 0) at its bottom left to (1, 1).
  Vec2 pivot{0.5f, 0.5f};
  BlendMode blend = BlendMode::Normal;

  // With a size and no sprite, a plain rectangle.
  void BuildMesh(Mesh& mesh, const MeshContext& context) override;
};

}  // namespace engine
