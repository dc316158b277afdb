/*
 * Connects canvases to the view they are seen by. The outermost canvas of a branch decides the
 * view and fits its node to it, and Modify hands view, scale and order to what is drawn below.
 * Enabled canvases are listed in the LayoutStep service.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_step.h"

namespace engine {

bool Canvas::IsRoot() const { return RootOf(GetNode()) == this; }

// Asks the ancestors first, so a node's own canvas counts only if none above has one.
Canvas* Canvas::RootOf(const Node& node) {
  Canvas* outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
  return outer ? outer : node.Get<Canvas>();
}

View Canvas::ViewOf(const Node& node) {
  const Canvas* root = RootOf(node);
  return root ? root->OwnView() : Camera::MainView();
}

View Canvas::OwnView() const { return camera ? camera->GetView() : View::Default(); }

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  const View view = OwnView();
  Node& node = GetNode();
  Transform& transform = node.transform;
  transform.AnchorAt(Vec2(0.5f));
  transform.pivot = Vec2(0.5f);
  transform.size = DesignScreenSize();
  // Makes the node as tall as the view: a half height of 5 and a size of 1000 give 0.01.
  transform.scale = Vec3(2 * view.halfHeight / transform.size.y);
  node.SetWorldPosition({view.center, node.WorldPosition().z});
}

void Canvas::Modify(DrawState& state) const {
  // Already set by an outer canvas, whose view and scale then stay in force.
  if (state.canvas) {
    if (overrideSorting) state.canvas = state.KeyOf(*this);
    return;
  }
  state.canvas = state.KeyOf(*this);
  state.canvasScale = state.toWorld.yAxis.y;
  state.view = OwnView();
  state.cameraDepth = camera ? camera->depth : DrawState::kOverlayDepth;
  state.hidden = camera && !camera->IsActiveAndEnabled();
}

void Canvas::OnEnable() {
  Service<LayoutStep>().canvases.push_back(this);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(Service<LayoutStep>().canvases, this); }

Affine LocalToScreen(const Node& node) {
  return Canvas::ViewOf(node).ToScreen(application::ScreenSize()) * node.LocalToWorld();
}

}  // namespace engine
