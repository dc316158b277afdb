/*
 * Rebuilds the mesh as a strip with a pair of vertices for each colour key, placed by the key's
 * time within the old bounds. Those bounds are read before the mesh is cleared, since they come
 * from its vertices.
 */
#include "ui/widgets/gradient_image.h"

#include "engine/ui/graphic.h"

namespace Melvo {

void GradientImage::ModifyMesh(Mesh& mesh) {
  if (mesh.Empty()) return;
  const Rect bounds = mesh.Bounds();
  const auto* graphic = GetNode().Get<Graphic>();
  const Color base = graphic ? graphic->color : kWhite;
  const auto& keys = _effectGradient.colorKeys;

  mesh.Clear();
  for (const Gradient::ColorKey& key : keys) {
    // The band runs from the first key to the last, and the whole gradient is spread over that.
    const float share = InverseLerp(keys.front().time, keys.back().time, key.time);
    // With keys at 0.2, 0.45 and 0.7, the middle one has a share of 0.5; an offset of 0.1 gives it
    // the colour at 0.4.
    const Color color = Blended(base, _effectGradient.Evaluate(share - _offset));
    const Vec2 at = bounds.min + bounds.Size() * key.time;
    const bool horizontal = _gradientType == Type::Horizontal;
    const int first =
        mesh.AddVertex({horizontal ? Vec2(at.x, bounds.max.y) : Vec2(bounds.min.x, at.y), color});
    mesh.AddVertex({horizontal ? Vec2(at.x, bounds.min.y) : Vec2(bounds.max.x, at.y), color});
    // The first pair has none before it to join; the second, 2 and 3, adds triangles 0 1 2 and 1 3
    // 2.
    if (first == 0) continue;
    mesh.AddTriangle(first - 2, first - 1, first);
    mesh.AddTriangle(first - 1, first + 1, first);
  }
}

Color GradientImage::Blended(Color base, Color gradient) const {
  switch (_blendMode) {
    case Blend::Multiply: return base * gradient;
    case Blend::Add: return base + gradient;
    default: return gradient;
  }
}

}  // namespace Melvo
