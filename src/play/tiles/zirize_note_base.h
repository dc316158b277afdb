#pragma once

#include <optional>
#include <span>

#include "app/object_pool.h"
#include "engine/graphics/view.h"
#include "engine/input/collider.h"
#include "play/chart/chart.h"
#include "play/clock/game_mode_utility.h"
#include "play/input/object_input.h"
#include "play/tiles/skin_utility.h"
#include "play/tiles/tile_pictures.h"

namespace Melvo::Mode::Zirize {

class ZirizeNoteBase;

// `Miss` is the blank tile. LongMid and LongEnd are what a hold tile reports while it is held, and at its
// end.
enum class ZirizeNoteType {
  None = 0,
  Start = 1,
  Tap = 2,
  Long = 3,
  Bonus = 4,
  BonusBox = 5,
  LongMid = 6,
  LongEnd = 7,
  Miss = 8
};

// The index of every blank tile.
inline constexpr int kBlankNoteIndex = 10000;
// Tiles lie at this depth per rank (DepthRank), nearer the camera the lower it is.
inline constexpr float kDepthPerRank = 0.0001f;
// Behind every tile but the blank ones, which stand for the bare field.
inline constexpr float kOverBareFieldDepth = (kBlankNoteIndex - 0.5f) * kDepthPerRank;

// A tile's times at the present tempo, in seconds of play time.
struct NoteTiming {
  float startTime = 0;  // its spawn
  float divideTickTime = 0;
  float judgeMentDelayTime = 0;  // from its spawn to the opening of its window
  float judgeMentDuration = 0;   // of the window, in whose middle it meets the line
};

// What a tile is put on its lane for.
struct NotePlacement {
  int noteIndex = 0;  // in the chart or among the bonus rows; for a box, the box's id
  int baseStartTick = 0;
  int baseEndTick = 0;
  int noteStartTick = 0;  // on the play clock
  int lane = 0;           // from 0, after the pass's remapping
  Vec3 startPos{0};
  Vec3 endPos{0};
  std::span<const ZirizeSoundInfo> soundList;  // the chart's, which outlives the tile
  int scorePoint = 0;
};

// What a tile tells the play controller after its judgement, and a hold tile while it is held.
struct NoteReport {
  ZirizeNoteType type = ZirizeNoteType::None;
  JudgeMent judgement = JudgeMent::Miss;
  int addScoreValue = 0;
  Node* pos = nullptr;  // where a number would pop up
};

// Asks what a touch, or the closing of the window, means.
using ZirizeJudgeMentCallback = Callback<JudgeMent(ZirizeNoteBase&, bool judgementOut)>;
using ZirizeDefaultJudgeMentCallback = Callback<void(const ZirizeNoteBase&, const NoteReport&)>;
using NotePool = ObjectPool<Ref<ZirizeNoteBase>>;

// A falling tile. It moves with the beat clock, and once the play controller has made it judgeable it judges
// itself once: when it is touched, or when its window closes. There is no such thing as too early.
class ZirizeNoteBase : public ObjectInputBase {
 public:
  enum class NoteStateType { None = 0, Normal = 1, Hit = 2, JudgeMentOut = 3 };

  Link<Node> _noteGroup;               // what moves; its origin is the middle of the tile's lower edge
  Link<Node> _noteScalePositionGroup;  // one row high, and stretched to the tile's length
  Link<BoxCollider> _collider;
  Renderers _notes;  // all that blinks and fades
  ZirizeJudgeMentCallback _judgeMentCallback;
  ZirizeDefaultJudgeMentCallback _judgeMentDefaultCallback;

