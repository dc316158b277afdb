/*
 * Shows a level and its gauge. AddExp works out the final level and experience first, then shows
 * them at once or runs a tween: StepCount moves the gauge through the levels, and the tween's end
 * sets the final values, which also corrects whatever the steps left over.
 */
#include "screens/common/counters/my_level.h"

#include "data/state/data_manager.h"
#include "screens/common/counters/my_goods.h"

namespace Melvo {

void MyLevel::Start() { SetLvUI(DataManager::PlayerInfo().Level, DataManager::PlayerInfo().Exp); }

void MyLevel::SetLvUI(int Lv, int exp) {
  _level = Lv;
  _exp = exp;
  _lvTxt->SetText(std::to_string(Lv));
  GaugeUpdate(_gaugeImg, exp, PlayerLevelUtility::GetNextExp(Lv));
}

void MyLevel::AddExp(int addExp, bool isAnimation) {
  const auto last = PlayerLevelUtility::AddExp(_level, _exp, addExp);
  if (isAnimation) {
    AddExpGaugeAnimation(last, addExp);
  } else {
    SetLvUI(last.level, last.exp);
  }
}

void MyLevel::AddExpGaugeAnimation(PlayerLevelUtility::LevelAndExp last, int addExp) {
  if (addExp == 0) return;
  count_ = {_exp, PlayerLevelUtility::GetNextExp(_level), addExp};
  MyGoods::RequestCountSound();
  // The earlier tween is cleared first, so that two counts don't drive the gauge together.
  _gaugeTween.Clear();
  _gaugeTween = tween::Value(*this, 0.0f, 1.0f, _countAnimationTime)
                    .OnUpdate([this, last, addExp](float ratio) {
                      StepCount(last.level, ratio);
                      _scaleGroup->transform.scale = CountPulse(_countAnimationScaleValue, addExp, ratio);
                    })
                    .OnComplete([this, last] {
                      SetLvUI(last.level, last.exp);
                      _scaleGroup->transform.scale = Vec3(1);
                    });
}

void MyLevel::StepCount(int lastLevel, float ratio) {
  auto& [preExp, preMaxExp, addExpCount] = count_;
  int shown = preExp + static_cast<int>(static_cast<float>(addExpCount) * ratio);
  // Passes at most one level per update and never goes beyond the final one. From 80 of 100 with
  // 40 to add, ratio 0.5 shows 100: the next level begins at 0 with 20 left to add.
  if (shown >= preMaxExp && _level < lastLevel) {
    _lvTxt->SetText(std::to_string(++_level));
    addExpCount = std::max(0, addExpCount - std::max(0, preMaxExp - preExp));
    // Both are lowered, so that the gauge below already shows the new level.
    preExp = shown -= preMaxExp;
    preMaxExp = PlayerLevelUtility::GetNextExp(_level);
  }
  GaugeUpdate(_gaugeImg, shown, preMaxExp);
}

void MyLevel::GaugeUpdate(Image* gaugeImage, int curCount, int maxCount) {
  if (gaugeImage) gaugeImage->fillAmount = maxCount <= 0 ? 1 : GetGaugeRate(curCount, maxCount);
}

float MyLevel::GetGaugeRate(int curCount, int maxCount) {
  return InverseLerp(0, static_cast<float>(maxCount), static_cast<float>(curCount));
}

}  // namespace Melvo
