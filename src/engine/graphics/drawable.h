#pragma once

#include <limits>
#include <optional>

#include "engine/core/component.h"
#include "engine/graphics/sorting.h"
#include "engine/graphics/view.h"

namespace engine {

class Mesh;

// What a node hands down to its own drawables and to its children as the scene is walked.
struct DrawState {
  static constexpr float kOverlayDepth = std::numeric_limits<float>::infinity();

  Affine toWorld;
  Rect rect;         // The node's, in its own space.
  int sequence = 0;  // Rises along the walk.
  View view;
  float cameraDepth = 0;
  bool hidden = false;
  std::optional<SortKey> group;  // Of the outermost sorting group.

  // These concern only the graphics of a canvas.
  std::optional<SortKey> canvas;
  float canvasScale = 1 / kDesignPixelsPerUnit;  // World units to a design pixel.
  std::optional<Rect> clip;                      // In the world.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The key of something sortable on the node being walked.
  SortKey KeyOf(const Sortable& sortable) const {
    return {sortable.sortingLayer, sortable.sortingOrder, -toWorld.origin.z, sequence};
  }
};

// Where and how a drawable appears in the picture.
struct Placement {
  SortKey outer;  // Its canvas or sorting group, or else its own key.
  SortKey inner;  // Within that.
  Color tint = kWhite;
  std::optional<Rect> clip;  // In the world.
};

// What a mesh is built for, should it want to meet the screen's pixels.
struct MeshContext {
  Affine toScreen;
  float pixelsPerDesignPixel = 1;  // Were nothing below the canvas scaled.
};

// A component that, while enabled, changes how its node and all below it are drawn.
class DrawModifier : public Component {
 public:
  virtual void Modify(DrawState& state) const = 0;
};

// A component that shows a mesh. The mesh is built anew for every picture, so a change to any field shows
// without further notice.
class Drawable : public Component {
 public:
  // Nothing when it is not shown in that state.
  virtual std::optional<Placement> Place(const DrawState& state) const = 0;

  // Fills an empty mesh, in the node's own space. Must not change the scene.
  virtual void BuildMesh(Mesh& mesh, const MeshContext& context) = 0;
};

// Alters the mesh of the drawables on its node, after they have built it.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace engine
