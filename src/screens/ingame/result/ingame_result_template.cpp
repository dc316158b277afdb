/*
 * Builds the result screen and links its parts to the component that reveals them. The parts are
 * added from back to front: the hall, then rank and bravo, the score card, the buttons and the
 * goods bar. On top lies a blocker that catches taps while the reveal runs. Parts that slide in
 * are handed over as move objects, which the reveal starts when their turn comes.
 */
#include "engine/ui/layout.h"
#include "fx/text_count_animation.h"
#include "screens/ingame/result/bonus_badge.h"
#include "screens/ingame/result/goods_bar.h"
#include "screens/ingame/result/ingame_result_ui.h"
#include "screens/ingame/result/reward_kit.h"

namespace Melvo {
namespace {

using namespace kit;

// Shared by the rank and the speed-up group, since a run reveals one or the other.
constexpr Vec2 kRankPlace{0, 256};
// The ribbon of three crowns hangs over the crowns, clear of the gains that fly into the bar above it. It
// unrolls sideways, and never grows down into the middle crown.
constexpr float kBravoY = 444;

// A stage as wide as the screen: a curtain at each of its edges under a valance that reaches beyond them.
void BuildHall(Node& stage) {
  // The curtain's outer edge is straight, and stays beyond the screen's.
  constexpr float kCurtainBeyond = 12;
  Figure(stage, "hall_beams", {0, 0}, "idle", kTop);
  Figure(stage, "hall_curtain", {-kCurtainBeyond, 0}, "idle", kTopLeft);
  // The right curtain is the left one mirrored by a scale of -1. Its own animation, \"idle_late\",
  // keeps the two from swaying in step.
  Figure(stage, "hall_curtain", {kCurtainBeyond, 0}, "idle_late", kTopRight).GetNode().transform.scale.x = -1;
  Figure(stage, "hall_valance", {0, 0}, {}, kTop);
}

void BuildSpeedUp(Node& stage, IngameResultUI& result) {
  Node& group = Group(stage, "SpeedUp", {.at = kRankPlace, .size = {0, 0}});
  result._speedUpGroup = group;
  result._speedUpSkeleton = Figure(group, "metronome", {0, 24});
  Node& stamp = Picture(group, "result/stamp", {.at = {168, -48}}).GetNode();
  stamp.transform.rotation.z = 10;
  Label(stamp, {.at = {0, 34}, .size = {104, 0}, .key = "RESULT_SPEED", .style = kCaption.In(kCream)});
  result._speedUpText = Label(stamp, {.at = {0, -12}, .size = {112, 0}, .style = kHeadline.In(kCream)});
  // The reveal scales this node, and the caption and the number go with it as its children.
  result._speedUpStempGroup = stamp;
}

void BuildNewRecord(Node& card, IngameResultUI& result) {
  constexpr int kShineFrames = 7;
  constexpr int kFramesPerLoop = 32;
  result._newRecordSprites = NumberedSprites("result/record", kShineFrames);
  // Between two shines it rests on the plain first frame.
  const SpritePtr plain = result._newRecordSprites.front();
  // Seven shining frames are followed by 32 - 7 = 25 plain ones. The length of the list sets the
  // time of a loop in RevealScore, so a longer list also means a longer pause between shines.
  result._newRecordSprites.resize(kFramesPerLoop, plain);

  Image& mark = Picture(card, "result/record_1", {.anchor = kBottom});
  // A start scale above 1 makes the mark shrink into place, like a stamp coming down. It plays
  // when RevealScore switches the mark on.
  mark.GetNode().Add<PopIn>(1.8f);
  Label(mark.GetNode(),
        {.at = {0, 2}, .size = {264, 0}, .key = "RESULT_NEW_RECORD", .style = kBody.In(kCream)});
  result._newRecordImage = mark;
}

void BuildScoreCard(Node& stage, IngameResultUI& result) {
  Node& group = Surprise(stage, "Score", {0, -72}, {kContentWidth - 2 * kMargin, 328});
  Node& card = Card(group, {.radius = 32});
  Picture(card, "result/staff", {.at = {0, -44}});
  result._scoreGroup = group;
  result._titleText = Label(card, {.at = {0, 100}, .style = kHeadline});
  Label(card, {.at = {0, 32}, .key = "RESULT_SCORE", .style = kCaption});

  Text& score = Label(card, {.at = {0, -44}, .size = {360, 0}, .style = kFigure.In(kAmberInk)});
  auto& count = score.GetNode().Add<TextCountAnimation>();
  count._animationText = score;
  count.viewZero = count._useComma = true;
  count._sclaeCurve = Curve::Eased({{0, 0}, {0.8f, 1}, {1, 0}});
  count._scaleRate = 0.2f;
  // RevealScore starts this count and reads its _animationTime to know how long to wait.
  result._scoreText = count;
  BuildNewRecord(card, result);
}

// Ribbon, words and confetti share one group, so the reveal brings them in with a single switch.
// The group is added before the score card and therefore lies behind it.
void BuildBravo(Node& stage, IngameResultUI& result) {
  Node& group = Group(stage, "Bravo");
  result._bravoGroupObject = group;
  Figure(group, "confetti", {0, 0}, "idle");
  result._bravoSkeleton = Figure(group, "result_bravo", {0, kBravoY});
  // The words have a node of their own, so that PopIn grows them from nothing without scaling the
  // ribbon.
  Node& words = Group(group, "Words", {.at = {0, kBravoY}, .size = {0, 0}});
  words.Add<PopIn>(0.0f);
  Label(words, {.at = {0, 10}, .size = {400, 0}, .key = "RESULT_BRAVO", .style = kHeadline.OverScenery()});
}

// The buttons that are shown share the row's width.
Node& ButtonRow(Node& stage, IngameResultUI& result, float y, float height, float slideTime) {
  Node& row = Group(stage, "Buttons",
                    {.at = {0, y}, .size = {kContentWidth - 2 * kMargin, height}, .anchor = kBottom});
  auto& layout = row.Add<HorizontalLayoutGroup>();
  layout.spacing = 16;
  // Stretching lets the remaining buttons fill the row when one is hidden: without a next stage,
  // Restart takes the full width.
  layout.childWidth = layout.childHeight = LayoutGroup::ChildSize::Stretch;
  // Each row adds itself to the list that OpenAnimation runs through at the end. The offset of
  // -360 places its start below its final position.
  result._lastAppearMoveObject.emplace_back(SlidesIn(row, {0, -360}, slideTime));
  return row;
}

// The upper row is 112 high around 232 and the lower one 96 high around 112. The upper ends at 176
// and the lower begins at 160, which leaves 16 between them, as between buttons.
void BuildPlayButtons(Node& stage, IngameResultUI& result) {
  Node& row = ButtonRow(stage, result, 232, 112, 0.25f);
  PushButton(row, {.face = Face::Teal,
                   .icon = "common/icon_replay",
                   .key = "RESULT_RESTART",
                   .click = Bind(result, "OnClickRestart")});
  result._nextStageBtnObject =
      PushButton(
          row, {.icon = "common/icon_next", .key = "RESULT_NEXT", .click = Bind(result, "OnClickNextStage")})
          .node;
}

// Both rows start together, but this one takes 0.35 seconds against 0.25 and so settles last.
void BuildSideButtons(Node& stage, IngameResultUI& result) {
  Node& row = ButtonRow(stage, result, 112, 96, 0.35f);
  result._lobbyIconImage = PushButton(row, {.face = Face::Cream,
                                            .icon = "common/icon_home",
                                            .key = "RESULT_LOBBY",
                                            .click = Bind(result, "OnClickLobby")})
                               .icon;
  // The order matters: the index of the selected bottom menu picks the icon, 0 for home and 1 for
  // music.
  result._lobbyIconSprites = {LoadSprite("common/icon_home"), LoadSprite("common/icon_music")};

  // Builds the two states of the like button, which share one handler. PopIn sits on the icon, so
  // the heart springs whenever its button is switched on while the button itself keeps its size.
  const auto likeButton = [&](std::string icon, std::string key) {
    const ButtonParts like = PushButton(row, {.face = Face::Cream,
                                              .icon = std::move(icon),
                                              .key = std::move(key),
                                              .click = Bind(result, "OnClickLike")});
    like.icon->GetNode().Add<PopIn>(1.8f);
    return like.node;
  };
  result._likeOffBtnObject = likeButton("common/heart_empty", "RESULT_LIKE");
  result._likeOnBtnObject = likeButton("common/heart", "RESULT_LIKED");
}

}  // namespace

void BuildIngameResult(Node& root) {
  auto& result = root.Add<IngameResultUI>();
  Node& stage = Stage(root);
  BuildHall(stage);
  result._resultRankSkeleton = Figure(stage, "result_rank", kRankPlace);
  BuildSpeedUp(stage, result);
  BuildBravo(stage, result);
  BuildScoreCard(stage, result);
  result._bonusRewardGroup = BuildBonusBadge(stage, {0, -368});
  BuildPlayButtons(stage, result);
  BuildSideButtons(stage, result);
  result._goodsBar = BuildGoodsBar(stage);
  // The bar comes from above, with an offset of 160, while the button rows come from below.
  result._topAppearMoveObject = SlidesIn(result._goodsBar->GetNode(), {0, 160}, 0.2f);
  // Added to `root` after the stage, so it covers the buttons on it. OpenAnimation switches it on
  // at the start and off at the end.
  result._frontRaycasterObject = Group(root, "Blocker").Add<Graphic>().GetNode();
}

}  // namespace Melvo