  ZirizeNoteType NoteType() const { return _noteType; }
  // A tap or a hold tile: one that must be hit.
  bool IsChartNote() const { return _noteType == ZirizeNoteType::Tap || _noteType == ZirizeNoteType::Long; }
  bool IsBlank() const { return _noteType == ZirizeNoteType::Miss; }
  int Index() const { return _placement.noteIndex; }
  int Lane() const { return _placement.lane; }
  int BaseStartTick() const { return _placement.baseStartTick; }
  int BaseEndTick() const { return _placement.baseEndTick; }
  int NoteStartTick() const { return _placement.noteStartTick; }
  int ScorePoint() const { return _placement.scorePoint; }
  std::span<const ZirizeSoundInfo> SoundInfoList() const { return _placement.soundList; }
  Node& NoteGroup() const { return *_noteGroup; }

  NoteStateType NoteState() const { return _noteState; }
  // Meant to be hit, and not judged yet.
  bool IsWaiting() const { return _noteState == NoteStateType::Normal && !IsBlank(); }
  bool IsInput() const { return _input; }
  // Judgeable, not judged yet, and the game not paused.
  bool IsJudgeMentValid() const;
  // It has fallen its own height and one row more past the line.
  bool IsNoteEnd() const;
  // A good place in the world for a finger; nothing while the tile is out of view.
  std::optional<Vec2> TouchSpot(const View& view) const;

  virtual void StartNote(const NotePlacement& placement, const NoteTiming& timing);
  void SetBpm(const NoteTiming& timing) { _timing = timing; }
  void UpdateMove(float playTime, const NoteTiming& timing);
  // Making a tile judgeable also forgets that it was judged.
  void SetJudgeMentValid(bool active);
  void SetGameState(BGMState state) { _gameState = state; }
  void SetMute(bool mute) { _isMute = mute; }
  // For a continue: as if it had never been judged.
  virtual void SetRestart();
  virtual void SetSkin(const SkinUtility::NoteSkinGroup&) {}

  void SetNoteWrapper(NotePool::Wrapper* wrapper) { _noteWrapper = wrapper; }
  // Goes back to its pool; without one, it destroys itself.
  virtual void ReleaseWrapper();

  bool ValidInputDown() const override { return IsJudgeMentValid() && _gameState == BGMState::State_Play; }
  void InputDown(Vec2 pos) override;

 protected:
  explicit ZirizeNoteBase(ZirizeNoteType noteType) : _noteType(noteType) {}

  Node* InputObject() const override { return &_collider->GetNode(); }
  // Undoes whatever the tile's last use has left.
  virtual void Initialize();
  // The reaction to its judgement.
  virtual void SetHitAction(JudgeMent judgeMent, bool judgeMentOut) = 0;
  void SetJudgeMent(bool judgeMentOut);
  void Report(ZirizeNoteType type, int addScoreValue, Node& pos);

  int TickLength() const { return BaseEndTick() - BaseStartTick(); }
  float NoteHeight() const { return kRowHeight * TickLength() / kTicksPerRow; }
  float TickToTime(int ticks) const { return ticks * _timing.divideTickTime; }
  bool IsMute() const { return _isMute; }

  // Plays one sample `delayTicks` from now. It outlives the tile.
  void PlaySound(const ZirizeSoundInfo& sound, int delayTicks) const;
  void PlaySounds() const;
  void StartBlinking() { _judgeMentOutTask = StartTask(JudgeMentOutAnimation()); }

 private:
  // The lower, the nearer to the camera and to a finger.
  int DepthRank() const;
  void RestorePictures();
  Task JudgeMentOutAnimation();

  const ZirizeNoteType _noteType;
  NotePlacement _placement;
  NoteTiming _timing;
  NoteStateType _noteState = NoteStateType::None;
  BGMState _gameState = BGMState::State_None;
  JudgeMent _judgeMent = JudgeMent::Miss;
  bool _judgeMentValid = false;
  bool _input = false;   // it has been judged
  bool _isMute = false;  // its samples have been played
  NotePool::Wrapper* _noteWrapper = nullptr;
  TaskHandle _judgeMentOutTask;
};

}  // namespace Melvo::Mode::Zirize
