/*
 * Gives the game free functions for delayed calls, node colours, activity, layers, curves, files
 * and downloads. The delayed calls become coroutines that StartTask hands to the GameManager, and
 * the returned handle is what stops them early. Reading and writing a node's colour both go
 * through ColorOf, which picks the component that holds it.
 */
#include "app/common_utility.h"

#include "app/game_manager.h"
#include "app/waits.h"
#include "engine/graphics/renderer.h"
#include "engine/net/fetch.h"
#include "engine/ui/graphic.h"

namespace MelvoUtility::CommonUtility {
namespace {

// The parameters are taken by value because the coroutine outlives the call that made it. With
// `times` at 3 the action follows the third wait; at 0 or below there is no wait at all.
Task RunAfter(Action action, Wait wait, int times) {
  for (int i = 0; i < times; ++i) co_await wait;
  action();
}

TaskHandle InvokeAfter(Action action, Wait wait, int times = 1) {
  return action ? StartTask(RunAfter(std::move(action), wait, times)) : TaskHandle();
}

Task Repeat(Callback<bool()> function, float delay, int count) {
  // The wait comes before the call, so a count of 3 calls after one, two and three delays. With a
  // count of 0 or less only a false answer from `function` ends the loop.
  for (int calls = 0; count <= 0 || calls < count; ++calls) {
    co_await WaitSecond::Get(delay);
    if (!function()) break;
  }
}

// Returns a reference into the component, so the same lookup serves the getters and the setters. A
// renderer wins over a graphic, and `target` matters only for a renderer.
Color& ColorOf(const Node& node, std::string_view target) {
  Renderer* renderer = node.Get<Renderer>();
  if (!renderer) return Ref<Graphic>(node.Get<Graphic>())->color;
  const bool isMain = target.empty() || target == Material::kMainColor;
  return isMain ? renderer->material.color : renderer->material.colors[std::string(target)];
}

}  // namespace

TaskHandle StartTask(Task task) { return GameManager::Instance().StartTask(std::move(task)); }
void StopTask(TaskHandle handle) { handle.Stop(); }
// The caller's handle is emptied before the task is stopped, so code that runs during the stop
// already finds it empty.
void StopTaskAndReset(TaskHandle& handle) { std::exchange(handle, {}).Stop(); }

TaskHandle Invoke(Action action, InvokeDelayType type) {
  switch (type) {
    case InvokeDelayType::NextFrame: return InvokeAfter(std::move(action), NextFrame());
    case InvokeDelayType::EndOfFrame: return InvokeAfter(std::move(action), EndOfFrame());
    case InvokeDelayType::FixedStep: return InvokeAfter(std::move(action), FixedStep());
  }
  // Reached only by a value outside the enumeration. The literal 0 is an int and so selects the
  // overload that counts frames, here with none to wait for.
  return Invoke(std::move(action), 0);
}

TaskHandle Invoke(Action action, int skipFrame) {
  return InvokeAfter(std::move(action), NextFrame(), skipFrame);
}
TaskHandle InvokeDelay(Action action, float delay) {
  return InvokeAfter(std::move(action), WaitSecond::Get(delay));
}

TaskHandle InvokeDelayRepeat(Callback<bool()> function, float delay, int count) {
  return function ? StartTask(Repeat(std::move(function), delay, count)) : TaskHandle();
}

void SetColor(Node& node, Color color, std::string_view target) { ColorOf(node, target) = color; }
Color GetColor(const Node& node, std::string_view target) { return ColorOf(node, target); }
void SetAlpha(Node& node, float alpha) { ColorOf(node, {}).a = alpha; }
void SetAlpha(Graphic& graphic, float alpha) { graphic.color.a = alpha; }
float GetAlpha(const Node& node) { return GetColor(node).a; }

void SetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

void SetActive(std::span<const Ref<Node>> nodes, bool active) {
  for (const Ref<Node>& node : nodes) node->SetActive(active);
}

void SetLayer(Node* node, int layer, bool child) {
  if (!node) return;
  node->layer = layer;
  if (!child) return;
  for (const auto& descendant : node->Children()) {
    // An inactive child is passed over with its whole branch, even where nodes below it are active
    // themselves. The node given by the caller is set either way.
    if (descendant->IsActiveSelf()) SetLayer(descendant.get(), layer, true);
  }
}

void DestroyClearTag() {
  // The nodes are gathered first and destroyed afterwards, so that the tree does not change while
  // it is being walked.
  std::vector<Ref<Node>> tagged;
  for (const auto& root : Scenes().Roots()) {
    root->ForEachInTree([&](Node& node) {
      if (node.tag == "ClearObject") tagged.emplace_back(node);
    });
  }
  for (const Ref<Node>& node : tagged) {
    // Destroying a tagged node can take tagged nodes below it along, so each one is checked again
    // before its turn.
    if (node) node->DestroyNow();
  }
  console::Info("<color=cyan>Destroy ClearObject {}</color>", tagged.size());
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 /*pivot*/, Vec3 angles) {
  const auto turn = [](float& from, float& toward, float degrees) {
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    // The pair is computed in full before either target is written, so both results use the old
    // values. A turn of 90 degrees takes (1, 0) to about (0, 1).
    std::tie(from, toward) = std::pair(from * cosine - toward * sine, from * sine + toward * cosine);
  };
  Vec3 result(point.x, 0, 0);
  turn(result.x, result.y, angles.z);
  turn(result.y, result.z, angles.x);
  turn(result.z, result.x, angles.y);
  return result;
}

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1) { return (1 - t) * p0 + t * p1; }

// Blends the two blends. For t = 0.5 and the values 0, 1, 0 the inner results are 0.5 and 0.5, so
// the curve reaches 0.5 and not p1 itself.
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

void DeleteFile(const std::filesystem::path& path) {
  std::error_code error;
  // A file that does not exist is no error to this overload, so only a real failure is logged.
  std::filesystem::remove(path, error);
  if (error) console::Warning("cannot delete {}: {}", path.string(), error.message());
}

// Polls once a frame and then calls exactly one of the two callbacks. An empty error text is what
// marks success.
Task DownloadString(std::string url, Callback<void(const std::string&)> done,
                    Callback<void(const std::string&)> error) {
  const Fetch fetch(std::move(url));
  while (!fetch.IsDone()) co_await NextFrame();
  if (fetch.Error().empty()) {
    done(std::string(fetch.Text()));
  } else {
    error(fetch.Error());
  }
}

}  // namespace MelvoUtility::CommonUtility
