/*
 * Builds the song page: three list groups that fill the same area, and a bar of tabs above them.
 * Groups and lit tab faces start hidden, and MusicMenuItem::SelectTab later reveals one of each.
 * The page component is created first because the tabs and lists are linked into it.
 */
#include "screens/common/motion_kit.h"
#include "screens/lobby/lists/like_list.h"
#include "screens/lobby/lists/special_list.h"
#include "screens/lobby/lists/stage_list.h"
#include "screens/lobby/pages/music_menu_item.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr float kTabWidth = kContentWidth / 3;
// The tab bar takes up kTouchSize from the page's top, which leaves a gap of 8 above the lists.
constexpr float kListTopMargin = kTouchSize + 8;

Node& BuildTab(Node& tabs, MusicMenuItem& music, TabMenuType type, const std::string& key) {
  // Special is the middle tab, so offsets count from it: Stage lands one tab width to the left,
  // Special at 0 and Like one width to the right.
  const float x = (static_cast<int>(type) - static_cast<int>(TabMenuType::Special)) * kTabWidth;
  Node& tab = Group(tabs, key, {.at = {x, 0}, .size = {kTabWidth, kFill}});
  MakePressable(tab, Bind(music, "OnClickTab", type));

  Node& on = Group(tab, "On", {.hidden = true});
  Plate(on, {.size = kFillParent - 16.0f, .radius = 36});
  Label(on, {.key = key});
  music._tabOnGroups.emplace_back(on);
  // The unlit face is just a label, so its own node is what gets switched. It starts visible,
  // unlike the lit face.
  music._tabOffGroups.emplace_back(Label(tab, {.key = key, .style = kBody.In(kQuietCream)}).GetNode());
  return tab;
}

Node& BuildNotice(Node& tab) {
  Node& coin =
      Picture(tab, "common/coin", {.at = {-24, -16}, .size = {40, 40}, .anchor = kTopRight}).GetNode();
  Pulse(coin, 0.9f, 1.15f, 0.5f);
  return coin;
}

Node& ListGroup(Node& page, std::string name) {
  Node& group = Group(page, std::move(name), {.hidden = true});
  group.transform.Stretch(0, kListTopMargin, 0, 0);
  return group;
}

}  // namespace

MusicMenuItem& BuildMusicPage(Node& page) {
  auto& music = page.Add<MusicMenuItem>();
  music._stageGroup = ListGroup(page, "Stage");
  music._specialGroup = ListGroup(page, "Special");
  music._likeGroup = ListGroup(page, "Like");
  music._stageScrollController = BuildStageList(*music._stageGroup);
  music._specialScrollController = BuildSpecialList(*music._specialGroup);
  music._likeScrollController = BuildLikeList(*music._likeGroup);

  Node& tabs = Plate(page, {.at = {0, -kTouchSize / 2},
                            .size = {kContentWidth, kTouchSize},
                            .anchor = kTop,
                            .color = kShade.WithAlpha(0.6f),
                            .radius = kTouchSize / 2})
                   .GetNode();
  // The build order matters: each call appends to the face vectors, which SelectTab reads by
  // position as Stage, Special, Like.
  BuildTab(tabs, music, TabMenuType::Stage, "LOBBY_TAB_STAGE");
  // The coin hangs from the Special tab itself, not from one of its faces, so it stays visible
  // whichever tab is selected.
  music._notyIconGroup = BuildNotice(BuildTab(tabs, music, TabMenuType::Special, "LOBBY_TAB_SPECIAL"));
  BuildTab(tabs, music, TabMenuType::Like, "LOBBY_TAB_LIKE");
  return music;
}

}  // namespace Melvo
