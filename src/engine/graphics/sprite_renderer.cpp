/*
 * Draws a sprite or a plain rectangle as geometry placed around the node by the pivot.
 */
#include "engine/graphics/sprite_renderer.h"

namespace engine {

void SpriteRenderer::BuildMesh(Mesh& mesh, const MeshContext&) {
  const Color tinted = color * Tint();
  if ((!sprite && !size) || tinted.a <= 0) return;
  const Vec2 extent = size ? *size : sprite->size / kDesignPixelsPerUnit;
  // An extent of (2, 1) and a pivot of (0.5, 0) span (-1, 0) to (1, 1).
  const Rect rect{-extent * pivot, extent * (1.0f - pivot)};

  mesh.UseBlend(blend);
  if (!sprite) {
    mesh.AddQuad(rect, tinted);
  } else if (size) {
    mesh.AddSlicedSprite(*sprite, rect, tinted, 1 / kDesignPixelsPerUnit, rect);
  } else {
    mesh.AddSprite(*sprite, rect, tinted);
  }
}

}  // namespace engine
