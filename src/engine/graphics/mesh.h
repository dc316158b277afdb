#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace engine {

enum class BlendMode { Normal, Additive };

struct MeshVertex {
  Vec2 position{0, 0};
  Color color{1, 1, 1, 1};
  Vec2 uv{0, 0};
};

// The triangles of one drawn thing, in its own space, in the order in which they are drawn.
class Mesh {
 public:
  // A run of vertices and triangles with one texture, or none for plain colour. It ends where the next
  // begins.
  struct Part {
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    std::size_t firstVertex = 0;
    std::size_t firstIndex = 0;
  };

  // Leaves it empty, in plain colour and normal blending.
  void Clear();

  // Both apply to what is added next. A triangle's vertices must all be added under the same setting.
  void UseTexture(const Texture* texture);
  void UseBlend(BlendMode blend);

  int AddVertex(const MeshVertex& vertex);
  void AddTriangle(int a, int b, int c);
  void AddQuad(const Rect& rect, Color color, const UvRect& uv = {}, const Affine& transform = {});

  // The whole sprite stretched over `rect`, which `transform` then places.
  void AddSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& transform = {});
  // The same in nine slices, of which only what lies inside `shown` is kept. A design pixel of the border
  // is `borderScale` long, or shorter where the borders would meet.
  void AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale,
                       const Rect& shown);

  std::span<MeshVertex> Vertices() { return vertices_; }
  std::span<const MeshVertex> Vertices() const { return vertices_; }
  std::span<const int> Indices() const { return indices_; }
  std::span<const Part> Parts() const { return parts_; }
  bool Empty() const { return vertices_.empty(); }
  Rect Bounds() const;

 private:
  void BeginPart(const Texture* texture, BlendMode blend);

  std::vector<MeshVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Part> parts_{Part{}};
};

}  // namespace engine
