#pragma once

#include <optional>

#include "app/common_behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

namespace Melvo {

// A number in a text, which counts to each new value while it swells and shrinks.
class TextCountAnimation : public CommonBehaviour {
 public:
  Link<Text> _animationText;
  Curve _sclaeCurve;      // over the count; times `_scaleRate`, it is added to the text's scale
  bool viewZero = false;  // otherwise 0 is an empty text
  bool _useComma = false;
  bool _usePlusMark = false;
  float _animationTime = 0.5f;
  float _scaleRate = 1.2f;
  bool _valueChangeAnimation = true;  // otherwise the new value shows at once, and only pulses
  int _currentValue = 0;              // shown, or being counted to

  // Shows 0, and takes the text's scale as the one to rest at. Runs by itself on waking.
  void Initialize();
  // A count that still runs jumps to its end first.
  void SetCount(int count, bool isAnimation = true);
  // Only writes the text.
  void SetCountText(int count);
  void UpdateEnd();

 private:
  void Awake() override { Initialize(); }

  void FinishRunningCount() { _updateTween.Clear(/*complete=*/true); }
  void ShowCount(float ratio);
  Vec3& TextScale() const;

  Tween _updateTween;
  int _prevValue = 0;
  std::optional<Vec3> _orgScale;  // none until it is initialised or first counts
};

}  // namespace Melvo
