/*
 * Builds the meshes of sprites, plain rectangles and raw textures. BuildMesh first settles the
 * rectangle of the picture and the filled share of it, then takes one path: a radial fan, repeated
 * copies, a sliced sprite or a quad. Except for the fan, a partial fill is a smaller rectangle to
 * which the picture is cut.
 */
#include "engine/ui/image.h"

#include "engine/core/node.h"

namespace engine {

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite->size);
}

void Image::BuildMesh(Mesh& mesh, const MeshContext&) {
  const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
  const Rect rect = PictureRect();
  if (color.a <= 0 || amount <= 0 || rect.IsEmpty()) return;

  mesh.UseBlend(blend);
  if (fill == Fill::Radial) {
    AddRadialFill(mesh, rect, amount);
  } else if (sprite && repeatAcross) {
    AddRepeats(mesh, rect, FilledPart(rect, amount));
  } else if (sprite) {
    mesh.AddSlicedSprite(*sprite, rect, color, borderScale, FilledPart(rect, amount));
  } else {
    mesh.AddQuad(FilledPart(rect, amount), color);
  }
}

Rect Image::PictureRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!sprite || !preserveAspect) return rect;
  // The smaller scale wins, so the whole sprite fits. A 50 by 50 sprite in a 200 by 100 rectangle
  // has scales 4 and 2 and becomes 100 by 100; with a pivot of 0.5 the spare 100 of width is split
  // evenly.
  const Vec2 scale = rect.Size() / sprite->size;
  const Vec2 size = sprite->size * std::min(scale.x, scale.y);
  const Vec2 min = rect.min + (rect.Size() - size) * GetNode().transform.pivot;
  return {min, min + size};
}

Rect Image::FilledPart(Rect rect, float amount) const {
  const int axis = fill == Fill::Vertical ? 1 : 0;
  // Without a fill the amount is 1, so nothing is taken off. A vertical fill of 0.25 on a height
  // of 80 lowers the top by 60, or raises the bottom by 60 when reversed.
  const float empty = rect.Size()[axis] * (1 - amount);
  if (fillReversed) {
    rect.min[axis] += empty;
  } else {
    rect.max[axis] -= empty;
  }
  return rect;
}

void Image::AddRepeats(Mesh& mesh, const Rect& rect, const Rect& shown) const {
  const float width = sprite->size.x * rect.Height() / sprite->size.y;
  if (width <= 0) return;
  const float middle = rect.Center().x - width / 2;
  // Steps left from the middle copy until the left edge is covered. For a node from 0 to 250 and
  // copies 100 wide, the middle one starts at 75, so the loop draws at -25, 75 and 175.
  for (float left = middle - std::ceil((middle - rect.min.x) / width) * width; left < rect.max.x;
       left += width) {
    const Rect copy{{left, rect.min.y}, {left + width, rect.max.y}};
    mesh.AddSlicedSprite(*sprite, copy, color, borderScale, copy.Intersection(shown));
  }
}

// A fan from the centre to the rectangle's edge, with a spoke at every corner and in the middle of every
// side.
void Image::AddRadialFill(Mesh& mesh, const Rect& rect, float amount) const {
  constexpr float kWedges = 8;
  const UvRect uv = sprite ? sprite->uv : UvRect{};
  const auto addVertex = [&](Vec2 fromCenter) {
    const Vec2 fraction = fromCenter * 0.5f + 0.5f;
    return mesh.AddVertex({rect.min + rect.Size() * fraction, color, uv.At(fraction)});
  };

  mesh.UseTexture(sprite ? sprite->texture.get() : nullptr);
  const int center = addVertex({0, 0});
  addVertex({0, 1});
  for (int wedge = 0; wedge < amount * kWedges; ++wedge) {
    // The last spoke stops at the exact amount: 0.3 gives three wedges, ending at 0.125, 0.25 and
    // 0.3 of a turn.
    const float angle = 2 * kPi * std::min((wedge + 1) / kWedges, amount) * (fillReversed ? -1 : 1);
    const Vec2 spoke(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the spoke from the circle out to the edge of the
    // square from -1 to 1.
    const int tip = addVertex(spoke / std::max(std::abs(spoke.x), std::abs(spoke.y)));
    mesh.AddTriangle(center, tip - 1, tip);
  }
}

void RawImage::BuildMesh(Mesh& mesh, const MeshContext&) {
  mesh.UseTexture(texture.get());
  mesh.AddQuad(GetNode().LocalRect(), color);
}

}  // namespace engine
