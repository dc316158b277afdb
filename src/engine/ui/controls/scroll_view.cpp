#include "engine/ui/controls/scroll_view.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Speeds are design pixels a second.
constexpr float kRestingSpeed = 8;
// A finger that stops a list going faster than this does not also press what lay under it.
constexpr float kCatchSpeed = 200;
// The share of its speed that a flick keeps after a second.
constexpr float kSpeedKept = 0.135f;

// How quickly, per second, a quantity closes in on its goal.
constexpr float kSpringRate = 18;
constexpr float kFingerSpeedRate = 25;
constexpr float kWheelRate = 20;

constexpr float kCloseEnough = 0.25f;
// The share of a finger's way that the content follows just beyond its end.
constexpr float kStretchGive = 0.55f;

float ShareCovered(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// Gives less and less, and never as much as the viewport is long.
float Stretch(float pull, float viewLength) {
  const float eased = pull * kStretchGive;
  return viewLength > 0 ? eased * viewLength / (viewLength + std::abs(eased)) : 0;
}

}  // namespace

Node& ScrollView::AddContent() {
  Node& node = GetNode().AddChild("Content");
  node.transform.anchorMin = vertical ? Vec2(0, 1) : Vec2(0, 0);
  node.transform.anchorMax = vertical ? Vec2(1, 1) : Vec2(0, 1);
  node.transform.pivot = vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
  content = node;
  return node;
}

float& ScrollView::Position(int axis) const { return content->transform.position[axis]; }

// The positions at which the content leaves no gap. Content that fits has one: where its pivot puts it.
Rect ScrollView::Range() const {
  const Rect view = content->Parent()->LocalRect();
  const Transform& transform = content->transform;
  const Vec2 size = glm::max(transform.RectIn(view).Size() * Vec2(transform.scale), view.Size());
  const Vec2 greatest = view.min + size * transform.pivot - transform.AnchorIn(view);
  return {greatest - (size - view.Size()), greatest};
}

float ScrollView::Limited(int axis, float position) const {
  if (movement == Movement::Unrestricted) return position;
  const Rect range = Range();
  return std::clamp(position, range.min[axis], range.max[axis]);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  Vec2 normalized(0, 1);
  for (const int axis : {0, 1}) {
    const float length = range.Size()[axis];
    if (length > 0) normalized[axis] = (range.max[axis] - Position(axis)) / length;
  }
  return normalized;
}

void ScrollView::Request(int axis, float normalized) {
  StopMovement();
  requested_[axis] = normalized;
  ApplyRequests();
}

void ScrollView::ApplyRequests() {
  for (const int axis : {0, 1}) {
    if (!requested_[axis]) continue;
    const Rect range = Range();
    Position(axis) = range.max[axis] - *requested_[axis] * range.Size()[axis];
  }
}

void ScrollView::ContentResized() {
  ApplyRequests();
  for (const int axis : {0, 1}) {
    if (Scrolls(axis) && !finger_) Position(axis) = Limited(axis, Position(axis));
  }
}

void ScrollView::StopMovement() { velocity_ = wheelAhead_ = Vec2(0); }

void ScrollView::OnPotentialDrag(PointerEvent& event) {
  if (glm::length(velocity_) > kCatchSpeed) event.pressed = nullptr;
  if (!finger_) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (finger_) return;
  finger_ = event.finger;
  grabOffset_ = Vec2(content->transform.position) - ScreenToLocal(*content->Parent(), event.position);
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (finger_ != event.finger) return;
  const Node& viewport = *content->Parent();
  const Vec2 wanted = ScreenToLocal(viewport, event.position) + grabOffset_;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float limited = Limited(axis, wanted[axis]);
    const float pull = movement == Movement::Elastic ? wanted[axis] - limited : 0;
    Position(axis) = limited + Stretch(pull, viewport.Size()[axis]);
  }
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  if (finger_ == event.finger) finger_.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
  if (finger_) return;
  // Most wheels turn one way only, and that way serves a view that scrolls sideways too.
  if (!vertical && notches.x == 0) notches.x = -notches.y;
  velocity_ = Vec2(0);
  wheelAhead_ -= notches * wheelStep * Vec2(horizontal, vertical);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  ApplyRequests();
  requested_ = {};
  const float seconds = Time().UnscaledDelta();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis) || seconds <= 0) continue;
    if (!finger_) {
      FollowWheel(axis, seconds);
      Coast(axis, seconds);
    } else if (inertia) {
      const float fingerSpeed = (Position(axis) - lastPosition_[axis]) / seconds;
      velocity_[axis] = Lerp(velocity_[axis], fingerSpeed, ShareCovered(kFingerSpeedRate, seconds));
    }
  }
  ReportChange();
}

void ScrollView::FollowWheel(int axis, float seconds) {
  float& ahead = wheelAhead_[axis];
  if (ahead == 0) return;
  ahead = Limited(axis, Position(axis) + ahead) - Position(axis);
  const float step = std::abs(ahead) < kCloseEnough ? ahead : ahead * ShareCovered(kWheelRate, seconds);
  Position(axis) += step;
  ahead -= step;
}

void ScrollView::Coast(int axis, float seconds) {
  float& position = Position(axis);
  float& speed = velocity_[axis];
  const float end = Limited(axis, position);
  if (const float beyond = position - end; beyond != 0 && movement == Movement::Elastic) {
    // A critically damped spring, solved exactly so that the frame rate does not matter.
    const float decay = std::exp(-kSpringRate * seconds);
    const float drive = (speed + kSpringRate * beyond) * seconds;
    speed = (speed - kSpringRate * drive) * decay;
    position = end + (beyond + drive) * decay;
    if (std::abs(position - end) < kCloseEnough && std::abs(speed) < kRestingSpeed) {
      position = end;
      speed = 0;
    }
    return;
  }

  speed *= std::pow(kSpeedKept, seconds);
  if (!inertia || std::abs(speed) < kRestingSpeed) speed = 0;
  position += speed * seconds;
  if (const float limited = Limited(axis, position); movement == Movement::Clamped && limited != position) {
    position = limited;
    speed = 0;
  }
}

void ScrollView::ReportChange() {
  const Vec2 position(content->transform.position);
  const Rect range = Range();
  if (position == lastPosition_ && range == lastRange_) return;
  lastPosition_ = position;
  lastRange_ = range;
  onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
  finger_.reset();
  StopMovement();
}

}  // namespace engine
