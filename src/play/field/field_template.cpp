/*
 * Puts the play field together as a tree of nodes and links the parts to the controller, which is
 * made first so that the builders can fill in its fields. Lane and row numbers become world
 * positions through two small helpers. Each layer is a group or a canvas with a sorting order of
 * its own, so that order, not the sequence of building, decides what covers what. Tiles, icons and
 * particles are handed over as template functions and are not built here.
 */
#include "play/field/field_template.h"

#include "engine/ui/canvas.h"
#include "play/field/field_kit.h"
#include "play/field/flying_icons.h"
#include "play/field/fretboard.h"
#include "play/field/lane_flash.h"
#include "play/field/tile_templates.h"
#include "play/input/field_shield.h"
#include "play/input/game_mode_input_manager.h"
#include "play/input/key_fingers.h"
#include "play/input/touch_effect.h"
#include "play/run/zirize_game_mode.h"
#include "scenes/camera_manager.h"

namespace Melvo::Mode::Zirize {
namespace {

constexpr int kNeckOrder = -40;
constexpr int kStringsOrder = -30;
constexpr int kTilesOrder = -20;
constexpr int kTouchEffectOrder = -10;
// The order just below kUnderTilesOrder has to stay free as well: here -30 < -26 and -25 < -20.
static_assert(kStringsOrder < kUnderTilesOrder - 1 && kUnderTilesOrder < kTilesOrder);

// A tile falls for one bar, which is eight rows: so the rows meet without gap or overlap.
constexpr int kRowsInFlight = GameModeUtility::MIDI_BEAT_TIME / kTicksPerRow;
// The neck runs this many rows past the judgement line either way, to fill the tallest of screens.
constexpr int kRowsBelowLine = 2;
constexpr int kRowsAboveLine = 6;

constexpr Color kCream = Color::Hex(0xF6EEE2);
constexpr Color kGold = Color::Hex(0xFFC875);

// Lanes are spread evenly about x = 0: four of them, for example, would lie at -1.5, -0.5, 0.5 and
// 1.5 lane widths.
float LaneX(int lane) { return (lane - (kLaneCount - 1) / 2.0f) * kLaneWidth; }
// Row 0 begins on the judgement line, and rows are counted upwards from there.
float RowY(float row) { return kJudgementLineY + row * kRowHeight; }

Node& Group(Node& parent, std::string name, int order) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<SortingGroup>().sortingOrder = order;
  return node;
}

Node& CanvasInWorld(Node& parent, std::string name, int order) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Canvas>().sortingOrder = order;
  node.Add<CanvasCamera>();
  return node;
}

SkeletonGraphic& Skeleton(Node& parent, std::string_view name, Vec2 at) {
  Node& node = parent.AddChild(std::string(name));
  node.transform.MoveTo(at);
  auto& skeleton = node.Add<SkeletonGraphic>(LoadSkeleton(fmt::format("skeletons/{}", name)));
  // Otherwise the strings and the ready count could take touches that are meant for the tiles.
  skeleton.raycastTarget = false;
  return skeleton;
}

Fretboard& BuildNeck(Node& parent) {
  Node& neck = Group(parent, "Neck", kNeckOrder);
  SpriteRenderer& wood = StandingPicture(neck, "neck");
  wood.GetNode().transform.position.y = RowY(-kRowsBelowLine);
  wood.size = Vec2(kLaneCount * kLaneWidth, (kRowsBelowLine + kRowsAboveLine) * kRowHeight);

  // The frets hang from a node of their own, since scrolling moves them while the wood stands
  // still.
  Node& frets = neck.AddChild("Frets");
  // Scrolling lowers the frets by up to almost kPatternRows before they jump back, so as many
  // extra rows on top keep the neck filled: rows run from -2 to 7, with inlays in the even ones.
  for (int row = -kRowsBelowLine; row < kRowsAboveLine + Fretboard::kPatternRows; ++row) {
    Picture(frets, "fret", {0, RowY(row)});
    if (row % Fretboard::kPatternRows == 0) Picture(frets, "inlay", {0, RowY(row + 0.5f)});
  }
  return frets.Add<Fretboard>();
}

LaneFlash& BuildStrings(Node& parent) {
  Node& canvas = CanvasInWorld(parent, "Strings", kStringsOrder);
  auto& flash = canvas.Add<LaneFlash>();
  for (int lane = 0; lane < kLaneCount; ++lane) {
    // The list is indexed by lane, so strings are added in lane order. Positions on the canvas are
    // in design pixels, hence the factor.
    flash._noteLineAnimations.push_back(
        Skeleton(canvas, "lane_string", {LaneX(lane) * kDesignPixelsPerUnit, 0}));
  }
  flash._noteLineDefalutColor = kCream;
  flash._noteLineHitColor = kGold;
  flash._noteLineHitColorDelayTime = 0.1f;
  flash._noteLineHitColorTweenTime = 0.35f;
  flash._noteLineHitColorTweenType = EaseType::easeOutQuad;
  return flash;
}

void BuildLanesAndTiles(Node& parent, ZirizeGameMode& mode) {
  Node& lanes = parent.AddChild("Lanes");
  for (int lane = 0; lane < kLaneCount; ++lane) {
    NoteLine& line = mode._noteLines[lane] = {lanes.AddChild("Spawn"), lanes.AddChild("Line")};
    line._startObject->transform.MoveTo({LaneX(lane), RowY(kRowsInFlight)});
    line._endObject->transform.MoveTo({LaneX(lane), RowY(0)});
  }

  mode._useNoteParent = Group(parent, "Tiles", kTilesOrder);
  mode._startNoteTemplate = BuildStartNote;
  mode._tapNoteTemplate = BuildTapNote;
  mode._longNoteTemplate = BuildLongNote;
  mode._missNoteTemplate = BuildMissNote;
  mode._bonusNoteTemplate = BuildBonusNote;
  mode._bonusBoxNoteTemplate = BuildBonusBoxNote;
  // Enough for the rows in flight and those on their way out, so that no pool has to grow.
  constexpr int kRowsInPlay = kRowsInFlight + 3;
  // Two tap tiles to a row and 8 + 3 = 11 rows make 22; blank tiles are reckoned with in every
  // lane of a row.
  mode._tapNoteCreateCount = 2 * kRowsInPlay;
  mode._missNoteCreateCount = kLaneCount * kRowsInPlay;
}

