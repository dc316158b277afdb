#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "app/prelude.h"

namespace engine {
class Graphic;
}

namespace MelvoUtility {

enum class InvokeDelayType { NextFrame = 0, EndOfFrame = 1, FixedStep = 2 };

namespace CommonUtility {

// Tasks on the GameManager: they survive scene loads.
TaskHandle StartTask(Task task);
void StopTask(TaskHandle handle);
void StopTaskAndReset(TaskHandle& handle);

// Delayed calls on the GameManager. Given no action they start nothing.
TaskHandle Invoke(Action action, InvokeDelayType type);
TaskHandle Invoke(Action action, int skipFrame);
TaskHandle InvokeDelay(Action action, float delay);
// Until `function` answers false or, with a count above 0, has been called that often.
TaskHandle InvokeDelayRepeat(Callback<bool()> function, float delay, int count);

// The colour of a node's renderer or, without one, of its UI graphic. `target` names a material's colour.
void SetColor(Node& node, Color color, std::string_view target = {});
Color GetColor(const Node& node, std::string_view target = {});
void SetAlpha(Node& node, float alpha);
void SetAlpha(Graphic& graphic, float alpha);
float GetAlpha(const Node& node);

// These two accept null.
void SetActive(Node* node, bool active);
void SetLayer(Node* node, int layer, bool child);
void SetActive(std::span<const Ref<Node>> nodes, bool active);
void DestroyClearTag();

// Unlike std::clamp it takes a `min` above `max`, and then answers `min`.
template <class Number>
constexpr Number MinMax(Number value, Number min, Number max) {
  return std::max(min, std::min(max, value));
}

// (point.x, 0, 0) turned about z, then x, then y, in degrees.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1);
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);

void DeleteFile(const std::filesystem::path& path);
Task DownloadString(std::string url, Callback<void(const std::string&)> done,
                    Callback<void(const std::string&)> error);

}  // namespace CommonUtility
}  // namespace MelvoUtility
