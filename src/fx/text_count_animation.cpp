/*
 * Counts a text from its last settled number to a new one. SetCount starts a tween whose ratio
 * drives ShowCount; its completion, like the unanimated path, ends in UpdateEnd, which writes the
 * exact number and restores the resting scale. Without a text, Initialize and SetCount do nothing.
 */
#include "fx/text_count_animation.h"

#include "engine/ui/text.h"
#include "fx/counting.h"

namespace Melvo {

void TextCountAnimation::Initialize() {
  if (!_animationText) return;
  FinishRunningCount();
  _orgScale = TextScale();
  _currentValue = 0;
  UpdateEnd();
}

void TextCountAnimation::SetCount(int count, bool isAnimation) {
  if (!_animationText) return;
  // This must come before the new count is stored: UpdateEnd copies _currentValue to _prevValue,
  // so the other way round the count would start from its own target.
  FinishRunningCount();
  _currentValue = count;
  if (_animationTime <= 0 || !isAnimation || count == _prevValue) return UpdateEnd();
  if (!_orgScale) _orgScale = TextScale();
  _updateTween = tween::Value(*this, 0, 1, _animationTime)
                     .OnUpdate([this](float ratio) { ShowCount(ratio); })
                     .OnComplete([this] { UpdateEnd(); });
}

void TextCountAnimation::ShowCount(float ratio) {
  const float swell = _sclaeCurve.Evaluate(ratio) * _scaleRate;
  TextScale() = *_orgScale + Vec3(swell, swell, 0);
  SetCountText(_valueChangeAnimation ? CountedValue(_prevValue, _currentValue, ratio) : _currentValue);
}

void TextCountAnimation::SetCountText(int count) {
  if (count == 0 && !viewZero) return _animationText->SetText("");
  const char* sign = _usePlusMark && count > 0 ? "+" : "";
  _animationText->SetText(sign + (_useComma ? WithThousandsSeparators(count) : std::to_string(count)));
}

void TextCountAnimation::UpdateEnd() {
  SetCountText(_currentValue);
  _prevValue = _currentValue;
  if (_orgScale) TextScale() = *_orgScale;
}

Vec3& TextCountAnimation::TextScale() const { return _animationText->GetNode().transform.scale; }

}  // namespace Melvo
