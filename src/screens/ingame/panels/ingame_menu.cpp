/*
 * Opens and closes the pause menu, and pauses and resumes the game with it. MenuOpen unfolds the
 * background, whose end starts the items sliding in; SelectMenuBtn then shows at most one question
 * as selected, or closes the menu to continue. Confirming a question closes the menu before fading
 * to another scene. The resting positions are read once in Awake, and the slides are worked out
 * from them.
 */
#include "screens/ingame/panels/ingame_menu.h"

#include "app/common_utility.h"
#include "app/game_manager.h"
#include "engine/ui/image.h"
#include "scenes/scene_loader.h"

namespace Melvo {

// The positions must be read before any slide has moved the nodes, or a shifted place would be
// taken for the resting one.
void IngameMenu::Awake() {
  for (Choice* choice : {&_replay, &_home}) choice->shownPosition = choice->selectUI->LocalPosition();
  for (const Node* item : _actionGroup) _itemPositions.push_back(item->LocalPosition());
  HideContents();
}

// A game that is paused already is counting down to its resume, and would run on under the menu.
void IngameMenu::MenuOpen() {
  if (IsSceneInTransition() || GameManager::Instance().IsPause()) return;
  AddPopUpIInterface();
  _isOpen = true;
  GetNode().SetActive(true);
  _selectMenu = IngameMenuType::None;
  GameManager::Instance().Pause(false);
  // Closing the menu while a question is open hides the question but leaves its button with the
  // selected sprite, so the sprites are reset here.
  for (Choice* choice : {&_replay, &_home}) choice->button->sprite = choice->plainSprite;

  _buttonBG->transform.scale.y = 0;
  _opening.push_back(tween::Scale(*_buttonBG, Axis::Y, 1, _buttonBGTargetTime)
                         .Ease(_buttonBGTweenType)
                         .RealTime()
                         .OnComplete([this] { SlideItemsIn(); }));
}

void IngameMenu::SlideItemsIn() {
  for (std::size_t i = 0; i < _actionGroup.size(); ++i) {
    Node& item = *_actionGroup[i];
    item.SetLocalPosition(_itemPositions[i] + Vec3(0, _startoffSetY, 0));
    // Each item waits until the one before it has arrived: at 0.07 s per step the third starts
    // after 0.14 s and ends at 0.21 s. It is activated on its start, so it is not seen waiting at
    // the offset.
    _opening.push_back(tween::MoveLocal(item, _itemPositions[i], _menuActionTime)
                           .Delay(i * _menuActionTime)
                           .Ease(tweenType)
                           .RealTime()
                           .OnStart([&item] { item.SetActive(true); }));
  }
}

void IngameMenu::MenuClose() {
  RemovePopUpIInterface();
  _isOpen = false;
  HideContents();
  GetNode().SetActive(false);
  GameManager::Instance().UnPause();
}

void IngameMenu::HideContents() {
  // A background tween left running would slide the items in on a closed menu. The exchange
  // empties _opening first, so the loop works on a list of its own.
  for (const Tween& step : std::exchange(_opening, {})) step.Cancel();
  CommonUtility::SetActive(_actionGroup, false);
  for (Choice* choice : {&_replay, &_home}) {
    choice->slide.Clear();
    choice->selectUI->SetActive(false);
  }
}

void IngameMenu::SelectMenuBtn(IngameMenuType type) {
  if (type != IngameMenuType::Option && type == _selectMenu) return;
  _selectMenu = type;
  // Open questions are sent away before the new one is brought in; the other way round this loop
  // would dismiss the new one too.
  for (Choice* choice : {&_replay, &_home}) {
    if (choice->selectUI->IsActiveSelf()) ActiveSelectUI(*choice, false);
  }
  if (type == IngameMenuType::Replay) ActiveSelectUI(_replay, true);
  if (type == IngameMenuType::Home) ActiveSelectUI(_home, true);
  if (type == IngameMenuType::Continue) MenuClose();
}

void IngameMenu::ActiveSelectUI(Choice& choice, bool isIn) {
  choice.button->sprite = isIn ? choice.selectedSprite : choice.plainSprite;
  Node& panel = *choice.selectUI;
  const Vec3 hiddenPosition = choice.shownPosition + Vec3(_selectoffSetX, 0, 0);
  if (isIn) {
    panel.SetLocalPosition(hiddenPosition);
    panel.SetActive(true);
  }
  // An earlier slide out must be dropped, or its completion would hide a panel that has just been
  // called back.
  choice.slide.Clear();
  // On the way out the panel stays active until it has reached the hidden position, 600 to the
  // left by default.
  choice.slide =
      tween::MoveLocal(panel, isIn ? choice.shownPosition : hiddenPosition, _selectMenuDurationTime)
          .Ease(tweenType)
          .RealTime()
          .OnComplete([&panel, isIn] { panel.SetActive(isIn); });
}

void IngameMenu::Cancel(Choice& choice) {
  ActiveSelectUI(choice, false);
  // With the selection cleared, pressing the same button again is not taken for a repeat.
  _selectMenu = IngameMenuType::None;
}

void IngameMenu::LeaveFor(SceneType scene) {
  // The game is unpaused before the fade begins, so the pause does not carry over into leaving.
  MenuClose();
  FadeOutTo(scene);
}

void IngameMenu::ListHandlers(Handlers& handlers) {
  handlers.Add("MenuOpen", &IngameMenu::MenuOpen);
  handlers.Add("MenuClose", &IngameMenu::MenuClose);
  handlers.Add("ClickContinueBtn", &IngameMenu::ClickContinueBtn);
  handlers.Add("ClickReplayBtn", &IngameMenu::ClickReplayBtn);
  handlers.Add("ClickHomeBtn", &IngameMenu::ClickHomeBtn);
  handlers.Add("ClickOptionBtn", &IngameMenu::ClickOptionBtn);
  handlers.Add("ClickReplayOk", &IngameMenu::ClickReplayOk);
  handlers.Add("ClickHomeOk", &IngameMenu::ClickHomeOk);
  handlers.Add("ClickReplayCancel", &IngameMenu::ClickReplayCancel);
  handlers.Add("ClickHomeCancel", &IngameMenu::ClickHomeCancel);
}

}  // namespace Melvo
