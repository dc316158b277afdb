#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/controls/pointer_event.h"

namespace engine {

// Moves `content` within the content's parent, the viewport, by finger and by wheel, in real time. The
// viewport wants a RectMask, and a Graphic so that the gaps between rows can be dragged too.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  // What happens at the content's ends.
  enum class Movement { Unrestricted, Elastic, Clamped };

  Link<Node> content;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  float wheelStep = 160;  // design pixels a notch

  // With the normalised position, in any frame in which the content has moved or a size has changed.
  Event<Vec2> onValueChanged;

  // Makes `content` a child of this node that grows downwards, or to the right unless `vertical`.
  Node& AddContent();

  // From 0 at the left or the bottom to 1 at the right or the top. Content that fits is at its left and top.
  Vec2 NormalizedPosition() const;
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  // Both hold for whatever size the content has by the end of the frame.
  void SetHorizontalNormalizedPosition(float position) { Request(0, position); }
  void SetVerticalNormalizedPosition(float position) { Request(1, position); }

  // Brings the position in line with a new size of the content now, and not over the next frames.
  void ContentResized();
  void StopMovement();
  bool IsMoving() const { return finger_ || velocity_ != Vec2(0) || wheelAhead_ != Vec2(0); }

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  float& Position(int axis) const;
  Rect Range() const;
  float Limited(int axis, float position) const;
  void Request(int axis, float normalized);
  void ApplyRequests();
  void Coast(int axis, float seconds);
  void FollowWheel(int axis, float seconds);
  void ReportChange();

  std::optional<int> finger_;  // the one that drags
  Vec2 grabOffset_{0};         // from that finger to the content
  Vec2 velocity_{0};
  Vec2 wheelAhead_{0};  // what the wheel has asked for and not yet got
  std::array<std::optional<float>, 2> requested_;
  Vec2 lastPosition_{0};
  std::optional<Rect> lastRange_;
};

}  // namespace engine
