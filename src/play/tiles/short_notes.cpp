/*
 * Gives the short tiles their looks, and their answers to a hit, a miss or a rewind. IsHit decides
 * for struck, bonus and box tiles whether a grade counts, while a miss tile reacts to every grade
 * unless it was judged out. The Initialize and SetRestart overrides run the base's step first and
 * then put back what a hit had changed on the tile. Tap tiles of one chord sound together, and the
 * mute flag keeps each from sounding twice.
 */
#include "play/tiles/short_notes.h"

#include "audio/sound_manager.h"
#include "play/tiles/auto_play_utility.h"

namespace Melvo::Mode::Zirize {
namespace {

constexpr float kBonusFadeSeconds = 0.2f;

bool IsHit(JudgeMent judgeMent, bool judgeMentOut) { return !judgeMentOut && judgeMent != JudgeMent::Miss; }

}  // namespace

void StruckNote::Initialize() {
  ZirizeNoteBase::Initialize();
  // The hit animation draws on this same renderer, so the normal picture has to be put back before
  // the tile is used again.
  _baseNote_Normal->sprite = _baseNote_NormalSprite;
}

void StruckNote::SetRestart() {
  ZirizeNoteBase::SetRestart();
  // A tile that has sounded is mute, and after a rewind it must be able to sound again.
  SetMute(false);
  _baseNote_Normal->sprite = _baseNote_NormalSprite;
}

void StruckNote::SetHitAction(JudgeMent judgeMent, bool judgeMentOut) {
  // A tile that was judged out blinks and goes no further; a Miss that was not judged out changes
  // nothing here.
  if (judgeMentOut) StartBlinking();
  if (!IsHit(judgeMent, judgeMentOut)) return;
  OnStruck();
  StartTask(DefaultHitAnimation());
}

Task StruckNote::DefaultHitAnimation() {
  co_await NextFrame();
  Task frames = _baseNote_SuccessAni.ShowOn(_baseNote_Normal);
  co_await frames;
}

void StruckNote::Wear(const SkinUtility::TapNoteSkinInfo& skin) {
  // The picture is also stored, because Initialize and SetRestart put the stored one back. A skin
  // without it leaves the present picture in place.
  if (skin.NoteBase_Normal) _baseNote_Normal->sprite = _baseNote_NormalSprite = skin.NoteBase_Normal;
  const auto& frames = skin.NoteBase_SuccessAni;
  // The frames are taken as a whole or not at all: a single null among them keeps the old
  // animation.
  if (!frames.empty() && std::ranges::count(frames, nullptr) == 0) _baseNote_SuccessAni.sprites = frames;
}

void ZirizeTapNote::NoteHitCallback(const ZirizeNoteBase& hit) {
  // Both ticks must match: tiles that start together at 960 but end at 1200 and 1440 do not set
  // each other off.
  const bool sameChord = hit.NoteStartTick() == NoteStartTick() && hit.BaseEndTick() == BaseEndTick();
  if (sameChord && &hit != this && GetNode().IsActiveSelf()) PlaySoundsOnce();
}

void ZirizeTapNote::PlaySoundsOnce() {
  if (IsMute()) return;
  // From here on the flag means that the tile has sounded, so one that already played with its
  // chord stays silent at a later call.
  SetMute(true);
  PlaySounds();
}

void ZirizeStartNote::Initialize() {
  StruckNote::Initialize();
  _startObject->SetActive(true);
}

void ZirizeBonusNote::Initialize() {
  ZirizeNoteBase::Initialize();
  ShowIcon();
}

void ZirizeBonusNote::SetRestart() {
  ZirizeNoteBase::SetRestart();
  ShowIcon();
}

void ZirizeBonusNote::ShowIcon() {
  _fade.Clear();
  _frontIcon->SetActive(true);
}

void ZirizeBonusNote::SetHitAction(JudgeMent judgeMent, bool judgeMentOut) {
  if (!IsHit(judgeMent, judgeMentOut)) return;
  _frontIcon->SetActive(false);
  _fade =
      tween::Value(*this, 1, 0, kBonusFadeSeconds).OnUpdate([this](float alpha) { SetAlpha(_notes, alpha); });
  PlaySounds();
}

void ZirizeBonusNote::SetSkin(const SkinUtility::NoteSkinGroup& skin) {
  Redress(_baseNote_Normal, skin.BonusNoteInfo.NoteBase_Normal);
}

void ZirizeBonusBoxNote::Initialize() {
  ZirizeNoteBase::Initialize();
  _bonusBoxNote->SetActive(true);
}

void ZirizeBonusBoxNote::SetHitAction(JudgeMent judgeMent, bool judgeMentOut) {
  if (IsHit(judgeMent, judgeMentOut)) _bonusBoxNote->SetActive(false);
}

void ZirizeMissNote::StartNote(const NotePlacement& placement, const NoteTiming& timing) {
  // The base comes first, as the length and height read below depend on the placement it is given.
  ZirizeNoteBase::StartNote(placement, timing);
  // A blank of exactly one row still uses the tap picture; only a longer one gets the stretched
  // picture, fitted anew at each start.
  const bool isLong = TickLength() > kTicksPerRow;
  _tapMissObject->SetActive(!isLong);
  _longMissObject->SetActive(isLong);
  if (isLong) _longMissPicture.Fit(NoteHeight());
}

bool ZirizeMissNote::ValidInputDown() const {
  // During auto play a miss tile takes no press at all, so a touch cannot set off its mistake.
  return ZirizeNoteBase::ValidInputDown() && !AutoPlayUtility::Instance().IsAutoPlay;
}

void ZirizeMissNote::SetHitAction(JudgeMent, bool judgeMentOut) {
  // Being judged out means that nobody pressed the tile, which is how a miss tile should pass. Any
  // press is a mistake, whatever its grade.
  if (judgeMentOut) return;
  StartBlinking();
  SoundManagerEntryExtension::Play(FXSound::MissNote);
}

void ZirizeMissNote::SetSkin(const SkinUtility::NoteSkinGroup& skin) {
  Redress(_baseNote_Normal, skin.MissNoteInfo.NoteBase_Normal);
}

}  // namespace Melvo::Mode::Zirize
