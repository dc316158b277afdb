/*
 * Builds the node tree of the play scene and ties its parts together. Canvases are laid out by
 * layer and order, each screen is filled by its own build function, and pointers to the results
 * are gathered in one PlayScreens value and in the scene's links. The field comes last, because
 * BuildPlayField takes that value and returns the game mode which the scene then drives.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "play/field/field_template.h"
#include "play/run/zirize_game_mode.h"
#include "screens/common/counters/my_goods.h"
#include "screens/common/motion_kit.h"
#include "screens/common/scene_frame.h"
#include "screens/ingame/hud/note_score_ui.h"
#include "screens/ingame/hud/play_score_ui.h"
#include "screens/ingame/ingame_bg_ui.h"
#include "screens/ingame/ingame_scene.h"
#include "screens/ingame/panels/ingame_continue_ui.h"
#include "screens/ingame/panels/ingame_menu.h"
#include "screens/ingame/panels/ingame_music_info.h"
#include "screens/ingame/panels/pause_panel.h"
#include "screens/ingame/result/ingame_result_ui.h"

namespace Melvo {
namespace {

using namespace kit;

// Behind the tiles, and under the ready count and the flying rewards.
constexpr int kHudOrder = Mode::Zirize::kUnderTilesOrder - 1;

Node& Layer(Node& root, std::string name, int sortingLayer, int order) {
  Node& node = MakeCanvas(root.AddChild(std::move(name)), order);
  node.Get<Canvas>()->sortingLayer = sortingLayer;
  return node;
}

// A part of the scene that fills the screen, by the component that runs it.
template <class T>
T& Screen(Node& canvas, std::string name, void (*build)(Node&), const GroupOptions& options = {}) {
  // The build function has to add a T to this node, since the result of Get is dereferenced
  // without a check.
  Node& node = Group(canvas, std::move(name), options);
  build(node);
  return *node.Get<T>();
}

Node& BuildPauseButton(IngameMenu& menu, Node& strip) {
  constexpr float kFaceSize = 72;
  // Half the face's width, 36, is added to the margin so that the visible plaque lines up with the
  // margin, whatever the touch size is.
  Node& button =
      Group(strip, "Pause",
            {.at = {kMargin + kFaceSize / 2, kHudStripY}, .size = Vec2(kTouchSize), .anchor = kTopLeft});
  Picture(button, "ingame/plaque", {.size = Vec2(kFaceSize)});
  Picture(button, "common/icon_pause", {.size = {44, 44}, .color = kCream});
  MakePressable(button, Bind(menu, "MenuOpen"));
  return button;
}

void BuildAutoPlayToggle(IngameScene& scene, Node& strip) {
  Image& face =
      Picture(strip, "ingame/plaque", {.at = {-76, -180}, .size = Vec2(kTouchSize), .anchor = kTopRight});
  // The plaque is the surface that takes the touch for the toggle, so it has to be a raycast
  // target.
  face.raycastTarget = true;
  auto& toggle = face.GetNode().Add<Toggle>();
  // Both marks use the same icon and differ only in colour: amber for on, the locked colour for
  // off.
  toggle.onMark = Picture(face.GetNode(), "common/icon_play", {.color = kAmber}).GetNode();
  toggle.offMark = Picture(face.GetNode(), "common/icon_play", {.color = kLocked}).GetNode();
  toggle.onValueChanged.Add(Bind(scene, "OnClickAutoPlay"));
  scene._autoPlayToggle = toggle;
}

}  // namespace

void BuildIngameScene(Node& root) {
  // LoadAndShow calls SceneLoad without naming a scene when the song fails to load, so the
  // destination is set here.
  SceneFrame(root).loader->_loadsceneType = SceneType::Lobby;
  auto& scene = root.Add<IngameScene>();
  scene._myGoods = root.Add<MyGoods>();

  // Filled in step by step below; every member set here must be in place before BuildPlayField
  // receives it.
  Mode::Zirize::PlayScreens screens;
  screens.background =
      Screen<IngameBgUI>(Layer(root, "Background", kBackgroundLayer, 0), "Theme", BuildIngameBg);

  Node& hud = Layer(root, "Hud", kDefaultLayer, kHudOrder);
  // The points of a hold tile ride on it.
  screens.noteScore = Screen<NoteScoreUI>(
      Layer(root, "OverTiles", kDefaultLayer, Mode::Zirize::kOverTilesOrder), "HoldPoints", BuildNoteScore);
  screens.musicInfo = Screen<IngameMusicInfo>(hud, "StartPanel", BuildIngameMusicInfo);
  Node& strip = Group(hud, "TopStrip");
  // LoadAndShow calls AppearAction on this list after the fade. The score, the pause button and
  // the auto play toggle are all children of the strip, so they move as one.
  scene._appearDisappearMoveObject = {SlidesIn(strip, {0, 160}, 0.3f)};
  auto& playScore = Screen<PlayScoreUI>(strip, "PlayScore", BuildPlayScore);
  screens.playScore = playScore;
  // These two are looked up by name, so the names must match those that BuildPlayScore gives to
  // its nodes.
  screens.bonusIconEnd = playScore._bonusGroup->Find("coin_1");
  screens.bonusBoxEnd = playScore._bonusBoxGroup->Find("box");

  Node& popups = Layer(root, "Popups", kForwardLayer, kPopupOrder);
  screens.continueOffer = Screen<IngameContinueUI>(popups, "Continue", BuildIngameContinue, {.hidden = true});
  screens.result = Screen<IngameResultUI>(popups, "Result", BuildIngameResult, {.hidden = true});
  scene._menu = Screen<IngameMenu>(popups, "Menu", BuildIngameMenu, {.hidden = true});
  // The pause panel has no component to return, so it is a plain group that BuildPausePanel fills.
  screens.pausePanel = Group(popups, "PausePanel", {.hidden = true});
  BuildPausePanel(*screens.pausePanel, Bind(scene, "OnClickUnPause"));

  // The button binds to the menu, so the menu must exist by now. The node is kept because
  // ShieldFieldFrom needs it together with the game mode, which is only built further down.
  Node& pauseButton = BuildPauseButton(*scene._menu, strip);
  BuildAutoPlayToggle(scene, strip);
  scene._gameMode = Mode::Zirize::BuildPlayField(root, screens);
  Mode::Zirize::ShieldFieldFrom(pauseButton, *scene._gameMode);
}

}  // namespace Melvo
