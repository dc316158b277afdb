#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "scenes/pop_up.h"
#include "scenes/scene_info.h"

namespace Melvo {

// The pause menu. The game's clock stands still while it is open, so all its motion is in real time.
class IngameMenu : public PopUp {
 public:
  enum class IngameMenuType { None = 0, Continue = 1, Replay = 2, Home = 3, Option = 4 };

  // A button that asks before it acts.
  struct Choice {
    Link<Image> button;
    SpritePtr selectedSprite;
    SpritePtr plainSprite;
    Link<Node> selectUI;  // the question, with its two answers
    Vec3 shownPosition{0};
    Tween slide;
  };

  Choice _replay;
  Choice _home;
  Link<Node> _buttonBG;
  float _buttonBGTargetTime = 0.3f;
  EaseType _buttonBGTweenType = EaseType::easeInQuad;
  // The items slide in one after another, once the background has opened.
  std::vector<Ref<Node>> _actionGroup;
  float _menuActionTime = 0.07f;
  float _startoffSetY = -100;
  float _selectMenuDurationTime = 0.2f;
  float _selectoffSetX = -600;
  EaseType tweenType = EaseType::linear;

  bool IsOpen() const { return _isOpen; }
  void MenuOpen();
  // Play goes on at once.
  void MenuClose();
  void ActiveTrue() { MenuOpen(); }
  void ActiveFalse() { MenuClose(); }
  void ClosePopUp(bool) override { MenuClose(); }

  void ClickContinueBtn() { SelectMenuBtn(IngameMenuType::Continue); }
  void ClickReplayBtn() { SelectMenuBtn(IngameMenuType::Replay); }
  void ClickHomeBtn() { SelectMenuBtn(IngameMenuType::Home); }
  void ClickOptionBtn() { SelectMenuBtn(IngameMenuType::Option); }
  void ClickReplayOk() { LeaveFor(SceneType::Ingame); }
  void ClickHomeOk() { LeaveFor(SceneType::Lobby); }
  void ClickReplayCancel() { Cancel(_replay); }
  void ClickHomeCancel() { Cancel(_home); }

  void ListHandlers(Handlers& handlers) override;

 private:
  void Awake() override;

  void SlideItemsIn();
  void HideContents();
  void SelectMenuBtn(IngameMenuType type);
  void ActiveSelectUI(Choice& choice, bool isIn);
  void Cancel(Choice& choice);
  void LeaveFor(SceneType scene);

  IngameMenuType _selectMenu = IngameMenuType::None;
  bool _isOpen = false;
  std::vector<Vec3> _itemPositions;
  std::vector<Tween> _opening;
};

// `root` fills the screen, and is hidden until the menu opens.
void BuildIngameMenu(Node& root);

}  // namespace Melvo
