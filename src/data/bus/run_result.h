#pragma once

#include <vector>

#include "app/enums.h"

namespace Melvo {

// What the play controller reports when a run is over.
struct RunReport {
  int musicIndex = 0;
  int score = 0;
  int getStar = 0;
  int getCrown = 0;
  // The bonus points collected; each is worth one gold.
  int getBonus = 0;
  bool isTutorial = false;
  std::vector<int> getBonusBoxList{};
  GameModeType gameMode = GameModeType::EndlessTileMode;
  // The highest tempo step reached.
  int speedUpStep = 0;
};

// What the run came to: the values delivered with GAME_RESULT.
struct RunResult {
  int musicIndex = 0;
  int score = 0;
  int getStar = 0;
  int getCrown = 0;
  // The bonus gold that was credited.
  int getBonusPoint = 0;
  bool isTutorial = false;
  bool isNewRecord = false;
  bool isLevelUp = false;
  int levelUpRewardGold = 0;
  int levelUpRewardAp = 0;
  // Not credited yet: the player opens them on the result screen.
  std::vector<int> getBonusBoxList{};
  // Reported at the top level too, where it is not added.
  int getExp = 0;
  int preLevel = 0;
  int preExp = 0;
  int curLevel = 0;
  int curExp = 0;

  bool operator==(const RunResult&) const = default;
};

}  // namespace Melvo
