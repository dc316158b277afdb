#include "engine/ui/layout.h"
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
constexpr Vec2 kSongRowSize{kContentWidth, 144};

void BuildSongRow(Node& root) {
  auto& item = root.Add<LevelUpNewMusicInfoItem>();
  root.transform.size = kSongRowSize;
  root.SetActive(false);
  Node& card = Card(root, {.size = kSongRowSize});
  item._appearGroup = card;
  item._appearStartPosition = {800, 0, 0};

  item._listBgImage = Plate(card, {.at = {72, 0}, .size = {112, 112}, .anchor = kLeft, .color = kWhite});
  item._indexText =
      Label(item._listBgImage->GetNode(),
            {.at = {0, -32}, .size = {96, 0}, .style = kBody.In(kCream), .align = Alignment::Left});
  item._indexText->outline = {kEspresso, 3};
  item._titleText = Label(card, {.at = {0, 24}, .size = {360, 0}, .align = Alignment::Left});
  item._instrumentIconImg = Picture(card, "lobby/guitar_nylon", {.at = {-160, -26}, .size = {40, 40}});
  item._instrumentIconSprite = {LoadSprite("lobby/guitar_nylon"), LoadSprite("lobby/guitar_steel")};
  item._artistText =
      Label(card, {.at = {24, -26}, .size = {312, 0}, .style = kCaption, .align = Alignment::Left});

  const ButtonParts play = PushButton(
      card, {.at = {-72, 0}, .size = {112, 96}, .anchor = kRight, .click = Bind(item, "OnClickPlay")});
  item._playbuttonSkeleton = Figure(*play.node, "play_arrow", {0, 3});
}

void BuildRewardPage(Node& stage, LevelUpPopupUI& popup) {
  Node& window = Group(stage, "Window");
  popup._windowObject = window;
  Node& shown = Group(window, "Reward", {.hidden = true});
  popup._levelUpRewardGroup = shown;
  Figure(shown, "confetti", {0, 0}, "idle");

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
  constexpr float kListHeight = 320;
  Node& page = Group(stage, "Songs", {.hidden = true});
  popup._newMusicGroup = page;
  popup._newMusicTitleObj = Surprise(page, "Title", kRibbonPlace);
  Ribbon(*popup._newMusicTitleObj, "LEVELUP_NEW_SONGS");

  Node& list = Group(page, "List", {.at = {0, -80 - kListHeight / 2}, .size = {kContentWidth, kListHeight}});
  auto& layout = list.Add<VerticalLayoutGroup>();
  layout.spacing = 16;
  layout.childAlignment = Alignment::Top;
  popup._newMusicGroupParent = list;
  popup._baseMusicInfo = list.AddChild("Song", BuildSongRow);
}

Node& PageButton(Node& stage, Face face, std::string key, Binding click) {
  Node& group = Surprise(stage, "PageButton", {0, 128});
  group.transform.AnchorAt(kBottom);
  PushButton(group,
             {.size = kWideButtonSize, .face = face, .key = std::move(key), .click = std::move(click)});
  return group;
}

void AddGaugeShine(Node& gauge) {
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
  AddGaugeShine(popup._goodsBar->_myLevel->_gaugeImg->GetNode());
}

}  // namespace Melvo
