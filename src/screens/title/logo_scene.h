#pragma once

#include "scenes/scene_base.h"

namespace engine {
class Text;
}

namespace Melvo {

// The first thing that the player sees: the version, and the advice to wear headphones.
class LogoScene : public SceneBase {
 public:
  static constexpr SceneInfoAttribute kInfo{SceneType::Logo, "Logo"};

  float logoWaitTime = 1;  // between the two fades
  Link<Text> _VersionTxt;
  Link<Text> _descTxt;

  LogoScene() : SceneBase(kInfo) {}

 private:
  void Start() override;
  Task ShowLogo();
};

// As the first scene, it also brings all that lasts for the whole run.
void BuildLogoScene(Node& root);

}  // namespace Melvo
