/*
 * Turns an empty node into a tile of each kind. Every builder first adds the note with its moving
 * group and touch area, then hangs the pictures below and records them in the note's fields.
 * Pictures of one row share the stretched node with the touch area, while rings, coins, boxes and
 * tall pictures hang from the moving group itself. A hold tile keeps its pictures in a second
 * component, split into a playing and an ended group.
 */
#include "play/field/tile_templates.h"

#include "play/field/field_kit.h"
#include "play/input/game_mode_input_manager.h"
#include "play/tiles/short_notes.h"
#include "play/tiles/zirize_long_note.h"

namespace Melvo::Mode::Zirize {
namespace {

constexpr Vec2 kRowCenter{0, kRowHeight / 2};
constexpr int kHitFrames = 4;
constexpr float kHitFrameSeconds = 0.05f;
constexpr float kPressCapHeight = 1.87f;
// What is left of a hold tile is as faint as what is left of a tap tile.
constexpr float kTraceAlpha = 0.14f;

// The moving group and its touch area, which fills the lane.
template <class Note>
Note& Tile(Node& root) {
  auto& note = root.Add<Note>();
  note._type = ObjectInputBase::AddRemoveType::Create_Destroy;
  note._noteGroup = root.AddChild("NoteGroup");
  note._noteScalePositionGroup = note._noteGroup->AddChild("Stretched");
  // Touches are looked up on this layer, so a collider on another one would not be found.
  note._noteScalePositionGroup->layer = LayerIndex(GameModeInputManager::kInputLayer);
  note._collider = note._noteScalePositionGroup->template Add<BoxCollider>();
  // The tile's origin lies on its lower edge, so the box is raised by half a row to run from 0 to
  // kRowHeight.
  note._collider->offset = kRowCenter;
  note._collider->size = {kLaneWidth, kRowHeight};
  return note;
}

void DressStruck(StruckNote& note, std::string_view sprite) {
  note._baseNote_Normal = StandingPicture(*note._noteScalePositionGroup, sprite);
  note._baseNote_NormalSprite = note._baseNote_Normal->sprite;
  // For the tap tile these are tap_hit_1 to tap_hit_4 at 0.05 seconds each, 0.2 in all.
  note._baseNote_SuccessAni = {FieldSprites(fmt::format("{}_hit", sprite), kHitFrames),
                               std::vector(kHitFrames, kHitFrameSeconds)};
  note._notes = {note._baseNote_Normal};
}

TallPicture Tall(Node& parent, std::string_view sprite) {
  TallPicture picture;
  picture.bottom = StandingPicture(parent, fmt::format("{}_foot", sprite));
  picture.center = StandingPicture(parent, fmt::format("{}_middle", sprite));
  picture.top = StandingPicture(parent, fmt::format("{}_top", sprite));
  return picture;
}

void DressPressBar(HoldLook& look, Node& parent) {
  look._pressGroup = parent.AddChild("Press");
  look._press = Tall(*look._pressGroup, "hold_press");
  look._press.capHeight = kPressCapHeight;

  // Glow and ripple are children of the top piece, so they ride with it as the bar's top moves.
  Node& top = look._press.top->GetNode();
  look._frontNoteEffectImage = Picture(top, "hold_glow_1", {0, 1.31f});
  look._frontNoteEffect = {FieldSprites("hold_glow", 3), {0.06f, 0.06f, 0.06f}};
  look._frontDotEffectImage = Picture(top, "hold_ripple_1", {0, 1.31f});
  look._frontDotEffect = {FieldSprites("hold_ripple", 3), {0.04f, 0.04f, 0.04f}};
}

}  // namespace

void BuildStartNote(Node& root) {
  auto& note = Tile<ZirizeStartNote>(root);
  DressStruck(note, "start");
  note._startObject = Picture(*note._noteGroup, "ring", kRowCenter).GetNode();
}

void BuildTapNote(Node& root) { DressStruck(Tile<ZirizeTapNote>(root), "tap"); }

void BuildLongNote(Node& root) {
  auto& note = Tile<ZirizeLongNote>(root);
  auto& look = root.Add<HoldLook>();
  note._look = look;
  note._scorePointer = note._noteGroup->AddChild("ScorePointer");

  Node& playing = note._noteGroup->AddChild("Playing");
  look._normal = Tall(playing, "hold");
  look._centerDotParent = playing.AddChild("Dots");
  look._baseCenterDot = [](Node& dot) { dot.Add<SpriteRenderer>().sprite = FieldSprite("hold_dot"); };
  look._baseStart = Picture(playing, "hold_mark", {0, 0.95f});
  DressPressBar(look, playing);
  // The pieces have to be built before Parts can list them.
  note._notes = look._normal.Parts();
  note._notes.push_back(look._baseStart);

  Node& ended = note._noteGroup->AddChild("Ended");
  // The trace has the same sprites as the playing tile, only faint. It is left out of the fade
  // list below, so fading the done picture does not touch it.
  look._trace = Tall(ended, "hold");
  SetAlpha(look._trace.Parts(), kTraceAlpha);
  look._success = Tall(ended, "hold_done");
  look._successFadeRendererList = look._success.Parts();
  look._successActiveList = {ended};
  look._successInactiveList = {playing};
}

void BuildMissNote(Node& root) {
  auto& note = Tile<ZirizeMissNote>(root);
  // One tile carries both shapes, a blank of one row and a tall one, so it can stand in for
  // either.
  note._baseNote_Normal = StandingPicture(*note._noteScalePositionGroup, "blank");
  note._tapMissObject = note._baseNote_Normal->GetNode();
  note._longMissObject = note._noteGroup->AddChild("Long");
  note._longMissPicture = Tall(*note._longMissObject, "blank");
  note._notes = note._longMissPicture.Parts();
  note._notes.push_back(note._baseNote_Normal);
}

void BuildBonusNote(Node& root) {
  auto& note = Tile<ZirizeBonusNote>(root);
  note._baseNote_Normal = StandingPicture(*note._noteScalePositionGroup, "bonus");
  // Outside the stretched group, the coin keeps its shape when that group is scaled.
  note._frontIcon = Picture(*note._noteGroup, "coin_1", kRowCenter).GetNode();
  note._frontIcon->transform.scale = Vec3(0.85f);
  note._notes = {note._baseNote_Normal};
}

void BuildBonusBoxNote(Node& root) {
  auto& note = Tile<ZirizeBonusBoxNote>(root);
  note._bonusBoxNote = Picture(*note._noteGroup, "box", kRowCenter).GetNode();
}

}  // namespace Melvo::Mode::Zirize
