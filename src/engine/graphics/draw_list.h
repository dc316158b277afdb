#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mesh.h"

namespace engine {

// One picture as batches of triangles, ready for a RenderDevice. Positions are pixels from the top left. It
// points at its textures without owning them, so it is good only until the scene changes.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Pixel color;  // Premultiplied; with no alpha, it adds light.
    Vec2 uv;
  };

  struct Clip {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Clip&) const = default;
  };

  // One draw call. Its indices count from its first vertex.
  struct Batch {
    const Texture* texture = nullptr;
    Clip clip;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
  };

  // Empties the list and keeps its memory.
  void Begin(int width, int height, Color background);

  // `toScreen` and `clip` are in pixels from the bottom left, as on the screen everywhere else.
  void Add(const Mesh& mesh, const Affine& toScreen, Color tint, const Rect& clip);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel Background() const { return background_; }
  std::span<const Batch> Batches() const { return batches_; }
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const int> Indices() const { return indices_; }

 private:
  Clip ToClip(const Rect& rect) const;
  Batch& BatchFor(const Texture* texture, const Clip& clip);

  int width_ = 0;
  int height_ = 0;
  Pixel background_;
  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
