#include "scenes/loading_scene.h"
#include "screens/common/motion_kit.h"
#include "screens/common/scene_frame.h"
#include "screens/common/system/system_templates.h"

namespace Melvo {

using namespace kit;

void BuildLoadingScene(Node& root) {
  SceneFrame(root);
  root.AddChild("Loading").Add<LoadingScene>();

  Node& canvas = MakeCanvas(root.AddChild("Canvas"), kScreenOrder);
  Wall(canvas);
  Figure(canvas, "waiting", {0, 80}, "idle").GetNode().transform.scale = {1.6f, 1.6f, 1};
  // From the left, so that the word stands still while its dots grow.
  Label(canvas, {.at = {56, -72}, .size = {240, 0}, .style = kBody.In(kCream), .align = Alignment::Left})
      .GetNode()
      .Add<LoadingTextCtrl>();
}

}  // namespace Melvo
