/*
 * Builds the bottom menu from a table with one entry per page. Every button carries two complete
 * faces, and BottomMenu shows one of them by comparing the stored type with the selection.
 */
#include "screens/common/kit.h"
#include "screens/lobby/menu/bottom_menu.h"

namespace Melvo {
namespace {

using namespace kit;

struct Entry {
  BottomMenuType type;
  const char* icon;
  // Serves as both the label's text key and the name of the button's node.
  const char* key;
};

constexpr Entry kEntries[] = {
    {BottomMenuType::BM_Home, "common/icon_home", "LOBBY_MENU_HOME"},
    {BottomMenuType::BM_Music, "common/icon_music", "LOBBY_MENU_MUSIC"},
    {BottomMenuType::BM_Shop, "common/icon_shop", "LOBBY_MENU_SHOP"},
    {BottomMenuType::BM_Option, "common/icon_gear", "LOBBY_MENU_OPTION"},
};

Node& BuildFace(Node& button, const Entry& entry, bool chosen) {
  // The chosen face starts hidden, so no button is lit until BottomMenu::Init selects one.
  Node& face = Group(button, chosen ? "On" : "Off", {.hidden = chosen});
  if (chosen) Plate(face, {.at = {0, 18}, .size = {112, 60}, .color = kAmber, .radius = 30});
  Picture(face, entry.icon, {.at = {0, 18}, .size = {48, 48}, .color = chosen ? kEspresso : kQuietCream});
  Label(face, {.at = {0, -32},
               .size = {kFill, 0},
               .key = entry.key,
               .style = kCaption.In(chosen ? kAmber : kQuietCream)});
  return face;
}

}  // namespace

BottomMenu& BuildBottomMenu(Node& bar) {
  auto& menu = bar.Add<BottomMenu>();
  Picture(bar, {}, {.size = kFillParent, .color = Color::Hex(0x1B100C)});
  Picture(bar, {}, {.at = {0, -1}, .size = {kFill, 2}, .anchor = kTop, .color = Color::Hex(0x6B432F)});

  const float width = kContentWidth / std::size(kEntries);
  // Positions are centers measured from the middle of the bar. With four entries and a content
  // width of 720, each button is 180 wide and the centers fall at -270, -90, 90 and 270. A new
  // table entry narrows them all.
  for (float x = (width - kContentWidth) / 2; const Entry& entry : kEntries) {
    Node& button = Group(bar, entry.key, {.at = {x, 0}, .size = {width, kFill}});
    MakePressable(button, Bind(menu, "OnClickMenu", entry.type));
    menu._bottonIconInfo.push_back(
        {entry.type, BuildFace(button, entry, true), BuildFace(button, entry, false)});
    x += width;
  }
  return menu;
}

}  // namespace Melvo
