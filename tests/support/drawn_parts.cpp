#include "support/drawn_parts.h"

#include "engine/core/node.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/mesh.h"

namespace testing_support {

using namespace engine;

std::string PathOf(const Node& node) {
  std::string path = node.name;
  for (const Node* up = node.Parent(); up; up = up->Parent()) path = up->name + "/" + path;
  return path;
}

bool Within(const Node& node, const Node* ancestor) {
  for (const Node* up = &node; up; up = up->Parent()) {
    if (up == ancestor) return true;
  }
  return false;
}

std::optional<Rect> ShownRect(const DrawItem& item, Vec2 screen) {
  constexpr float kUnseen = 0.02f;
  if (item.placement.tint.a < kUnseen) return {};
  Mesh mesh;
  const Affine toScreen = item.state.view.ToScreen(screen) * item.state.toWorld;
  item.drawable->BuildMesh(mesh, {toScreen, 1});
  std::optional<Rect> shown;
  const auto vertices = mesh.Vertices();
  const auto indices = mesh.Indices();
  for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
    const auto triangle = indices.subspan(corner, 3);
    if (std::ranges::all_of(triangle,
                            [&](int i) { return vertices[i].color.a * item.placement.tint.a < kUnseen; }))
      continue;
    for (const int i : triangle) {
      const Vec2 point = toScreen(vertices[i].position);
      shown = shown ? Rect{glm::min(shown->min, point), glm::max(shown->max, point)} : Rect{point, point};
    }
  }
  if (!shown) return {};
  shown = shown->Intersection(item.ClipOn(screen));
  if (shown->IsEmpty()) return {};
  return shown;
}

}  // namespace testing_support
