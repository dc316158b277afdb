#include "boot/templates.h"

#include "scenes/loading_scene.h"
#include "screens/common/kit.h"
#include "screens/common/scene_frame.h"
#include "screens/common/system/system_templates.h"
#include "screens/title/logo_scene.h"
#include "screens/title/title_scene.h"

namespace Melvo {
namespace {

// Where the title leads until there is a lobby.
class BareLobby : public SceneBase {
 public:
  static constexpr SceneInfoAttribute kInfo{SceneType::Lobby, "Lobby"};

  BareLobby() : SceneBase(kInfo) {}

 private:
  void Start() override {
    SceneBase::Start();
    FadeInOut::Instance()->FadeIn();
  }
};

void BuildBareLobby(Node& root) {
  kit::SceneFrame(root);
  root.AddChild("Lobby").Add<BareLobby>();
  kit::Wall(kit::MakeCanvas(root.AddChild("Canvas"), kit::kScreenOrder));
}

}  // namespace

void RegisterTemplates() {
  DeclareScene(LogoScene::kInfo, BuildLogoScene);
  DeclareScene(TitleScene::kInfo, BuildTitleScene);
  DeclareScene(LoadingScene::kInfo, BuildLoadingScene);
  DeclareScene(BareLobby::kInfo, BuildBareLobby);
}

}  // namespace Melvo
