/*
 * Sizes and places nodes, one axis at a time. LayOutAlong works from the top down: it fits a node
 * to its preferred length, lets the node's group arrange the children, then descends into them.
 * Preferred lengths are gathered the other way, as a group asks its children, which may be groups
 * themselves. Controllers list themselves with the LayoutStep service while enabled.
 */
#include "engine/ui/layout.h"

#include <ranges>

#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_step.h"

namespace engine {
namespace {

template <class T>
T* EnabledOn(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

auto MembersOf(const Node& group) {
  return group.Children() | std::views::filter([](const auto& child) {
           return child->IsActiveSelf() && !EnabledOn<IgnoreLayout>(*child);
         });
}

float PreferredLengthOf(const Node& node, int axis) {
  // A layout group takes precedence over a graphic. A node that asks for 0 counts at its present
  // size, unless an enabled fitter is there to let it shrink to 0.
  if (const auto* group = EnabledOn<LayoutGroup>(node)) return group->PreferredLength(axis);
  auto* graphic = EnabledOn<Graphic>(node);
  const float length = !graphic ? 0 : axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
  const bool hasNoWish = length == 0 && !EnabledOn<ContentSizeFitter>(node);
  return hasNoWish ? node.Size()[axis] : length;
}

bool IsFitted(const Node& node, int axis) {
  const auto* fitter = EnabledOn<ContentSizeFitter>(node);
  return fitter && fitter->Fits(axis);
}

void LayOutAlong(Node& node, int axis) {
  // Must come before Arrange, which shares out the node's Size().
  if (IsFitted(node, axis)) node.transform.size[axis] += PreferredLengthOf(node, axis) - node.Size()[axis];
  auto* group = EnabledOn<LayoutGroup>(node);
  if (!group) return;
  group->Arrange(axis);
  for (const auto& child : node.Children()) {
    // Children with IgnoreLayout are visited too, since their own controllers do nothing under an
    // enabled group.
    if (child->IsActiveSelf()) LayOutAlong(*child, axis);
  }
}

// Widths come first, as the height of a text depends on its width.
void LayOut(Node& node) {
  LayOutAlong(node, 0);
  LayOutAlong(node, 1);
}

// `offset` counts from the parent's left edge, or down from its top edge.
void Put(Transform& child, int axis, float offset, float length) {
  child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0 : 1;
  child.size[axis] = length;
  // With offset 10, length 40 and pivot 0.5, x becomes 10 + 20 = 30 and y becomes -50 + 20 = -30,
  // as y points up.
  child.position[axis] = (axis == 0 ? offset : -offset - length) + length * child.pivot[axis];
}

}  // namespace

void RebuildLayout(Node& node) { node.ForEachInTree(LayOut); }

void LayoutController::Apply() {
  const Node* parent = GetNode().Parent();
  // An enabled group on the parent reaches this node through LayOutAlong, so laying it out here
  // would repeat the work.
  if (!parent || !EnabledOn<LayoutGroup>(*parent)) LayOut(GetNode());
}

void LayoutController::OnEnable() { Service<LayoutStep>().controllers.push_back(this); }

void LayoutController::OnDisable() { std::erase(Service<LayoutStep>().controllers, this); }

float LayoutGroup::PreferredLength(int axis) const {
  float length = 0;
  float gap = 0;
  for (const auto& child : MembersOf(GetNode())) {
    const float own = LengthOf(*child, axis);
    // The exchange yields 0 for the first child and `spacing` afterwards: three children of 40
    // with spacing 10 make 140. Across the line, the longest child counts.
    length = axis == lineAxis_ ? length + std::exchange(gap, spacing) + own : std::max(length, own);
  }
  return length + PaddingAlong(axis);
}

void LayoutGroup::Arrange(int axis) {
  auto members = MembersOf(GetNode());
  const float count = static_cast<float>(std::ranges::distance(members));
  if (count == 0) return;
  const float share = SpareRoomShare(childAlignment)[axis];
  const float room = GetNode().Size()[axis] - PaddingAlong(axis);
  const bool stretch = ChildSizeAlong(axis) == ChildSize::Stretch;
  float offset = static_cast<float>(axis == 0 ? padding.left : padding.top);

  if (axis != lineAxis_) {
    for (const auto& child : members) {
      const float length = stretch ? room : LengthOf(*child, axis);
      Put(child->transform, axis, offset + (room - length) * share, length);
    }
    return;
  }

  const float spare = stretch ? 0 : GetNode().Size()[axis] - PreferredLength(axis);
  const float extra = spread ? std::max(spare, 0.0f) / count : 0;
  // With `spread`, a spare 60 among three children puts 20 into each of the two gaps, and the last
  // 20 goes before and after the line by alignment. If the children are too long, `spare` is
  // negative and the line overflows by the same share.
  offset += (spare - extra * (count - 1)) * share;
  for (const auto& child : members) {
    // Gaps come off before the division: a room of 320 with spacing 10 gives three children 100
    // each.
    const float length = stretch ? (room - spacing * (count - 1)) / count : LengthOf(*child, axis);
    Put(child->transform, axis, offset, length);
    offset += length + extra + spacing;
  }
}

float LayoutGroup::LengthOf(Node& child, int axis) const {
  // A fitted child counts at its preferred length even under Keep, because its own size is only
  // brought up to date on the descent, after this group is arranged.
  const bool keeps = ChildSizeAlong(axis) == ChildSize::Keep && !IsFitted(child, axis);
  return keeps ? child.Size()[axis] : PreferredLengthOf(child, axis);
}

float LayoutGroup::PaddingAlong(int axis) const {
  return static_cast<float>(axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

}  // namespace engine
