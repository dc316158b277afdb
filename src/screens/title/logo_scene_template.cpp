#include "screens/common/motion_kit.h"
#include "screens/common/scene_frame.h"
#include "screens/common/system/system_templates.h"
#include "screens/title/logo_scene.h"

namespace Melvo {

using namespace kit;

void BuildLogoScene(Node& root) {
  AddLastingObjects(root);
  SceneFrame(root).loader->_loadsceneType = SceneType::Title;
  auto& scene = root.AddChild("Logo").Add<LogoScene>();

  Node& canvas = MakeCanvas(root.AddChild("Canvas"), kScreenOrder);
  Wall(canvas);
  Figure(canvas, "headphones", {0, 120}, "idle");
  scene._descTxt = Label(canvas, {.at = {0, -168}, .size = {kContentWidth, 128}, .style = kBody.In(kCream)});
  scene._VersionTxt = Label(canvas, {.at = {0, 56}, .anchor = kBottom, .style = kCaption.In(kQuietCream)});
}

}  // namespace Melvo
