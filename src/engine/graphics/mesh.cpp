/*
 * Builds a mesh as vertices, indices and parts, where a part is a run that shares texture and
 * blending. The Add methods append to the last part, and UseTexture and UseBlend go through
 * BeginPart to start another when the setting differs. There is always at least one part, which
 * lets these methods read the last one unchecked. Sliced sprites are cut along each axis on its
 * own by SlicesOf, trimmed by Crop, and added as one quad for each pair of slices left.
 */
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

// Holds both its ends, because neighbours that meet at one position may differ there in fraction.
struct Slice {
  Cut from, to;
};

// One axis of a sprite, in design pixels.
struct SpriteAxis {
  float length;
  float nearBorder, farBorder;
  float texels;  // Across the whole length.
};

// For a length of 100 with borders of 20 and 100 texels, laid from 0 to 300 at scale 1, the cuts
// fall at 20 and 280, with fractions 0.2 and 0.8. The middle then samples 0.205 to 0.795. The
// inset is at most half the middle, so its ends cannot cross.
std::array<Slice, 3> SlicesOf(const SpriteAxis& sprite, float from, float to, float borderScale) {
  const Cut near{from + sprite.nearBorder * borderScale, sprite.nearBorder / sprite.length};
  const Cut far{to - sprite.farBorder * borderScale, 1 - sprite.farBorder / sprite.length};
  // The middle keeps half a texel away from a border, or filtering would smear that along with it.
  const float inset = std::min(0.5f / sprite.texels, (far.fraction - near.fraction) / 2);
  return {{{{from, 0}, near},
           {{near.position, near.fraction + (sprite.nearBorder > 0 ? inset : 0)},
            {far.position, far.fraction - (sprite.farBorder > 0 ? inset : 0)}},
           {far, {to, 1}}}};
}

// Narrows a slice to the span from `low` to `high`. False when nothing is left.
bool Crop(Slice& slice, float low, float high) {
  const auto [from, to] = slice;
  const float start = std::max(from.position, low);
  const float end = std::min(to.position, high);
  // Also drops slices without length, such as those of a missing border, which would make the
  // slope below divide by zero.
  if (start >= end) return false;
  const float slope = (to.fraction - from.fraction) / (to.position - from.position);
  // Each end is worked out from its own old value, so an uncropped end keeps its exact fraction.
  // Cutting a slice from 0 to 20 with fractions 0 to 0.2 at 5 starts it at fraction 0.05.
  slice = {{start, from.fraction + (start - from.position) * slope},
           {end, to.fraction + (end - to.position) * slope}};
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
  // A part that got no vertices is replaced, so setting blend and then texture on a cleared mesh
  // leaves one part. The arguments are copies and outlive the pop, but `current` does not.
  if (current.firstVertex == vertices_.size()) parts_.pop_back();
  parts_.push_back({texture, blend, vertices_.size(), indices_.size()});
}

// The index returned counts from the start of the mesh, not of the part, and is what AddTriangle
// expects.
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
  const Vec2 texels = glm::abs(sprite.uv.topRight - sprite.uv.bottomLeft) *
                      Vec2(sprite.texture->Width(), sprite.texture->Height());
  const auto columns = SlicesOf({sprite.size.x, left, right, texels.x}, rect.min.x, rect.max.x, borderScale);
  const auto rows = SlicesOf({sprite.size.y, bottom, top, texels.y}, rect.min.y, rect.max.y, borderScale);

  UseTexture(sprite.texture.get());
  for (Slice y : rows) {
    if (!Crop(y, shown.min.y, shown.max.y)) continue;
    // The slices are taken by value because Crop changes them, and the columns are needed whole
    // again for the next row.
    for (Slice x : columns) {
      if (!Crop(x, shown.min.x, shown.max.x)) continue;
      AddQuad(
          {{x.from.position, y.from.position}, {x.to.position, y.to.position}}, color,
          {sprite.uv.At({x.from.fraction, y.from.fraction}), sprite.uv.At({x.to.fraction, y.to.fraction})});
    }
  }
}

Rect Mesh::Bounds() const {
  if (Empty()) return {};
  // Starting from a vertex rather than from zero keeps the origin out of the bounds of a mesh that
  // lies elsewhere.
  Vec2 low = vertices_.front().position;
  Vec2 high = low;
  for (const MeshVertex& vertex : vertices_) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {low, high};
}

}  // namespace engine
