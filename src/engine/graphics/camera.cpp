/*
 * Keeps the enabled cameras in one shared list, which they join and leave in OnEnable and
 * OnDisable, and picks the main one from it.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct EnabledCameras {
  std::vector<Camera*> all;
};

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = Service<EnabledCameras>().all;
  // The minimum of an empty list is undefined, hence the test. Among equal depths the camera
  // enabled first wins.
  return cameras.empty() ? nullptr : std::ranges::min(cameras, {}, &Camera::depth);
}

View Camera::MainView() {
  const Camera* camera = Main();
  return camera ? camera->GetView() : View::Default();
}

View Camera::GetView() const { return {Vec2(GetNode().WorldPosition()), orthographicSize}; }

void Camera::OnEnable() { Service<EnabledCameras>().all.push_back(this); }

void Camera::OnDisable() { std::erase(Service<EnabledCameras>().all, this); }

}  // namespace engine
