/*
 * Builds plain child nodes with their components set up, and places nodes by their top left
 * corner.
 */
#include "engine/ui/controls/plain_look.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine::plain_look {
namespace {

constexpr Vec2 kCaptionMargin{8, 2};
constexpr int kTopOrder = 30000;

}  // namespace

Node& AddBox(Node& parent, std::string name, Color color) {
  Node& box = parent.AddChild(std::move(name));
  box.Add<Image>().color = color;
  return box;
}

Text& AddCaption(Node& parent) {
  Node& node = parent.AddChild("Caption");
  // A parent of 100 by 40 leaves the text 84 by 36.
  node.transform.Stretch(kCaptionMargin.x, kCaptionMargin.y, kCaptionMargin.x, kCaptionMargin.y);
  Text& text = node.Add<Text>();
  text.bestFit = true;
  return text;
}

Node& AddTopLayer(Node& parent, std::string name) {
  Node& layer = parent.AddChild(std::move(name));
  layer.transform.Stretch();
  Canvas& canvas = layer.Add<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayer = kForwardLayer;
  canvas.sortingOrder = kTopOrder;
  return layer;
}

void PlaceFromTopLeft(Node& node, Vec2 corner, Vec2 size) {
  // With anchor and pivot both at the top left, a change of size leaves that corner in place.
  // Positions count upwards, hence the negated y: a corner of (10, 20) becomes (10, -20).
  node.transform.AnchorAt({0, 1});
  node.transform.pivot = {0, 1};
  node.transform.MoveTo({corner.x, -corner.y});
  node.transform.size = size;
}

}  // namespace engine::plain_look
