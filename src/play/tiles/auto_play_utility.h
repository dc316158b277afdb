#pragma once

#include <vector>

#include "app/prelude.h"
#include "play/clock/game_mode_utility.h"

namespace MelvoUtility {

enum class AutoPlayState {
  None = 0,
  AllPerfect = 1,
  PerfectGreat = 2,
  PerfectGreatBad = 3,
  GreatBad = 4,
  Random = 5,
  Max = 6
};

// The developer's switch: while it is on, tiles press themselves and a run cannot fail.
class AutoPlayUtility {
 public:
  static AutoPlayUtility& Instance() { return Service<AutoPlayUtility>(); }

  bool IsAutoPlay = false;
  AutoPlayState AutoState = AutoPlayState::None;

  // The share of Perfect among the grades drawn; at 0 every grade of the state is as likely.
  float PerfectRate() const { return _perfectRate; }
  void SetPerfectRate(float rate);
  JudgeMent GetAutoJudgement() const;

 private:
  JudgeMent Draw(const std::vector<JudgeMent>& weighted, JudgeMent worst, JudgeMent best) const;

  float _perfectRate = 0;
  std::vector<JudgeMent> _perfectGreatList;
  std::vector<JudgeMent> _perfectGreatBadList;
  std::vector<JudgeMent> _randomList;
};

}  // namespace MelvoUtility
