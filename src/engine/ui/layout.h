#pragma once

#include "engine/core/component.h"
#include "engine/ui/alignment.h"

namespace engine {

struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// Lays out what is at and below a node now, rather than at the end of the frame.
void RebuildLayout(Node& node);

// A component that sizes or places nodes in the layout step of every frame.
class LayoutController : public Component {
 public:
  // Does nothing when a layout group on the parent does the work.
  void Apply();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Lines up the active children of its node. It sets their anchors and positions, and leaves their scale out
// of account.
class LayoutGroup : public LayoutController {
 public:
  // Along one axis.
  enum class ChildSize {
    Keep,
    Preferred,  // What the child's text, image or own layout group asks for.
    Stretch,    // An equal share of the line, or all of its breadth.
  };

  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::Center;
  ChildSize childWidth = ChildSize::Keep;
  ChildSize childHeight = ChildSize::Keep;
  // Shares spare room along the line equally among the children's places, without resizing them.
  bool spread = false;

  // Axis 0 is x, and 1 is y.
  float PreferredLength(int axis) const;
  void Arrange(int axis);

 protected:
  explicit LayoutGroup(int lineAxis) : lineAxis_(lineAxis) {}

 private:
  ChildSize ChildSizeAlong(int axis) const { return axis == 0 ? childWidth : childHeight; }
  float LengthOf(Node& child, int axis) const;
  float PaddingAlong(int axis) const;

  int lineAxis_;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};

// Gives its node the size that the node's layout group, text or image prefers.
class ContentSizeFitter : public LayoutController {
 public:
  bool fitWidth = false;
  bool fitHeight = false;

  bool Fits(int axis) const { return axis == 0 ? fitWidth : fitHeight; }
};

// Keeps its node out of its parent's layout group.
class IgnoreLayout : public Component {};

}  // namespace engine
