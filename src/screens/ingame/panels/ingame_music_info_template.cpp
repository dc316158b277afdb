/*
 * Lays out the start panel in two parts: a song card that slides away, and a group of controls
 * that is switched off at once. The build functions store the nodes and texts in IngameMusicInfo,
 * which fills them when a song is set. The buttons are bound to its handlers by name, so those
 * names must match its ListHandlers.
 */
#include "screens/common/motion_kit.h"
#include "screens/ingame/panels/ingame_music_info.h"

namespace Melvo {
namespace {

using namespace kit;

void BuildPoints(IngameMusicInfo& panel, Node& well) {
  constexpr int kGlintFrames = 4;
  auto& points = Group(well, "Points").Add<SongPoints>();
  // The centres are 88 apart and the pictures 80 wide, which leaves gaps of 8. They have no sprite
  // yet, and they are added from left to right.
  for (const float x : {48, 136, 224}) {
    points._pointImages.push_back(Picture(points.GetNode(), {}, {.at = {x, 0}, .size = {80, 80}}));
  }
  points._starEmptySprite = LoadSprite("ingame/star_shape");
  points._crownEmptySprite = LoadSprite("ingame/crown_shape");
  points._crownPointSprites = NumberedSprites("ingame/crown_glint", kGlintFrames);
  // The plain crown goes in front of the glint frames, so the sequence begins with the ordinary
  // picture.
  points._crownPointSprites.insert(points._crownPointSprites.begin(), LoadSprite("common/crown"));
  points._crownSpriteChangeTime = 0.13f;
  panel._pointGroup = points;
}

// It lies below the first row of tiles, so that the player sees where the song begins.
void BuildSongCard(IngameMusicInfo& panel, Node& root) {
  Node& card = Card(root, {.at = {0, 8}, .size = {kContentWidth, 384}, .radius = 32});
  Node& emblem = Picture(card, "ingame/emblem", {.at = {0, -8}, .anchor = kTop}).GetNode();
  Picture(emblem, "common/icon_music", {.at = {-2, 12}, .size = {72, 72}, .color = kCream});
  panel._titleText = Label(card, {.at = {0, 64}, .style = kHeadline});
  panel._artistText = Label(card, {.at = {0, 8}, .style = kBody.In(kQuietInk)});

  Node& well = Plate(card, {.at = {0, -96}, .size = {kFill - 2 * kMargin, 128}, .color = kSand}).GetNode();
  Label(well, {.at = {-152, 32}, .size = {240, 0}, .key = "INGAME_BEST_SCORE", .style = kCaption});
  panel._preScoreText = Label(well, {.at = {-152, -16}, .size = {240, 0}, .style = kHeadline.In(kAmberInk)});
  // The line at -16 divides the well: the score texts end at -152 + 120 = -32, and the first point
  // begins at 48 - 40 = 8.
  Plate(well, {.at = {-16, 0}, .size = {2, 80}, .color = kLocked, .radius = 1});
  BuildPoints(panel, well);

  // The slide sits on the same node that is stored as _musicInfoGroup, so restoring that node's
  // position in Appear brings the whole card back.
  auto& slide = card.Add<AppearDisappearMoveObject>();
  slide._disAppearPosition = {-720, 0, 0};
  slide._tweenType = EaseType::easeInQuad;
  panel._musicInfoAppearDisappear = slide;
  panel._musicInfoGroup = card;
}

// The area that takes touches anywhere is added before the buttons, so that they lie over it and
// the home button keeps its own touches. Its animation list is emptied because it has no picture
// to move.
void BuildControls(IngameMusicInfo& panel, Node& controls) {
  constexpr float kRowY = -272;
  constexpr float kRowHeight = 112;
  // A touch anywhere starts the run; the button says so.
  MakePressable(Group(controls, "Anywhere"), Bind(panel, "OnClickClearModeStart"))._animationObjList = {};
  // The home button spans -328 to -216 and the play button -192 to 328, so the row is centred with
  // a gap of 24.
  PushButton(controls, {.at = {-272, kRowY},
                        .size = Vec2(kRowHeight),
                        .face = Face::Cream,
                        .icon = "common/icon_home",
                        .click = Bind(panel, "OnClickReturnToHome")});

  // The pulse scales this parent and not the button, which leaves the button's own scale free.
  Node& breath = Group(controls, "Breath", {.at = {68, kRowY}});
  Pulse(breath, 0.98f, 1.01f, 0.7f);
  PushButton(breath, {.size = {520, kRowHeight},
                      .icon = "common/icon_play",
                      .key = "INGAME_TOUCH_TO_PLAY",
                      .style = kHeadline,
                      .click = Bind(panel, "OnClickClearModeStart")});

  // The plate's top is at -416 + 56 = -360, which is 32 below the buttons' lower edge at -328.
  const PlateOptions hintPlate{
      .at = {0, -416}, .size = {kContentWidth, 112}, .color = kEspresso.WithAlpha(0.94f)};
  Node& hints = Plate(controls, hintPlate).GetNode();
  Label(hints, {.at = {0, 20}, .key = "INGAME_HOW_TO_PLAY", .style = kCaption.In(kCream)});
  Label(hints, {.at = {0, -20}, .key = "INGAME_KEYS", .style = kCaption.In(kAmber)});
}

}  // namespace

void BuildIngameMusicInfo(Node& root) {
  auto& panel = root.Add<IngameMusicInfo>();
  BuildSongCard(panel, root);
  // The home button and the hints are in this group too, so hiding it when a run starts removes
  // all the controls together.
  panel._touchToPlayObject = Group(root, "TouchToPlay");
  BuildControls(panel, *panel._touchToPlayObject);
}

}  // namespace Melvo
