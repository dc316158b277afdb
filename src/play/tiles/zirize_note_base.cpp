/*
 * Moves a falling tile by the play time and takes it through its one judgement. StartNote resets
 * and places it, and UpdateMove then sets its height from the clock. A touch through InputDown and
 * the closing of the window both end in SetJudgeMent, which asks the judgement callback, reports
 * the answer and hands it to the subclass's SetHitAction. SetJudgeMentValid(true) must come first,
 * or neither has an effect.
 */
#include "play/tiles/zirize_note_base.h"

#include "app/common_utility.h"
#include "app/game_manager.h"
#include "audio/sound_manager.h"
#include "play/tiles/auto_play_utility.h"

namespace Melvo::Mode::Zirize {
namespace {

constexpr float kAutoPlayTouchY = -2.9f;
// How far above a tile's lowest visible point a finger is best put, and how much must show to be aimed at.
constexpr float kTouchSpotRise = 1.2f;
constexpr float kLeastVisibleHeight = 0.02f;
constexpr int kBlinks = 5;
constexpr float kBlinkStepSeconds = 0.2f;

// The arguments are taken by value, so a delayed sample needs nothing from the tile that asked for
// it.
Task PlaySample(FXSound sound, float delay, float volume) {
  if (delay > 0) co_await Seconds(delay);
  SoundManager& sounds = SoundManager::Instance();
  if (!sounds.NotRealDevice()) sounds.PlayLowLatencyAudio(sound, volume);
}

}  // namespace

bool ZirizeNoteBase::IsJudgeMentValid() const {
  return _judgeMentValid && !_input && !GameManager::Instance().IsPause();
}

bool ZirizeNoteBase::IsNoteEnd() const {
  return _noteGroup->transform.position.y < _placement.endPos.y - NoteHeight() - kRowHeight;
}

std::optional<Vec2> ZirizeNoteBase::TouchSpot(const View& view) const {
  const Vec3 foot = _noteGroup->WorldPosition();
  const float low = std::max(foot.y, view.center.y - view.halfHeight);
  const float high = std::min(foot.y + NoteHeight(), view.center.y + view.halfHeight);
  if (high - low < kLeastVisibleHeight) return {};
  // With the foot at -1 and the top at 2.22, both in view, the spot is 0.2, which is 1.2 above the
  // foot. If just 0.5 shows, the middle is lower and is taken, so the spot stays on the visible
  // part.
  return Vec2(foot.x, std::min(low + kTouchSpotRise, (low + high) / 2));
}

void ZirizeNoteBase::Initialize() {
  _judgeMent = JudgeMent::Miss;
  _judgeMentValid = _input = _isMute = false;
  RestorePictures();
}

// _input is left as it is; SetJudgeMentValid(true) clears it when the tile may be judged again.
void ZirizeNoteBase::SetRestart() {
  _noteState = NoteStateType::Normal;
  RestorePictures();
}

void ZirizeNoteBase::RestorePictures() {
  // A blink that is still running would go on changing the alpha that is restored below.
  _judgeMentOutTask.Stop();
  // A blank tile is invisible until it is touched.
  Zirize::SetEnabled(_notes, !IsBlank());
  SetAlpha(_notes, 1);
}

void ZirizeNoteBase::StartNote(const NotePlacement& placement, const NoteTiming& timing) {
  // This is virtual, so a subclass's reset runs here too, while _placement and _timing still hold
  // the values of the last use.
  Initialize();
  _placement = placement;
  _timing = timing;
  _noteState = NoteStateType::Normal;
  GetNode().transform.position.z = DepthRank() * kDepthPerRank;
  // NoteHeight reads _placement, so this must follow its assignment. A tile of kTicksPerRow ticks
  // gets a scale of 1.
  _noteScalePositionGroup->transform.scale.y = NoteHeight() / kRowHeight;
  _noteGroup->transform.position = placement.startPos;
}

// Earlier notes lie over later ones, all of them over boxes, and those over the blank tiles: however long the
// chart, nothing comes between a finger and a tile that must be hit.
int ZirizeNoteBase::DepthRank() const {
  constexpr int kBoxRank = kBlankNoteIndex - 1;
  if (IsBlank()) return kBlankNoteIndex;
  // The remainder keeps these ranks within 0 to 9998, in front of the boxes at 9999 and the blank
  // tiles at 10000. Index 9999 begins again at 0.
  return _noteType == ZirizeNoteType::BonusBox ? kBoxRank : Index() % kBoxRank;
}

void ZirizeNoteBase::UpdateMove(float playTime, const NoteTiming& timing) {
  _timing = timing;
  // The end position is reached in the middle of the window. With a start at 10, a delay of 1 and
  // a window of 0.5, the travel takes 1.25 seconds: at 10.625 the tile is halfway, and at 11.25 it
  // arrives. The unclamped lerp then carries it on past the line at the same speed.
  const float travel = timing.judgeMentDuration / 2 + timing.judgeMentDelayTime;
  const float progress = travel > 0 ? std::max(playTime - timing.startTime, 0.0f) / travel : 0;
  _noteGroup->transform.position.y = LerpUnclamped(_placement.startPos.y, _placement.endPos.y, progress);

  const float windowOpens = timing.startTime + timing.judgeMentDelayTime;
  if (IsBlank() || playTime < windowOpens) return;
  // This comes before the check for the closing, so an accepted automatic touch still counts when
  // one long frame skips the whole window. Later frames repeat the touch, which a judged tile
  // ignores.
  if (AutoPlayUtility::Instance().IsAutoPlay) InputDown({_placement.startPos.x, kAutoPlayTouchY});
  if (playTime >= windowOpens + timing.judgeMentDuration && _gameState == BGMState::State_Play) {
    SetJudgeMent(true);
  }
}

void ZirizeNoteBase::SetJudgeMentValid(bool active) {
  _judgeMentValid = active;
  if (active) _input = false;
}

void ZirizeNoteBase::InputDown(Vec2) {
  if (ValidInputDown()) SetJudgeMent(false);
}

void ZirizeNoteBase::SetJudgeMent(bool judgeMentOut) {
  if (!_judgeMentValid || _input) return;
  // Both flags change before the callbacks run, so a call that comes back here from one of them
  // returns at once.
  _judgeMentValid = false;
  _input = true;
  _noteState = judgeMentOut ? NoteStateType::JudgeMentOut : NoteStateType::Hit;
  if (!_judgeMentCallback) return;

  // Report reads _judgeMent, so the answer must be stored first. SetHitAction comes last, so that
  // what a hold tile reports from it follows the tile's own report.
  _judgeMent = _judgeMentCallback(*this, judgeMentOut);
  Report(_noteType, 0, *_noteGroup);
  SetHitAction(_judgeMent, judgeMentOut);
}

void ZirizeNoteBase::Report(ZirizeNoteType type, int addScoreValue, Node& pos) {
  _judgeMentDefaultCallback(*this, {type, _judgeMent, addScoreValue, &pos});
}

void ZirizeNoteBase::ReleaseWrapper() {
  if (_noteWrapper) {
    // The pointer is cleared before the release, so the tile no longer refers to its old wrapper
    // while it goes back to the pool.
    std::exchange(_noteWrapper, nullptr)->Release();
  } else {
    GetNode().Destroy();
  }
}

void ZirizeNoteBase::PlaySound(const ZirizeSoundInfo& sound, int delayTicks) const {
  if (sound.Sound == FXSound::None) return;
  CommonUtility::StartTask(PlaySample(sound.Sound, TickToTime(delayTicks), sound.Volume));
}

void ZirizeNoteBase::PlaySounds() const {
  for (const ZirizeSoundInfo& sound : SoundInfoList()) PlaySound(sound, sound.StartTick);
}

Task ZirizeNoteBase::JudgeMentOutAnimation() {
  co_await NextFrame();
  Zirize::SetEnabled(_notes, true);
  // Ten steps of 0.2 seconds make two seconds. Even steps hide the tile and odd ones show it, so
  // it ends visible.
  for (int step = 0; step < 2 * kBlinks; ++step) {
    SetAlpha(_notes, static_cast<float>(step % 2));
    co_await Seconds(kBlinkStepSeconds);
  }
}

}  // namespace Melvo::Mode::Zirize
