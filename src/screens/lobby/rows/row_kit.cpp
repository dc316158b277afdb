/*
 * Builds what the song lists put on top of a plain card: a scrolling list with its row pattern,
 * and the like and advertisement buttons.
 */
#include "screens/lobby/rows/row_kit.h"

namespace Melvo::kit {

void SetUpSongList(TableViewBase& list, void (*buildRow)(Node&)) {
  list._spacingHeight = 0;
  list._padding.top = 8;
  list._padding.bottom = kRowGap;
  list._cellBase = list.CachedScrollRect().content->AddChild("Row", [buildRow](Node& row) {
    // Set before buildRow runs, which may therefore replace this size; the height of 0 leaves it
    // to set one.
    row.transform.size = {kContentWidth, 0};
    buildRow(row);
  });
  list._cellBase->SetActive(false);
}

void AddLikeButton(SongCard& card, Node& parent, Binding click, Vec2 at) {
  constexpr Vec2 kHeartSize{56, 56};
  Node& button = Group(parent, "Like", {.at = at, .size = Vec2(kTouchSize), .anchor = kRight});
  MakePressable(button, std::move(click));
  Picture(button, "common/heart_empty", {.size = kHeartSize});
  // The full heart covers the empty one, so showing or hiding this one node is enough to switch
  // the like.
  card._bookMarkOn = Picture(button, "common/heart", {.size = kHeartSize, .hidden = true}).GetNode();
}

Node& AddAdvertisementButton(Node& parent, Binding click) {
  const ButtonParts button = PushButton(parent, {.at = kPlayButtonAt,
                                                 .anchor = kRight,
                                                 .face = Face::Teal,
                                                 .icon = "common/icon_video",
                                                 .click = std::move(click)});
  button.node->SetActive(false);
  return *button.node;
}

}  // namespace Melvo::kit
