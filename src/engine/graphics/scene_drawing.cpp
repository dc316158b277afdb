/*
 * Walks the scenes into a flat list of draw items, sorts it back to front and draws each item into
 * a DrawList. Collect hands a DrawState down the tree, and each item keeps a copy, so Draw needs
 * no second walk. The items, the mesh and the draw list live in one shared Workspace. BuildMesh
 * and mesh effects must therefore not call back into these functions, which would overwrite the
 * items while they are being drawn.
 */
#include "engine/graphics/scene_drawing.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text/glyph_atlas.h"

namespace engine {
namespace {

// Kept from picture to picture for the sake of its memory.
struct Workspace {
  std::vector<DrawItem> items;
  Mesh mesh;
  DrawList list;
};

template <class T, class Visit>
void ForEachEnabled(const Node& node, Visit visit) {
  for (const auto& component : node.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
  }
}

// `state` is a copy, so a node's changes reach its children but not its siblings. `sequence` is
// shared, so numbers go on rising through the whole walk.
void Collect(const Node& node, DrawState state, int& sequence, std::vector<DrawItem>& items) {
  // Must come before the next line, while `state.rect` is still the parent's.
  state.toWorld = state.toWorld * node.transform.ToParent(state.rect);
  state.rect = node.transform.RectIn(state.rect);
  state.sequence = ++sequence;
  // Modifiers run before the drawables are placed, so they affect their own node too, whatever the
  // order of its components.
  ForEachEnabled<DrawModifier>(node, [&](const DrawModifier& modifier) { modifier.Modify(state); });
  if (state.hidden) return;

  ForEachEnabled<Drawable>(node, [&](Drawable& drawable) {
    // A number of its own for each drawable gives two on the same node different keys.
    state.sequence = ++sequence;
    if (const auto placement = drawable.Place(state)) items.push_back({&drawable, *placement, state});
  });
  for (const auto& child : node.Children()) {
    if (child->IsActiveInHierarchy()) Collect(*child, state, sequence, items);
  }
}

// Members of a sorting group share the outer key and so stay together. In one layer, a group of
// order 1 comes between renderers of order 0 and 2, even if a member's own order is 5. An
// overlay's infinite depth puts it after every finite one.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  return std::tie(a.state.cameraDepth, a.placement.outer, a.placement.inner) <
         std::tie(b.state.cameraDepth, b.placement.outer, b.placement.inner);
}

void Draw(const DrawItem& item, Mesh& mesh, DrawList& list) {
  const Vec2 screenSize(list.Width(), list.Height());
  const Affine worldToScreen = item.state.view.ToScreen(screenSize);
  const Affine toScreen = worldToScreen * item.state.toWorld;

  mesh.Clear();
  // Pixels to a world unit times world units to a design pixel: 100 pixels and a scale of 0.02
  // make 2.
  item.drawable->BuildMesh(mesh, {toScreen, worldToScreen.xAxis.x * item.state.canvasScale});
  if (mesh.Empty()) return;
  ForEachEnabled<MeshEffect>(item.drawable->GetNode(), [&](MeshEffect& effect) { effect.ModifyMesh(mesh); });
  list.Add(mesh, toScreen, item.placement.tint, item.ClipOn(screenSize));
}

}  // namespace

Rect DrawItem::ClipOn(Vec2 screenSize) const {
  const Rect screen{{0, 0}, screenSize};
  if (!placement.clip) return screen;
  const Affine toScreen = state.view.ToScreen(screenSize);
  return screen.Intersection({toScreen(placement.clip->min), toScreen(placement.clip->max)});
}

std::span<const DrawItem> CollectDrawItems() {
  DrawState top{.view = Camera::MainView()};
  if (const Camera* camera = Camera::Main()) top.cameraDepth = camera->depth;

  auto& items = Service<Workspace>().items;
  items.clear();
  int sequence = 0;
  // One counter for all roots, so the numbers of a later root are higher than those of an earlier
  // one.
  for (const auto& root : Scenes().Roots()) Collect(*root, top, sequence, items);
  std::ranges::sort(items, DrawsBefore);
  return items;
}

const DrawList& BuildDrawList(int width, int height) {
  Service<GlyphAtlas>().Trim();
  Workspace& workspace = Service<Workspace>();
  const Camera* camera = Camera::Main();
  workspace.list.Begin(width, height, camera ? camera->backgroundColor : kBlack);
  for (const DrawItem& item : CollectDrawItems()) {
    // Zero alpha premultiplies to nothing, which shows in neither blend mode, so the mesh need not
    // be built.
    if (item.placement.tint.a > 0) console::Guarded([&] { Draw(item, workspace.mesh, workspace.list); });
  }
  return workspace.list;
}

}  // namespace engine
