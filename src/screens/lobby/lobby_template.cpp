/*
 * Assembles the lobby's node tree and wires it to LobbyScene. Backdrop, screen and popups each get
 * a canvas with its own order; the pages fill the screen between two edge bars. The builders store
 * references in the scene and the page controller, which use them once the scene starts, so the
 * links must be set here. Clicks are bound by handler name to the component that handles them.
 */
#include "engine/ui/draw_layer.h"
#include "screens/common/counters/counters_template.h"
#include "screens/common/motion_kit.h"
#include "screens/common/scene_frame.h"
#include "screens/developer/user_power_ui.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/lobby/pages/home_menu_item.h"
#include "screens/lobby/pages/music_menu_item.h"
#include "screens/lobby/pages/still_pages.h"
#include "screens/lobby/popups/level_info_pop.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr float kTopBarHeight = 112;
constexpr float kBottomMenuHeight = 128;
// Behind the deepest layer of the song lists.
constexpr int kWallOrder = kScreenOrder - 10;

// A bar along the screen's top or bottom edge, which slides in from beyond it.
Node& EdgeBar(Node& screen, LobbyScene& scene, std::string name, Vec2 edge, float height) {
  // The bar's position is that of its center, so half its height moves it inward from the edge.
  // The top bar of 112 rests at -56 and slides in from 112 higher; the bottom one of 128 rests at
  // 64 and comes from 128 lower.
  const float outwards = edge == kTop ? 1 : -1;
  Node& bar = Group(screen, std::move(name),
                    {.at = {0, -outwards * height / 2}, .size = {kFill, height}, .anchor = edge});
  // Registering the motion here lets StartLobbyScene play it after the fade and count its
  // duration.
  scene._appearDisappearObject.emplace_back(SlidesIn(bar, {0, outwards * height}, 0.2f));
  return bar;
}

// No picture in a bar covers a text, so all its texts can share one draw call.
void DrawTextsLast(Node& bar) {
  bar.ForEachInTree([](Node& node) {
    if (node.Get<Text>()) node.Add<DrawLayer>().offset = 1;
  });
}

void BuildTopBar(Node& bar, LobbyScene& scene, Binding openLevelInfo) {
  MyLevel& level = LevelCounter(bar, {.at = {104, 0}, .width = 144, .anchor = kLeft});
  MakePressable(level.GetNode(), std::move(openLevelInfo));
  ApCounter(bar, {.at = {244, 0}, .width = 104, .anchor = kLeft});
  GoldCounter(bar, {.at = {392, 0}, .width = 160, .anchor = kLeft});
  RubyCounter(bar, {.at = {548, 0}, .width = 120, .anchor = kLeft});
  PushButton(bar, {.at = {-kMargin - 32, 0},
                   .size = {64, 64},
                   .anchor = kRight,
                   .face = Face::Wood,
                   .icon = "common/icon_gear",
                   .click = Bind(scene, "OnClickOption")});
}

LobbyMenuController& BuildPages(Node& screen, LobbyScene& scene) {
  Node& pages = screen.AddChild("Pages");
  // Leaves 112 free at the top and 128 at the bottom, the heights of the two bars.
  pages.transform.Stretch(0, kTopBarHeight, 0, kBottomMenuHeight);
  auto& controller = pages.Add<LobbyMenuController>();
  controller._menuInfos = {
      {LobbyMenuType::Home, BuildHomePage(Group(pages, "Home"))},
      {LobbyMenuType::Music, BuildMusicPage(Group(pages, "Music"))},
      {LobbyMenuType::Shop, BuildShopPage(Group(pages, "Shop"))},
      {LobbyMenuType::Option, BuildOptionPage(Group(pages, "Option"), Bind(scene, "OnClickOption"))},
  };
  // The controller moves and hides a page through this link without checking it, so every page
  // needs it before Init runs.
  for (const auto& page : controller._menuInfos) page.Item->_menuItemGroup = page.Item->GetNode();
  return controller;
}

}  // namespace

void BuildLobby(Node& root) {
  SceneFrame(root);
  auto& scene = root.Add<LobbyScene>();
  Wall(MakeCanvas(root.AddChild("Backdrop"), kWallOrder));
  AddDeveloperPanel(root);

  Node& screen = MakeCanvas(root.AddChild("Screen"), kScreenOrder);
  scene._lobbyMenuController = BuildPages(screen, scene);
  scene._bottomMenuUi = BuildBottomMenu(EdgeBar(screen, scene, "BottomMenu", kBottom, kBottomMenuHeight));

  Node& popups = MakeCanvas(root.AddChild("Popups"), kPopupOrder);
  // Built before the top bar, whose level counter binds its click to this popup.
  LevelInfoPop& levelInfo = BuildLevelInfo(Group(popups, "LevelInfo", {.hidden = true}));
  scene._startMusicPop = BuildStartMusic(Group(popups, "StartMusic", {.hidden = true}));
  BuildTopBar(EdgeBar(screen, scene, "TopBar", kTop, kTopBarHeight), scene, Bind(levelInfo, "OpenPop"));
  // Runs last because it only reaches texts that already exist in the bars.
  for (const auto& bar : scene._appearDisappearObject) DrawTextsLast(bar->GetNode());
}

}  // namespace Melvo
