/*
 * Gathers meshes into one vertex array, one index array and a row of batches. Begin must come
 * first, because Add flips and clips by the size it stores. Add drops what the clip hides, then
 * copies each part that has triangles into the batch that BatchFor continues or opens. Triangles
 * keep the order of the calls, so only the last batch ever grows.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/view.h"

namespace engine {

void DrawList::Begin(int width, int height, Color background) {
  width_ = width;
  height_ = height;
  background.a = 1;
  background_ = Premultiplied(background);
  batches_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::Add(const Mesh& mesh, const Affine& toScreen, Color tint, const Rect& clip) {
  if (mesh.Empty() || BoundsOf(mesh.Bounds(), toScreen).Intersection(clip).IsEmpty()) return;
  // Rounding can empty a clip that passed the test above: 10.1 to 10.4 becomes 10 to 10.
  const Clip pixels = ToClip(clip);
  if (pixels.width <= 0 || pixels.height <= 0) return;

  const auto parts = mesh.Parts();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Mesh::Part& part = parts[i];
    const bool last = i + 1 == parts.size();
    const std::size_t endVertex = last ? mesh.Vertices().size() : parts[i + 1].firstVertex;
    const std::size_t endIndex = last ? mesh.Indices().size() : parts[i + 1].firstIndex;
    if (endIndex == part.firstIndex) continue;

    Batch& batch = BatchFor(part.texture, pixels);
    // Mesh indices count from the mesh's first vertex. With 8 vertices already in the batch and a
    // part that begins at vertex 4, the shift is 4, and index 5 becomes 9.
    const int shift = batch.vertexCount - static_cast<int>(part.firstVertex);
    for (std::size_t n = part.firstIndex; n < endIndex; ++n) indices_.push_back(mesh.Indices()[n] + shift);

    const Vec2 solidUv = batch.texture ? batch.texture->SolidUv().value_or(Vec2(0)) : Vec2(0);
    for (std::size_t n = part.firstVertex; n < endVertex; ++n) {
      const MeshVertex& vertex = mesh.Vertices()[n];
      Pixel color = Premultiplied(vertex.color * tint);
      // Done after premultiplying, so the colour keeps its strength while what lies behind is not
      // dimmed. Both blend modes can thus share a batch.
      if (part.blend == BlendMode::Additive) color.a = 0;
      const Vec2 at = toScreen(vertex.position);
      const Vec2 uv = part.texture ? glm::clamp(vertex.uv, 0.0f, 1.0f) : solidUv;
      vertices_.push_back({{at.x, height_ - at.y}, color, uv});
    }
    batch.vertexCount = static_cast<int>(vertices_.size()) - batch.firstVertex;
    batch.indexCount = static_cast<int>(indices_.size()) - batch.firstIndex;
  }
}

// Clamps before rounding, so the result stays within the picture, and turns y over. At height 100,
// a rect from y 10 to 30 gives y 70 and height 20.
DrawList::Clip DrawList::ToClip(const Rect& rect) const {
  const Vec2 size(width_, height_);
  const Int2 low(glm::round(glm::clamp(rect.min, Vec2(0), size)));
  const Int2 high(glm::round(glm::clamp(rect.max, Vec2(0), size)));
  return {low.x, height_ - high.y, high.x - low.x, high.y - low.y};
}

// Joining an earlier batch than the last would break the drawing order. An untextured part may
// join a textured batch that has a solid spot to sample. The reference holds only until the next
// batch is added.
DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Clip& clip) {
  if (!batches_.empty() && batches_.back().clip == clip) {
    Batch& open = batches_.back();
    if (open.texture == texture || (!texture && open.texture->SolidUv())) return open;
  }
  return batches_.emplace_back(Batch{.texture = texture,
                                     .clip = clip,
                                     .firstVertex = static_cast<int>(vertices_.size()),
                                     .firstIndex = static_cast<int>(indices_.size())});
}

}  // namespace engine
