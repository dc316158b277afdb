#pragma once

#include "app/enums.h"
#include "app/prelude.h"
#include "data/bus/run_result.h"

// What a run needs of the screens around the field. The in-game scene implements them.
namespace Melvo {

// The head-up display.
class IPlayScoreUI {
 public:
  enum class PointType { Star = 0, Crown = 1, SpeedUpStep = 2 };

  virtual ~IPlayScoreUI() = default;
  virtual void Init() = 0;
  virtual void SetGameMode(GameModeType gameMode) = 0;
  // The ready count is over.
  virtual void PointAppearAction() = 0;
  // Called with every hit: it must not allocate.
  virtual void SetScore(int score, bool isAnimation) = 0;
  // A point was won; `value` is how many of its type are held now.
  virtual void SetPoint(PointType type, int value, bool isAutoScoreChange) = 0;
  virtual void AddBonusPoint(int getPoint, bool isAnimation) = 0;
  virtual void AddBonusBox(int getCount, bool isAnimation) = 0;
  // The announcements of bonus time and of a new pass, and the end of either.
  virtual void StartEncoreBonusAction() = 0;
  virtual void StartChangePhaseAction() = 0;
  virtual void StopEncoreAction() = 0;
};

// The points that pop up over a completed hold tile.
class INoteScoreUI {
 public:
  virtual ~INoteScoreUI() = default;
  // The numbers follow their tiles only while this is set.
  virtual void SetGamePlay(bool value) = 0;
  // `trackingTarget` lies in the world. It goes inactive when its tile has left the screen.
  virtual void SetNoteScore(int score, Node& trackingTarget) = 0;
};

// The song's theme behind the field.
class IIngameBgUI {
 public:
  virtual ~IIngameBgUI() = default;
  virtual void LoadThemaBg(int themaIndex) = 0;
  virtual void SetStep(int step, bool isAnimation) = 0;
  virtual void NextStep(bool isLoop) = 0;
};

// The song panel, from which the player starts the run.
class IIngameMusicInfo {
 public:
  virtual ~IIngameMusicInfo() = default;
  virtual void SetMusicInfo(int musicIndex) = 0;
  virtual void Appear() = 0;
};

// A failed run that may go on. The offer ends by calling exactly one of the two callbacks.
struct ContinueOffer {
  GameModeType gameMode = GameModeType::None;
  int curScore = 0;
  int nextNeedScore = 0;  // the points still missing to the next star or crown
  int getStar = 0;
  int getCrown = 0;
  int curSpeedUpStep = 0;
  Action onContinueCallback;
  Action onCloseCallback;
  bool isTutorial = false;
  int rewardCount = 0;    // the song's bonus tiles
  int continueCount = 0;  // the continues used so far
};

class IIngameContinueUI {
 public:
  virtual ~IIngameContinueUI() = default;
  virtual void Open(const ContinueOffer& offer) = 0;
};

class IIngameResultUI {
 public:
  virtual ~IIngameResultUI() = default;
  // The result is saved already.
  virtual void Open(GameModeType gameMode, int speedUpStep, const RunResult& result) = 0;
};

}  // namespace Melvo
