/*
 * Loads a theme's scenery and colour steps, then moves between the steps at once or by a tween.
 * _currentStep is the step being shown or approached, and _changeStartKeys holds the colours from
 * which a change set out. Until LoadThemaBg has found steps, SetStep and NextStep do nothing.
 */
#include "screens/ingame/ingame_bg_ui.h"

#include "data/rules/music_thema_info_utility.h"
#include "fx/skeletal_anim_utility.h"
#include "ui/widgets/gradient_image.h"

namespace Melvo {

IngameBgUI::ColorKeys& IngameBgUI::ShownKeys() const { return _bgGradient->_effectGradient.colorKeys; }

void IngameBgUI::LoadThemaBg(int themaIndex) {
  const MusicThemaInfoCSVData* thema = MusicThemaInfoUtility::GetThemaData(themaIndex);
  if (!thema) return;
  if (auto scenery = MusicThemaInfoUtility::LoadIngameThema(thema->Index)) _bgSkeleton->SetData(scenery);

  // A running change reads _stepKeys at each update, so it stops before the list is emptied.
  _changeTween.Clear();
  _currentStep = 0;
  _stepKeys.clear();
  for (const auto& step : thema->StepColorInfos()) {
    ColorKeys& keys = _stepKeys.emplace_back();
    for (const auto& key : step.colorKeys) keys.push_back({key.color, key.time});
  }
  if (_stepKeys.empty()) return;
  // The second copy makes the room now, so that a step during play allocates nothing.
  _changeStartKeys = ShownKeys() = _stepKeys.front();
  _bgGradient->_effectGradient.alphaKeys = {{1, 0}, {1, 1}};
}

void IngameBgUI::SetStep(int step, bool isAnimation) {
  if (_stepKeys.empty()) return;
  _currentStep = std::clamp(step, 0, static_cast<int>(_stepKeys.size()) - 1);
  // The scenery's animations are named from 1. With 3 steps, a `step` of 7 is clamped to 2 and
  // plays "3".
  SkeletalAnimUtility::SetAnimation(_bgSkeleton, 0, std::to_string(_currentStep + 1), true, isAnimation,
                                    _blendTime);

  _changeTween.Clear();
  if (!isAnimation) {
    ShownKeys() = _stepKeys[_currentStep];
    return;
  }
  // Starts from the colours now on show, so a change that interrupts another goes on without a
  // jump.
  _changeStartKeys = ShownKeys();
  _changeTween = tween::Value(*this, 0, 1, _changeTime).OnUpdate([this](float v) { ShowChange(v); });
}

void IngameBgUI::ShowChange(float progress) {
  const ColorKeys& target = _stepKeys[_currentStep];
  for (std::size_t i = 0; i < target.size(); ++i) {
    // Only the colour blends; the key's time is the target's from the first update on.
    ShownKeys()[i] = {LerpUnclamped(_changeStartKeys[i].color, target[i].color, progress), target[i].time};
  }
}

void IngameBgUI::NextStep(bool) {
  // With 3 steps, step 2 leads to (2 + 1) % 3 = 0. The check also keeps the remainder from
  // dividing by zero.
  if (!_stepKeys.empty()) SetStep((_currentStep + 1) % static_cast<int>(_stepKeys.size()), true);
}

void IngameBgUI::TestChange() {
  SetStep(_testStep, _testAnimation);
  for (const auto& [color, time] : ShownKeys())
    console::Info("{}: {} {} {}", time, color.r, color.g, color.b);
}

void IngameBgUI::ListHandlers(Handlers& handlers) { handlers.Add("TestChange", &IngameBgUI::TestChange); }

}  // namespace Melvo
