#include "engine/skeleton/skeleton_graphic.h"
#include "scenes/loading_scene.h"
#include "screens/common/kit.h"
#include "screens/common/scene_frame.h"
#include "screens/common/system/system_templates.h"

namespace Melvo {

using namespace kit;

void BuildLoadingScene(Node& root) {
  SceneFrame(root);
  root.AddChild("Loading").Add<LoadingScene>();

  Node& canvas = MakeCanvas(root.AddChild("Canvas"), kScreenOrder);
  Wall(canvas);
  Node& strings = Group(canvas, "Strings", {.at = {0, 80}, .size = {0, 0}});
  strings.transform.scale = {1.6f, 1.6f, 1};
  strings.Add<SkeletonGraphic>(LoadSkeleton("skeletons/waiting"), "idle");
  // From the left, so that the word stands still while its dots grow.
  Label(canvas, {.at = {56, -72}, .size = {240, 0}, .style = kBody.In(kCream), .align = Alignment::Left})
      .GetNode()
      .Add<LoadingTextCtrl>();
}

}  // namespace Melvo