FlyingIcons& BuildFlyingIcons(Node& canvas, std::string sprite, float startSize, Ref<Node> end) {
  auto& icons = canvas.AddChild(sprite).Add<FlyingIcons>();
  // The name is captured by value, because the template runs after this function has returned.
  icons._iconTemplate = [sprite](Node& node) {
    auto& image = node.Add<Image>();
    image.sprite = FieldSprite(sprite);
    image.raycastTarget = false;
  };
  icons._startSize = startSize;
  icons._endTransform = end;
  return icons;
}

void BuildOverlay(Node& parent, ZirizeGameMode& mode, const PlayScreens& screens) {
  Node& canvas = CanvasInWorld(parent, "Overlay", kUnderTilesOrder);
  mode._bonusPointIcons = BuildFlyingIcons(canvas, "coin_1", 128, screens.bonusIconEnd);
  // Only the coins get a list of frames. The box keeps its template's sprite, since Launch leaves
  // the image alone when the list is empty.
  mode._bonusPointIcons->_sprites = FieldSprites("coin", 4);
  mode._bonusBoxIcons = BuildFlyingIcons(canvas, "box", 256, screens.bonusBoxEnd);
  mode._startReadyAnimation = Skeleton(canvas, "ready_count", {0, -40});
  mode._startReadyAnimation->GetNode().SetActive(false);
}

void BuildSparks(Node& node) {
  auto& sparks = node.Add<ParticleSystem>();
  sparks.sprite = FieldSprite("spark");
  // Unscaled time keeps the sparks moving while the game's time stands still.
  sparks.ignoreTimeScale = sparks.leavesTrail = true;
  sparks.burst = 6;
  sparks.rate = 24;
  sparks.maxParticles = 24;
  sparks.radius = 0.2f;
  sparks.speed = {1.6f, 3.6f};
  sparks.drag = 3;
  sparks.lifetime = {0.25f, 0.45f};
  sparks.size = {0.25f, 0.5f};
  sparks.spin = {-180, 180};
  sparks.endScale = 0.3f;
  sparks.endColor = kGold.WithAlpha(0);
}

void BuildRipple(Node& node) {
  auto& ripple = node.Add<ParticleSystem>();
  ripple.sprite = FieldSprite("ring");
  ripple.ignoreTimeScale = true;
  ripple.loop = false;
  // A single ring that stays in place and grows from 0.6 to 0.6 * 2.6 = 1.56 as it fades.
  ripple.burst = ripple.maxParticles = 1;
  ripple.rate = 0;
  ripple.speed = {0, 0};
  ripple.lifetime = {0.3f, 0.3f};
  ripple.size = {0.6f, 0.6f};
  ripple.endScale = 2.6f;
  ripple.startColor = kCream.WithAlpha(0.7f);
  ripple.endColor = kGold.WithAlpha(0);
}

void BuildTouchInput(Node& parent, ZirizeGameMode& mode) {
  parent.AddChild("TouchRouter").Add<GameModeInputManager>();
  parent.AddChild("KeyFingers").Add<KeyFingers>()._gameMode = mode;

  Node& effects = Group(parent, "TouchEffect", kTouchEffectOrder);
  auto& effect = effects.Add<TouchEffect>();
  effect._particleTemplate = BuildSparks;
  effect._particleParent = effects.AddChild("Sparks");
  effect._touchEndEffectTemplate = BuildRipple;
  effect._touchEndEffectParent = effects.AddChild("Ripples");
}

}  // namespace

ZirizeGameMode& BuildPlayField(Node& parent, const PlayScreens& screens) {
  Node& field = parent.AddChild("Field");
  auto& mode = field.Add<ZirizeGameMode>();
  mode._gameModeSettings = field.Add<ZirizeGameModeSettings>();
  mode._playInfo = field.Add<PlayInfo>();

  mode._playInfo->_playScoreUI = mode._playScoreUI = screens.playScore;
  mode._noteScoreUI = screens.noteScore;
  mode._ingameBgUI = screens.background;
  mode._musicInfoUI = screens.musicInfo;
  mode._continueUI = screens.continueOffer;
  mode._resultUI = screens.result;
  mode._applicationPauseUI = screens.pausePanel;

  mode._fretboard = BuildNeck(field);
  mode._laneFlash = BuildStrings(field);
  BuildLanesAndTiles(field, mode);
  BuildOverlay(field, mode, screens);
  BuildTouchInput(field, mode);
  return mode;
}

void ShieldFieldFrom(Node& control, ZirizeGameMode& mode) {
  // The collider gets a child node because it needs the input layer and a depth of its own, while
  // the control keeps its layer and its place.
  Node& shield = control.AddChild("FieldShield");
  shield.layer = LayerIndex(GameModeInputManager::kInputLayer);

  auto& guard = control.Add<FieldShield>();
  guard._gameMode = mode;
  guard._control = control.Add<CanvasGroup>();
  guard._collider = shield.Add<BoxCollider>();
  // The size is copied once: a control that is resized later leaves the collider at its old size.
  guard._collider->size = control.Size();
}

}  // namespace Melvo::Mode::Zirize
