// The head-up display keeps to a strip along the top, which is far lower than a tile; and it passes behind
// the tiles, so it never hides one. Only the score's outlined digits and the rimmed stars under them stay
// over them, to be read as they pass.

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "fx/text_count_animation.h"
#include "play/field/field_template.h"
#include "screens/common/motion_kit.h"
#include "screens/ingame/hud/note_score_ui.h"
#include "screens/ingame/hud/play_score_ui.h"
#include "screens/ingame/hud/speed_up_step_display.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr float kAnnouncementY = -520;
constexpr TextStyle kScoreStyle{56, kCream};

TextCountAnimation& AddCounter(Node& node, Text& text, float swell) {
  auto& counter = node.Add<TextCountAnimation>();
  counter._animationText = text;
  counter._sclaeCurve = Curve::Eased({{0, 0}, {0.3f, 1}, {1, 0}});
  counter._scaleRate = swell;
  counter._animationTime = 0.18f;
  counter._valueChangeAnimation = false;
  counter.viewZero = true;
  return counter;
}

Node& AddPlaque(Node& parent, PictureOptions options) {
  Node& plaque = Picture(parent, "ingame/plaque", options).GetNode();
  plaque.Add<PopIn>();
  return plaque;
}

// Over the tiles, whatever lies around it.
void DrawOverTheTiles(Node& node) {
  auto& canvas = node.Add<Canvas>();
  canvas.sortingLayer = kDefaultLayer;
  canvas.sortingOrder = Mode::Zirize::kOverTilesOrder;
  canvas.overrideSorting = true;
}

void BuildCentre(PlayScoreUI& hud, Node& root) {
  Node& plaque = AddPlaque(root, {.at = {0, kHudStripY}, .size = {160, 80}, .anchor = kTop});
  // The plaque straddles two lanes and passes behind their tiles; its digits, outlined, stay over them, so
  // that the score reads in every frame and a tile shows around them.
  Text& score = Label(plaque, {.at = {0, 4}, .size = {128, 0}, .style = kScoreStyle});
  score.outline = {kEspresso, 4};
  DrawOverTheTiles(score.GetNode());
  hud._scoreTextCountAnimation = AddCounter(plaque, score, 0.2f);

  hud._playMsgText =
      Label(root, {.at = {0, kHudStripY}, .size = {432, 0}, .anchor = kTop, .style = kHeadline.In(kCream)});
  hud._playMsgText->outline = {kEspresso, 4};
  hud._announcementSkeleton = Figure(root, "announcement", {0, kAnnouncementY}, {}, kTop);
  // The row of stars under the digits, which takes their place to announce each one won: its tray and glow
  // pass behind the tiles, and the stars and crowns, drawn with a dark rim, stay over them like the digits.
  hud._rankBackdrop = Figure(root, "rank_backdrop", {0, 0}, {}, kTop);
  hud._rankSkeleton = Figure(root, "rank", {0, 0}, {}, kTop);
  DrawOverTheTiles(hud._rankSkeleton->GetNode());
}

TextCountAnimation& BuildSideCounter(Node& root, std::string_view icon) {
  Node& plaque =
      AddPlaque(root, {.at = {-104, kHudStripY}, .size = {144, 72}, .anchor = kTopRight, .hidden = true});
  Picture(plaque, icon, {.at = {-32, 0}, .size = {48, 48}});
  return AddCounter(plaque, Label(plaque, {.at = {28, 0}, .size = {64, 0}, .style = kBody.In(kCream)}), 0.3f);
}

void BuildSpeedUp(PlayScoreUI& hud, Node& root) {
  Node& group =
      Picture(root, "ingame/plaque", {.at = {0, -128}, .size = {280, 136}, .anchor = kTop}).GetNode();
  auto& display = group.Add<SpeedUpStepDisplay>();
  group.transform.scale = Vec3(display._speedUpGroupMinScale);
  display._speedUpGroupScaleWaitTime = 1;
  display._speedUpGraphics = group.Add<CanvasGroup>();
  display._speedUpImage = Picture(group, "ingame/metronome_2", {.at = {-64, 4}, .size = {104, 104}});
  for (const int frame : {1, 2, 3, 2}) {
    display._speedUpSprites.push_back(LoadSprite(fmt::format("ingame/metronome_{}", frame)));
  }
  display._speedUpAnimationFrameTimes = {0.2f, 0.08f, 0.2f, 0.08f};
  Node& step = Group(group, "Step", {.at = {48, 0}, .size = {120, 112}});
  display._speedUpStepText = AddCounter(step, Label(step, {.size = {kFill, 0}, .style = {80, kAmber}}), 0);
  hud._speedUpGroup = display;
}

// A headline on a ribbon, with a line below, under the announcement's picture.
void AddRibbon(Node& parent, std::string headlineKey, std::string hintKey) {
  Node& ribbon =
      Picture(parent, "ingame/ribbon", {.at = {0, kAnnouncementY - 192}, .anchor = kTop}).GetNode();
  ribbon.Add<PopIn>(0.3f);
  Label(ribbon, {.at = {0, 12}, .size = {416, 0}, .key = std::move(headlineKey), .style = kHeadline});
  Node& hint =
      Plate(ribbon, {.at = {0, -104}, .size = {480, 64}, .color = kEspresso.WithAlpha(0.94f), .radius = 32})
          .GetNode();
  Label(hint, {.key = std::move(hintKey), .style = kBody.In(kCream)});
}

void BuildAnnouncements(PlayScoreUI& hud, Node& root) {
  hud._bravoEffectObject = Group(root, "Bravo", {.hidden = true});
  Figure(*hud._bravoEffectObject, "encore", {0, 0}, "burst", kTop);
  AddRibbon(*hud._bravoEffectObject, "INGAME_BRAVO", "INGAME_BONUS_HINT");

  hud._phaseCaption = Group(root, "Phase", {.hidden = true});
  AddRibbon(*hud._phaseCaption, "INGAME_FASTER", "INGAME_FASTER_HINT");
}

void BuildHoldPoints(Node& node) {
  Text& text = Label(node, {.at = {0, 48}, .size = {176, 0}, .style = kScoreStyle, .fit = TextFit::Overflow});
  text.outline = {kAmberInk, 4};
  TextCountAnimation& counter = AddCounter(node, text, 0.5f);
  counter._animationTime = 0.3f;
  counter._usePlusMark = true;
  counter.viewZero = false;
}

}  // namespace

void BuildPlayScore(Node& root) {
  auto& hud = root.Add<PlayScoreUI>();
  BuildCentre(hud, root);
  hud._bonusTextCountAnimation = BuildSideCounter(root, "field/coin_1");
  hud._bonusGroup = hud._bonusTextCountAnimation->GetNode();
  hud._bonusBoxTextCountAnimation = BuildSideCounter(root, "common/box");
  hud._bonusBoxGroup = hud._bonusBoxTextCountAnimation->GetNode();
  BuildSpeedUp(hud, root);
  BuildAnnouncements(hud, root);
}

void BuildNoteScore(Node& root) {
  auto& numbers = root.Add<NoteScoreUI>();
  numbers._noteScoreBaseObject = BuildHoldPoints;
  numbers._EndTransform = Group(root, "EndLine", {.at = {0, -96}, .size = Vec2(0), .anchor = kBottom});
}

}  // namespace Melvo
