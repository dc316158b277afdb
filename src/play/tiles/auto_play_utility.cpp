/*
 * Draws the grades for tiles that press themselves. SetPerfectRate prepares weighted lists, and
 * GetAutoJudgement passes Draw the list and the range of grades that belong to the current state.
 * Draw uses the list while the rate is above 0, and the range otherwise.
 */
#include "play/tiles/auto_play_utility.h"

namespace MelvoUtility {
namespace {

using enum JudgeMent;

// About a hundred grades: Perfect at `rate`, and the others in equal shares.
std::vector<JudgeMent> Weighted(float rate, std::initializer_list<JudgeMent> others) {
  constexpr int kPercent = 100;
  const int perfect = static_cast<int>(rate * kPercent);
  std::vector<JudgeMent> grades(perfect, Perfect);
  // The extra round makes up for what the division drops. A rate of 0.5 with two others gives 50
  // Perfect and 26 rounds, 102 grades in all.
  const int rounds = rate < 1 ? (kPercent - perfect) / static_cast<int>(others.size()) + 1 : 0;
  for (int i = 0; i < rounds; ++i) grades.insert(grades.end(), others);
  return grades;
}

}  // namespace

void AutoPlayUtility::SetPerfectRate(float rate) {
  _perfectRate = rate;
  // The old lists may stay, since Draw does not read them at such a rate.
  if (rate <= 0) return;
  _perfectGreatList = Weighted(rate, {Great});
  _perfectGreatBadList = Weighted(rate, {Great, Good});
  _randomList = Weighted(rate, {Great, Good, Miss});
}

JudgeMent AutoPlayUtility::GetAutoJudgement() const {
  switch (AutoState) {
    case AutoPlayState::AllPerfect: return Perfect;
    case AutoPlayState::PerfectGreat: return Draw(_perfectGreatList, Great, Perfect);
    case AutoPlayState::PerfectGreatBad: return Draw(_perfectGreatBadList, Good, Perfect);
    case AutoPlayState::GreatBad: return Draw(_perfectGreatBadList, Good, Great);
    case AutoPlayState::Random: return Draw(_randomList, Miss, Perfect);
    default: return Miss;
  }
}

JudgeMent AutoPlayUtility::Draw(const std::vector<JudgeMent>& weighted, JudgeMent worst,
                                JudgeMent best) const {
  if (_perfectRate > 0) return weighted[Random().Range(0, static_cast<int>(weighted.size()))];
  // The upper bound is exclusive, hence the + 1. It needs grades whose values run without a gap
  // from `worst` up to `best`.
  return static_cast<JudgeMent>(Random().Range(static_cast<int>(worst), static_cast<int>(best) + 1));
}

}  // namespace MelvoUtility
