/*
 * Builds in code the objects that stand outside the separate screens, with each Build function
 * filling a node made for it. The common UI system is the meeting point: it sits beside its drag
 * threshold and above the frame-rate overlay, and takes links to the loading block and the message
 * box, which are siblings of its node and not children.
 */
#include "app/game_manager.h"
#include "engine/graphics/camera.h"
#include "scenes/camera_manager.h"
#include "scenes/fps_display.h"
#include "screens/common/kit.h"
#include "screens/common/system/system_templates.h"
#include "ui/dialogs/common_ui_system.h"
#include "ui/widgets/drag_threshold.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr int kOverlayOrder = kSystemOrder + 300;

// Both cameras hang below the manager's node and share one background colour; they differ only in
// name and depth.
void BuildCameras(Node& root) {
  const auto addCamera = [&](const char* name, float depth) -> Camera& {
    auto& camera = root.AddChild(name).Add<Camera>();
    camera.depth = depth;
    camera.backgroundColor = kEspresso;
    return camera;
  };
  auto& cameras = root.Add<CameraManager>();
  cameras._defaultCamera = addCamera("DefaultCamera", 0);
  cameras._popUpCamera = addCamera("PopUpCamera", 1);
}

void BuildFrameRateOverlay(Node& root) {
  MakeCanvas(root, kOverlayOrder);
  Text& line = Label(root, {.at = {0, 24}, .anchor = kBottom, .style = kCaption.In(kCream)});
  line.outline = {kEspresso};
  line.GetNode().Add<FPSDisplay>();
}

}  // namespace

// They wake in this order: the GameManager starts the services, and every canvas needs the cameras.
void AddLastingObjects(Node& sceneRoot) {
  sceneRoot.AddChild("GameManager").Add<GameManager>();
  sceneRoot.AddChild("Cameras", BuildCameras);
  sceneRoot.AddChild("LetterBox").Add<LetterBox>();

  Node& system = sceneRoot.AddChild("CommonUISystem");
  system.Add<DragThreshold>();
  system.AddChild("FrameRate", BuildFrameRateOverlay);
  auto& ui = system.Add<CommonUISystem>();
  // Get finds the component that the Build function put on the new node, so BuildLoadingBlock must
  // add a LoadingBlockUI there, and BuildMessageBox a MessageBox.
  ui.block = sceneRoot.AddChild("LoadingBlock", BuildLoadingBlock).Get<LoadingBlockUI>();
  ui.messageBox = sceneRoot.AddChild("MessageBox", BuildMessageBox).Get<MessageBox>();
  sceneRoot.AddChild("Toast", BuildToast);
}

}  // namespace Melvo
