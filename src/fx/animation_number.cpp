/*
 * Builds a row of image nodes once, on waking, and shows a number by handing them sprites from its
 * right end to its left and disabling those left over. UpdateValue() runs a tween from 0 to 1
 * whose updates go through SetValueUI() to ShowPictures(), and FinishCount() makes the value
 * reached the start of the next count. Until the images exist, requests wait in `early_` and are
 * then run in the order they came.
 */
#include "fx/animation_number.h"

#include "app/common_utility.h"
#include "engine/ui/image.h"
#include "fx/counting.h"

namespace Melvo {

void AnimationNumber::Awake() {
  // With no pictures given, nothing is built and the object never counts as initialized, so
  // requests only gather.
  if (_numberInfo.empty()) return;
  _sizedelta = _numberInfo.front()._sprite->size;
  CreateImageObject();
  // Must be set before the two steps below, which would otherwise queue themselves again.
  _initializeDone = true;
  InitializeValue();
  for (const Action& request : std::exchange(early_, {})) request();
}

void AnimationNumber::CreateImageObject() {
  Node& model = _defaultNumImage->GetNode();
  // Enough for the longest number: 8 digits with commas need 8 + 7 / 3 = 10 images, and a symbol
  // makes it 11.
  const int count = _maxNumberCount + GetCommaCount(_maxNumberCount) + (_special ? 1 : 0);
  for (int i = 0; i < count; ++i) {
    Node& node = model.Parent()->AddChild(model.name);
    node.transform = model.transform;
    node.SetSize(_sizedelta);
    auto& image = node.Add<Image>();
    image.color = _defaultNumImage->color;
    image.raycastTarget = _defaultNumImage->raycastTarget;
    _numberImage.emplace_back(image);
  }
  model.SetActive(false);
}

void AnimationNumber::InitializeValue() {
  if (!_initializeDone) return early_.push_back([this] { InitializeValue(); });
  if (_valueUpdateTween.IsRunning()) return;
  // A length of 0 disables every image, even where `_viewZero` would show a 0.
  ShowPictures(0, 0);
  CommonUtility::SetActive(_scaleAniTrasform, false);
  _currentValue = _prevValue = 0;
}

void AnimationNumber::UpdateValue(int value) {
  if (!_initializeDone) return early_.push_back([this, value] { UpdateValue(value); });
  // Comes before the new value is stored: completing the old count runs FinishCount() while
  // `_currentValue` is still its target, so the new count starts from there.
  _valueUpdateTween.Clear(/*complete=*/true);
  _currentValue = value;
  if (_animationTime <= 0) return FinishCount();
  _valueUpdateTween = tween::Value(*this, 0, 1, _animationTime)
                          .OnUpdate([this](float ratio) {
                            // From 100 to 200, a ratio of 0.25 shows 125. Without the value
                            // animation the target shows from the first update and only the pulse
                            // moves.
                            const int shown = _valueChangeAnimation
                                                  ? CountedValue(_prevValue, _currentValue, ratio)
                                                  : _currentValue;
                            SetValueUI(shown, _sclaeCurve.Evaluate(ratio));
                          })
                          .OnComplete([this] { FinishCount(); });
}

void AnimationNumber::FinishCount() {
  _prevValue = _currentValue;
  SetValueUI(_currentValue, 0);
}

void AnimationNumber::SetValueUI(int value, float pulse) {
  const int length = GetLength(value);
  // Digits and commas must fit; the symbol is not counted here, as ShowPictures() leaves it out
  // when no image remains.
  if (length + GetCommaCount(length) > std::ssize(_numberImage)) return;
  ShowPictures(value, length);

  const Vec3 scale(Vec2(1 + _scaleRate * pulse), 1);
  _scaleGroup->transform.scale = scale;
  for (const Ref<Node>& node : _scaleAniTrasform) node->transform.scale = scale;
  CommonUtility::SetActive(_scaleAniTrasform, length > 0);
}

void AnimationNumber::ShowPictures(int value, int length) {
  const int commas = GetCommaCount(length);
  // The digit to the left of a comma is given a comma's room too, hence the 2: 1234 takes three
  // digit widths and two comma widths.
  float x = GetStartPosition((length - commas) * GetValueSize() + commas * 2 * GetCommaSize());
  auto image = _numberImage.rbegin();
  const auto put = [&](SpritePtr sprite, float advance, float y) {
    // Steps left before placing, so `x` is at first the right end and not the last digit's
    // position.
    x -= advance;
    (*image)->sprite = std::move(sprite);
    (*image)->GetNode().SetLocalPosition({x, y, 0});
    (*image++)->SetEnabled(true);
  };

  for (int place = 0; place < length; ++place) {
    const bool afterComma = _useComma && place > 0 && place % 3 == 0;
    if (afterComma) put(GetSprite(NumType::Num_Comma), GetCommaSize(), _commaOffSetY);
    // `place` counts from the right but GetValue() from the left: in 1234, place 0 is index 3, the
    // digit 4.
    const int digit = GetValue(value, length - 1 - place, length);
    put(GetSprite(NumType{digit}), afterComma ? GetCommaSize() : GetValueSize(), 0);
  }
  if (_special && length > 0 && image != _numberImage.rend()) put(_special, GetValueSize(), 0);
  for (; image != _numberImage.rend(); ++image) (*image)->SetEnabled(false);
}

int AnimationNumber::GetLength(int value) const {
  // The loop finds no digits in 0, so that case is set here. A negative value has length 0 and
  // shows nothing.
  int length = value == 0 && _viewZero ? 1 : 0;
  for (; value > 0; value /= 10) ++length;
  return length;
}

int AnimationNumber::GetValue(int value, int index, int length) {
  // Drops the digits to the right of the wanted one: for index 1 of 1234 it leaves 12, whose last
  // digit is 2.
  for (int place = index + 1; place < length; ++place) value /= 10;
  return index == 0 ? value : value % 10;
}

float AnimationNumber::GetStartPosition(float totalsize) const {
  switch (_align) {
    case Align::Left: return totalsize;
    // With digit and comma both 40 wide, a single digit starts at 20 + 20 = 40 and so lands on 0.
    case Align::Center: return (GetValueSize() + GetCommaSize()) / 4 + totalsize / 2;
    case Align::Right: return _sizedelta.x;
  }
  return 0;
}

const NumberUIInfo* AnimationNumber::GetNumberInfo(NumType type) const {
  const auto found = std::ranges::find(_numberInfo, type, &NumberUIInfo::_type);
  return found == _numberInfo.end() ? nullptr : &*found;
}

void AnimationNumber::ListHandlers(Handlers& handlers) {
  handlers.Add("TestInitialize", &AnimationNumber::InitializeValue);
  handlers.Add("TestUpdateValue1", &AnimationNumber::TestUpdateValue1);
  handlers.Add("TestUpdateValue123", &AnimationNumber::TestUpdateValue123);
  handlers.Add("TestUpdateValue1234", &AnimationNumber::TestUpdateValue1234);
  handlers.Add("TestUpdateValue", &AnimationNumber::TestUpdateValue);
}

}  // namespace Melvo
