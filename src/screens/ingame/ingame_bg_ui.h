#pragma once

#include <vector>

#include "app/common_behaviour.h"
#include "engine/tween/tween.h"
#include "play/play_screens.h"

namespace engine {
class SkeletonGraphic;
}

namespace Melvo {

class GradientImage;

// The song's theme behind the field: scenery over a band of colours. Both move on a step with the tempo.
class IngameBgUI : public CommonBehaviour, public IIngameBgUI {
 public:
  Link<GradientImage> _bgGradient;
  Link<SkeletonGraphic> _bgSkeleton;
  float _changeTime = 1;  // of the colours
  float _blendTime = 1;   // of the scenery
  int _testStep = 1;
  bool _testAnimation = true;

  // An unknown theme changes nothing.
  void LoadThemaBg(int themaIndex) override;
  // `step` counts from 0, and is clamped to the theme's steps.
  void SetStep(int step, bool isAnimation) override;
  // After the last step comes the first.
  void NextStep(bool isLoop) override;
  int CurrentStep() const { return _currentStep; }

  // For developers: shows `_testStep` and prints the colours.
  void TestChange();

  void ListHandlers(Handlers& handlers) override;

 private:
  using ColorKeys = std::vector<Gradient::ColorKey>;

  ColorKeys& ShownKeys() const;
  void ShowChange(float progress);

  std::vector<ColorKeys> _stepKeys;  // of the current theme
  ColorKeys _changeStartKeys;
  int _currentStep = 0;
  Tween _changeTween;
};

void BuildIngameBg(Node& root);

}  // namespace Melvo
