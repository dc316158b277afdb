#pragma once

#include <optional>

#include "app/singleton.h"
#include "engine/graphics/camera.h"

namespace Melvo {

enum class UICameraType { DefaultCamera = 0, PopUpCamera = 1 };

// Owns the two UI cameras across scenes, and fits the default one to the screen's shape.
class CameraManager : public PersistentSingleton<CameraManager> {
 public:
  Link<Camera> _defaultCamera;
  Ref<Camera> _popUpCamera;
  // Moves the canvases that follow it onto the popup camera, or back.
  Event<bool> EnablePopUpCameraCallback;

  Camera* GetCamera(UICameraType type) const;
  Camera* DefaultUICamera() const { return _defaultCamera; }
  Camera* PopUpUICamera() const { return _popUpCamera; }

  // A screen narrower than the design shows more height, so that the whole design width stays in view.
  void RefreshCameraSize();

  static std::optional<std::string_view> GetCameraLayerName(int layer);
  // The engine's number for that layer; 0 when it has no name.
  static int GetCameraLayerIndex(int layer);

 private:
  void Start() override;
};

// Puts the canvas on its node on one of the manager's cameras.
class CanvasCamera : public CommonBehaviour {
 public:
  bool _isChangeCamera = false;  // whether it follows EnablePopUpCameraCallback
  UICameraType _cameraType = UICameraType::DefaultCamera;

  void EnablePopUpCamera(bool enable);

 private:
  void Awake() override;
};

// Marks the object that would hold bars around the picture. The host keeps the proportions by itself.
class LetterBox : public PersistentSingleton<LetterBox> {};

}  // namespace Melvo
