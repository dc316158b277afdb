/*
 * Measures where drawn items show on the screen, by building their meshes anew and mapping the
 * triangles through the item's transforms. TriangleBounds gives a rectangle for each triangle that
 * can be seen; ShownRect joins them and then cuts the result with the item's clip, while
 * ShownPieces cuts each by itself. PathOf and Within climb a node's chain of parents.
 */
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

namespace {

// The upright rectangle around each triangle of the item that is not transparent, on the screen.
std::vector<Rect> TriangleBounds(const DrawItem& item, Vec2 screen) {
  constexpr float kUnseen = 0.02f;
  // The tint multiplies the alpha of the vertices, so a tint this faint hides the item and no mesh
  // need be built.
  if (item.placement.tint.a < kUnseen) return {};
  Mesh mesh;
  const Affine toScreen = item.state.view.ToScreen(screen) * item.state.toWorld;
  item.drawable->BuildMesh(mesh, {toScreen, 1});
  std::vector<Rect> bounds;
  const auto vertices = mesh.Vertices();
  const auto indices = mesh.Indices();
  for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
    const auto triangle = indices.subspan(corner, 3);
    // One corner above the limit keeps the whole triangle. Under a tint of 0.1, an alpha of 0.1
    // gives 0.01 and is unseen, while 0.5 gives 0.05 and is seen.
    if (std::ranges::all_of(triangle,
                            [&](int i) { return vertices[i].color.a * item.placement.tint.a < kUnseen; }))
      continue;
    // Starts from a corner, since a rectangle at zero would pull the screen's origin into the
    // bounds.
    Rect around{toScreen(vertices[triangle[0]].position), toScreen(vertices[triangle[0]].position)};
    for (const int i : triangle) {
      const Vec2 point = toScreen(vertices[i].position);
      around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    bounds.push_back(around);
  }
  return bounds;
}

}  // namespace

std::optional<Rect> ShownRect(const DrawItem& item, Vec2 screen) {
  std::optional<Rect> shown;
  for (const Rect& triangle : TriangleBounds(item, screen)) {
    shown = shown ? Rect{glm::min(shown->min, triangle.min), glm::max(shown->max, triangle.max)} : triangle;
  }
  if (!shown) return {};
  shown = shown->Intersection(item.ClipOn(screen));
  if (shown->IsEmpty()) return {};
  return shown;
}

std::vector<Rect> ShownPieces(const DrawItem& item, Vec2 screen) {
  std::vector<Rect> pieces;
  const Rect clip = item.ClipOn(screen);
  for (const Rect& triangle : TriangleBounds(item, screen)) {
    if (const Rect piece = triangle.Intersection(clip); !piece.IsEmpty()) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace testing_support
