/*
 * Builds the level-up popup's node tree and links its nodes into the fields that LevelUpPopupUI
 * drives. Both pages sit on one stage, and the skeleton figure, the page buttons and the goods bar
 * stand beside them. Much of the tree starts hidden, since the popup's tasks switch parts on as
 * they reach them. The popup component is added first, because the builders write into it and bind
 * its handlers.
 */
#include "engine/ui/layout.h"
#include "screens/common/songs/card_kit.h"
#include "screens/ingame/result/goods_bar.h"
#include "screens/ingame/result/level_up_new_music_info_item.h"
#include "screens/ingame/result/level_up_popup_ui.h"
#include "screens/ingame/result/levelup_gauge_animation.h"
#include "screens/ingame/result/reward_kit.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr Vec2 kMedalPlace{0, 240};
constexpr Vec2 kRibbonPlace{0, 16};
constexpr float kPageButtonY = 128;  // above the bottom edge

void BuildSongRow(Node& row) {
  auto& item = row.Add<LevelUpNewMusicInfoItem>();
  row.transform.size = {kContentWidth, 160};
  row.SetActive(false);
  const auto [card, node, head] = BuildSongCard(row, {.linesWidth = 392});
  AddPoints(card, head);
  AddInstrumentIcon(card, head);
  AddPlayButton(card, node, Bind(item, "OnClickPlay"));
  item._card = card;
  item._appearGroup = node;
  // The end position keeps its default of zero, so AppearAction brings the song in from 800 units
  // to the side.
  item._appearStartPosition = {800, 0, 0};
}

// From the ribbon down to the page's button. It scrolls when a level has more songs than fit.
Node& BuildSongList(Node& page) {
  constexpr float kBelowRibbon = 64;
  ScrollView& view = ScrollArea(page);
  Transform& place = view.GetNode().transform;
  // The button's centre lies kPageButtonY above the bottom edge, so half its height is added to
  // clear it: a button 100 high, for example, would need 128 + 50, and then the row gap.
  place.Stretch(0, kBelowRibbon, 0, kPageButtonY + kWideButtonSize.y / 2 + kRowGap);
  // Moves the top anchor to the middle, so that kBelowRibbon counts down from there, as the
  // ribbon's own place does.
  place.anchorMax.y = kCenter.y;

  Node& list = *view.content;
  list.Add<VerticalLayoutGroup>().padding.bottom = kRowGap;
  // The content grows with its rows, which is what gives the view something to scroll.
  list.Add<ContentSizeFitter>().fitHeight = true;
  return list;
}

void BuildRewardPage(Node& stage, LevelUpPopupUI& popup) {
  Node& window = Group(stage, "Window");
  popup._windowObject = window;
  Node& shown = Group(window, "Reward", {.hidden = true});
  popup._levelUpRewardGroup = shown;
  Figure(shown, "confetti", {0, 0}, "idle");

  // Surprise makes its groups hidden. These are switched on at once but stay out of sight under
  // the hidden Reward group, so they appear together when that is shown.
  const auto springs = [&](std::string name, Vec2 at) -> Node& {
    Node& group = Surprise(shown, std::move(name), at);
    group.SetActive(true);
    return group;
  };
  Node& level = springs("Level", kMedalPlace);
  Picture(level, "result/medal_face");
  Label(level, {.at = {0, 52}, .size = {112, 0}, .key = "LEVELUP_LEVEL", .style = kCaption});
  popup._levelUpInfo = Label(level, {.at = {0, -16}, .size = {152, 0}, .style = kFigure.In(kAmberInk)});
  Ribbon(springs("Title", kRibbonPlace), "LEVELUP_TITLE");

  Node& row = RewardRow(springs("Gifts", {0, -216}), {0, 0});
  const RewardCardParts coin = RewardCard(row, "common/coin");
  popup._levelUpRewardCoinGroup = coin.group;
  popup._levelUpRewardCoinText = coin.amount;
  const RewardCardParts ap = RewardCard(row, "common/ap");
  popup._levelUpRewardApGroup = ap.group;
  popup._levelUpRewardApText = ap.amount;
}

void BuildSongPage(Node& stage, LevelUpPopupUI& popup) {
  Node& page = Group(stage, "Songs", {.hidden = true});
  popup._newMusicGroup = page;
  // Stays hidden when the page opens, as the popup shows it after a delay of its own.
  popup._newMusicTitleObj = Surprise(page, "Title", kRibbonPlace);
  Ribbon(*popup._newMusicTitleObj, "LEVELUP_NEW_SONGS");

  Node& list = BuildSongList(page);
  popup._newMusicGroupParent = list;
  popup._baseMusicInfo = list.AddChild("Song", BuildSongRow);
}

Node& PageButton(Node& stage, Face face, std::string key, Binding click) {
  // Hidden until the page's task turns it on, so the button cannot be pressed before then.
  Node& group = Surprise(stage, "PageButton", {0, kPageButtonY});
  group.transform.AnchorAt(kBottom);
  PushButton(group,
             {.size = kWideButtonSize, .face = face, .key = std::move(key), .click = std::move(click)});
  return group;
}

void AddGaugeShine(Node& gauge) {
  // LevelupGaugeAnimation reads its node's width in Awake and sweeps over that length, so the
  // picture has to start at the gauge's width.
  Picture(gauge, "common/glow", {.size = {gauge.Size().x, 40}}).GetNode().Add<LevelupGaugeAnimation>();
}

}  // namespace

void BuildLevelUpPopup(Node& root) {
  auto& popup = root.Add<LevelUpPopupUI>();
  Node& stage = Stage(MakeCanvas(root, kRewardPopupOrder));
  popup._uiGroup = stage.Get<CanvasGroup>();
  popup._groupSkeleton = Figure(stage, "level_up", kMedalPlace);
  popup._groupSkeleton->GetNode().SetActive(false);
  BuildRewardPage(stage, popup);
  BuildSongPage(stage, popup);
  popup._closeBtnObject = PageButton(stage, Face::Amber, "CONFIRM", Bind(popup, "OnClickClose"));
  popup._newMusicNextBtnObj = PageButton(stage, Face::Teal, "LEVELUP_NEXT", Bind(popup, "OnClickNext"));
  popup._goodsBar = BuildGoodsBar(stage);
  // The gauge belongs to the goods bar, so the shine can be added only after that is built and
  // linked.
  AddGaugeShine(popup._goodsBar->_myLevel->_gaugeImg->GetNode());
}

}  // namespace Melvo
