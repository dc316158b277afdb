/*
 * Finds the controls that a finger could press now, by the same hit test and reveal guard that a
 * real press meets. Find takes the control behind each visible graphic, has PointOn look for an
 * uncovered point on it and asks TakesPress about that point. The public functions differ in the
 * filter they give it.
 */
#include "engine/ui/controls/reachable_controls.h"

#include <array>
#include <tuple>

#include "engine/core/runtime.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/hit_test.h"

namespace engine {
namespace {

// Where a rectangle is tried along each axis: the middle first, and then the rim that a backdrop shows
// around its dialog.
constexpr std::array kProbes{0.5f, 0.25f, 0.75f, 0.02f, 0.98f};

// Tries up to 25 points, row by row. For an area from (100, 200) to (300, 300) they begin with
// (200, 250) and (150, 250). Null means that none of them leads to the control, though a gap
// between them may.
std::optional<Vec2> PointOn(const Node& control, const Rect& area, std::span<const VisibleGraphic> graphics) {
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      if (NodeHandling<PressHandler>(GraphicAt(graphics, point)) == &control) return point;
    }
  }
  return std::nullopt;
}

template <class Filter>
std::vector<ReachableControl> Find(Filter wanted) {
  const std::vector<VisibleGraphic> graphics = VisibleGraphics();
  std::vector<ReachableControl> found;
  // From the back, so that a button is tried by its face and not by its icon.
  for (auto visible = graphics.rbegin(); visible != graphics.rend(); ++visible) {
    const std::optional<Rect> area = visible->CatchesPointer() ? visible->ScreenRect() : std::nullopt;
    Node* node = area ? NodeHandling<PressHandler>(visible->graphic) : nullptr;
    Selectable* control = node ? node->Get<Selectable>() : nullptr;
    if (!control || !control->IsActiveAndEnabled() || !control->IsInteractable() || !wanted(*control))
      continue;
    // Only controls already found are skipped: one that failed by this graphic gets another try
    // with its next.
    if (std::ranges::any_of(found, [&](const auto& known) { return known.control == control; })) continue;
    const std::optional<Vec2> point = PointOn(*node, *area, graphics);
    if (point && Service<EventSystem>().TakesPress(*point, *node)) found.push_back({control, *point});
  }
  // Rounded, so that controls in one row go by x despite tiny differences: heights of 500.2 and
  // 499.8 both count as 500. The minus puts the highest first, as y grows upwards.
  std::ranges::stable_sort(found, {}, [](const ReachableControl& each) {
    return std::tuple(-std::round(each.point.y), each.point.x);
  });
  return found;
}

}  // namespace

std::vector<ReachableControl> ReachableControls() {
  return Find([](const Selectable&) { return true; });
}

std::vector<ReachableControl> ReachableControls(std::string_view label) {
  return Find([label](const Selectable& control) {
    return std::ranges::any_of(control.Bindings(),
                               [&](const Binding& each) { return each.Label() == label; });
  });
}

std::optional<Vec2> ReachablePoint(const Selectable& control) {
  const auto found = Find([&](const Selectable& each) { return &each == &control; });
  return found.empty() ? std::nullopt : std::optional(found.front().point);
}

}  // namespace engine
