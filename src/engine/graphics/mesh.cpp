#include "engine/graphics/mesh.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Where a slice begins or ends along one axis, and how far across the sprite that is.
struct Cut {
  float position;
  float fraction;
};

using Cuts = std::array<Cut, 4>;

Cuts CutsOf(float from, float length, float spriteLength, float nearBorder, float farBorder, float scale) {
  return {{{from, 0},
           {from + nearBorder * scale, nearBorder / spriteLength},
           {from + length - farBorder * scale, 1 - farBorder / spriteLength},
           {from + length, 1}}};
}

// Narrows a slice to the span from `low` to `high`. False when nothing is left.
bool Crop(Cut& from, Cut& to, float low, float high) {
  const float start = std::max(from.position, low);
  const float end = std::min(to.position, high);
  if (start >= end) return false;
  const float slope = (to.fraction - from.fraction) / (to.position - from.position);
  from = {start, from.fraction + (start - from.position) * slope};
  to = {end, to.fraction + (end - to.position) * slope};
  return true;
}

}  // namespace

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
  parts_.assign(1, Part{});
}

void Mesh::UseTexture(const Texture* texture) { BeginPart(texture, parts_.back().blend); }

void Mesh::UseBlend(BlendMode blend) { BeginPart(parts_.back().texture, blend); }

void Mesh::BeginPart(const Texture* texture, BlendMode blend) {
  const Part& current = parts_.back();
  if (current.texture == texture && current.blend == blend) return;
  if (current.firstVertex == vertices_.size()) parts_.pop_back();
  parts_.push_back({texture, blend, vertices_.size(), indices_.size()});
}

int Mesh::AddVertex(const MeshVertex& vertex) {
  vertices_.push_back(vertex);
  return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  for (int index : {a, b, c}) indices_.push_back(index);
}

void Mesh::AddQuad(const Rect& rect, Color color, const UvRect& uv, const Affine& transform) {
  const int first = static_cast<int>(vertices_.size());
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    vertices_.push_back({transform(rect.min + rect.Size() * corner), color, uv.At(corner)});
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& transform) {
  UseTexture(sprite.texture.get());
  AddQuad(rect, color, sprite.uv, transform);
}

void Mesh::AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale,
                           const Rect& shown) {
  const auto [left, top, right, bottom] = sprite.border;
  // One scale for both axes keeps round corners round.
  if (left + right > 0) borderScale = std::min(borderScale, rect.Width() / (left + right));
  if (top + bottom > 0) borderScale = std::min(borderScale, rect.Height() / (top + bottom));
  const Cuts columns = CutsOf(rect.min.x, rect.Width(), sprite.size.x, left, right, borderScale);
  const Cuts rows = CutsOf(rect.min.y, rect.Height(), sprite.size.y, bottom, top, borderScale);

  UseTexture(sprite.texture.get());
  for (std::size_t row = 1; row < rows.size(); ++row) {
    Cut y0 = rows[row - 1], y1 = rows[row];
    if (!Crop(y0, y1, shown.min.y, shown.max.y)) continue;
    for (std::size_t column = 1; column < columns.size(); ++column) {
      Cut x0 = columns[column - 1], x1 = columns[column];
      if (!Crop(x0, x1, shown.min.x, shown.max.x)) continue;
      AddQuad({{x0.position, y0.position}, {x1.position, y1.position}}, color,
              {sprite.uv.At({x0.fraction, y0.fraction}), sprite.uv.At({x1.fraction, y1.fraction})});
    }
  }
}

Rect Mesh::Bounds() const {
  if (Empty()) return {};
  Vec2 low = vertices_.front().position;
  Vec2 high = low;
  for (const MeshVertex& vertex : vertices_) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {low, high};
}

}  // namespace engine
