/*
 * Builds the two-tier row of a special song and the list that holds such rows. One card carries
 * the head and the preview button; the locked and the unlocked group share the rest of it, and the
 * item shows one of them at a time. BuildRow stores the card in the item before it makes the
 * groups, because the unlocked group adds its points and buttons to that card.
 */
#include "screens/lobby/lists/special_list.h"
#include "screens/lobby/rows/row_kit.h"

namespace Melvo {
namespace {

using namespace kit;

// A special song's card has a second tier, for its buttons.
constexpr float kHeadY = 52;
constexpr float kButtonsY = -64;
constexpr Vec2 kButtonSize{224, kTouchSize};
// Counted from the right edge: a margin of 16 and half of the width of 224 put the centre at -128,
// so the button spans -240 to -16.
constexpr Vec2 kMainButtonAt{-16 - kButtonSize.x / 2, kButtonsY};

void BuildPreviewButton(MusicSpecialScrollItem& item, Node& card) {
  constexpr Vec2 kIconAt{-64, 3};
  // Turning the sign gives 128 from the left edge, which mirrors the main button.
  const ButtonParts button = PushButton(card, {.at = {-kMainButtonAt.x, kButtonsY},
                                               .size = kButtonSize,
                                               .anchor = kLeft,
                                               .face = Face::Teal,
                                               .click = Bind(item, "OnClickPreviewMusicPlay")});
  // This button is disabled while its preview plays, so it keeps its full colour under the
  // equalizer.
  button.button->disabledTint = kWhite;
  item._previewButton = button.button;
  item._previewIconObject =
      Picture(*button.node, "common/icon_headphones", {.at = kIconAt, .size = {44, 44}, .color = kEspresso})
          .GetNode();
  // Takes the place of the headphones, as UpdatePlayMusic shows one or the other.
  item._equalizerObject = Figure(*button.node, "equalizer", kIconAt, "idle").GetNode();
  OnLayer(RowLayer::Words,
          Label(*button.node, {.at = {28, 3}, .size = {128, 0}, .key = "MUSICLIST_PREVIEW"}));
}

void BuildLockGroup(MusicSpecialScrollItem& item, Node& group) {
  item._lockGroup = group;
  Picture(group, "common/lock", {.at = {-48, -48}, .size = {48, 48}, .anchor = kTopRight});
  // The coin and the blank text stand until ShowPrice puts in the song's own currency and price.
  const ButtonParts buy = PushButton(group, {.at = kMainButtonAt,
                                             .size = kButtonSize,
                                             .anchor = kRight,
                                             .face = Face::Wood,
                                             .icon = "common/coin",
                                             .text = " ",
                                             .click = Bind(item, "OnClickUnlock")});
  buy.button->disabledTint = kWhite;  // the row has its own colours for that
  item._buyBtn = buy.button;
  item._buyBtnImage = buy.face;
  item._unlockTypeImage = buy.icon;
  item._unlockCountText = OnLayer(RowLayer::Words, *buy.label);
  // Both sprites are loaded with the row, so ShowPrice merely swaps them.
  item._goldSprite = LoadSprite("common/coin");
  item._rubySprite = LoadSprite("common/ruby");

  item._activeAdBtnObject = AddAdvertisementButton(group, Bind(item, "OnClickAdVideoPlay"));
  item._highlightRemaindTimeGroup = Group(group, "RemaindTime", {.at = {0, kHeadY}, .hidden = true});
  item._highlightRemaindTimeText = AddNote(*item._highlightRemaindTimeGroup, kQuietInk);
}

void BuildUnlockGroup(MusicSpecialScrollItem& item, Node& group) {
  item._unlockGroup = group;
  AddPoints(*item._card, Group(group, "Head", {.at = {0, kHeadY}}));
  // Moved left by half of both widths, so a like button that is kTouchSize wide ends just where
  // the play button begins.
  AddLikeButton(*item._card, group, Bind(item, "OnClickBookMark"),
                kMainButtonAt - Vec2((kButtonSize.x + kTouchSize) / 2, 0));
  AddPlayButton(*item._card, group, Bind(item, "OnClickPlay"), kMainButtonAt, kButtonSize.x);
}

void BuildRow(Node& row) {
  auto& item = row.Add<MusicSpecialScrollItem>();
  const auto [card, node, head] = BuildSongCard(row, {.linesWidth = 424, .headY = kHeadY});
  item._card = card;
  BuildPreviewButton(item, node);
  BuildLockGroup(item, Group(node, "Locked"));
  BuildUnlockGroup(item, Group(node, "Unlocked"));
}

}  // namespace

MusicSpecialScrollController& BuildSpecialList(Node& parent) {
  auto& list = SongList<MusicSpecialScrollController>(parent, BuildRow);
  // Replaces the default of 145, as the card has its head at 52 above the middle and its buttons
  // at 64 below.
  list._baseHeight = 264;
  return list;
}

}  // namespace Melvo
