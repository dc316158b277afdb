#pragma once

#include <vector>

#include "app/common_behaviour.h"
#include "play/chart/chart.h"
#include "play/clock/game_mode_utility.h"

namespace Melvo {

// A table of points by judgement, for a template to hold.
class ScoreInfo : public CommonBehaviour {
 public:
  float _defaultScore = 100'000;
  std::vector<int> _scoreTable;

  float GetDefaultScore() const { return _defaultScore; }
  // The same for every type of note; 0 for a judgement that the table does not have.
  int GetScore(NoteType /*type*/, JudgeMent judgement) const {
    const auto index = static_cast<std::size_t>(judgement);
    return index < _scoreTable.size() ? _scoreTable[index] : 0;
  }
};

}  // namespace Melvo
