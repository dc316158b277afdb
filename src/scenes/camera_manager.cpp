/*
 * Hands out the scene's cameras by type, fits the default one to the view, and maps camera layers
 * to engine layers. A CanvasCamera listens to the manager's callback and switches its canvas
 * between its own camera and the pop-up one.
 */
#include "scenes/camera_manager.h"

#include "engine/ui/canvas.h"

namespace Melvo {
namespace {

constexpr std::string_view CameraLayer[] = {"", "DefaultCameraLayer", "PopUpCameraLayer"};

}  // namespace

void CameraManager::Start() {
  // The default camera must be set by now; the pop-up camera may be absent.
  RefreshCameraSize();
  if (_popUpCamera) _popUpCamera->GetNode().SetActive(false);
}

Camera* CameraManager::GetCamera(UICameraType type) const {
  if (type == UICameraType::DefaultCamera) return _defaultCamera;
  return type == UICameraType::PopUpCamera ? _popUpCamera.Get() : nullptr;
}

void CameraManager::RefreshCameraSize() { _defaultCamera->orthographicSize = View::Default().halfHeight; }

std::optional<std::string_view> CameraManager::GetCameraLayerName(int layer) {
  if (layer < 0 || layer >= std::ssize(CameraLayer)) return std::nullopt;
  return CameraLayer[layer];
}

int CameraManager::GetCameraLayerIndex(int layer) {
  const std::string_view name = GetCameraLayerName(layer).value_or("");
  // Layer 0 has an empty name and 3 is out of range, so both give 0 without a lookup; 1 looks up
  // DefaultCameraLayer.
  return name.empty() ? 0 : LayerIndex(name);
}

void CanvasCamera::Awake() {
  // The canvas starts on its own camera type, and keeps it if _isChangeCamera is off, since it
  // then never subscribes.
  EnablePopUpCamera(false);
  CameraManager* cameras = CameraManager::Instance();
  if (cameras && _isChangeCamera)
    cameras->EnablePopUpCameraCallback.Add(this, &CanvasCamera::EnablePopUpCamera);
}

void CanvasCamera::EnablePopUpCamera(bool enable) {
  auto* canvas = GetNode().Get<Canvas>();
  const CameraManager* cameras = CameraManager::Instance();
  if (canvas && cameras)
    canvas->camera = cameras->GetCamera(enable ? UICameraType::PopUpCamera : _cameraType);
}

}  // namespace Melvo
