#pragma once

#include "screens/common/songs/card_kit.h"
#include "ui/table/table_view_base.h"

// What the three song lists add to a song's card.
namespace Melvo::kit {

// Fills `parent` with a scrolling list whose rows `buildRow` makes.
void SetUpSongList(TableViewBase& list, void (*buildRow)(Node&));
template <class List>
List& SongList(Node& parent, void (*buildRow)(Node&)) {
  List& list = ScrollArea(parent).GetNode().Add<List>();
  SetUpSongList(list, buildRow);
  return list;
}

// From the middle of the parent's right edge.
inline constexpr Vec2 kLikeButtonAt{-148, 0};
void AddLikeButton(SongCard& card, Node& parent, Binding click, Vec2 at = kLikeButtonAt);
// Hidden: no list offers advertisements.
Node& AddAdvertisementButton(Node& parent, Binding click);

}  // namespace Melvo::kit
