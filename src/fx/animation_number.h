#pragma once

#include <vector>

#include "app/common_behaviour.h"
#include "engine/tween/tween.h"
#include "fx/number_ui_info.h"

namespace Melvo {

// A number built from digit pictures, which counts to each new value with a pulse. What is asked of it before
// it has woken is done once it has.
class AnimationNumber : public CommonBehaviour {
 public:
  // Which part of the number lies at the origin.
  enum class Align { Left = 0, Center = 1, Right = 2 };

  std::vector<NumberUIInfo> _numberInfo;  // the first one's sprite gives all pictures their size
  Link<Image> _defaultNumImage;           // the pictures take its parent, placement and colour
  Link<Node> _scaleGroup;
  SpritePtr _special;  // a symbol in front of the number
  Align _align = Align::Left;
  int _maxNumberCount = 8;
  Curve _sclaeCurve;
  float _commaOffSetY = 0;
  bool _viewZero = false;
  bool _useComma = false;
  float _animationTime = 0;
  float _scaleRate = 0;
  bool _valueChangeAnimation = false;
  // The room for a digit and for a comma, in widths of a picture.
  float _valueSizeRate = 1;
  float _commaSizeRate = 1;
  std::vector<Ref<Node>> _scaleAniTrasform;  // these pulse too, and show only while there are digits
  int _testValue = 0;

  int CurrentValue() const { return _currentValue; }
  int PrevValue() const { return _prevValue; }

  // Back to 0 and no pictures, unless a count runs.
  void InitializeValue();
  // A value with more digits than there are pictures leaves the last one showing.
  void UpdateValue(int value);

  // For trying it from a template.
  void TestUpdateValue1() { UpdateValue(1); }
  void TestUpdateValue123() { UpdateValue(123); }
  void TestUpdateValue1234() { UpdateValue(1234); }
  void TestUpdateValue() { UpdateValue(_testValue); }

  void ListHandlers(Handlers& handlers) override;

 private:
  void Awake() override;

  void CreateImageObject();
  void FinishCount();
  void SetValueUI(int value, float pulse);
  void ShowPictures(int value, int length);

  int GetLength(int value) const;
  // The digit at `index`, counted from the left of a number of `length` digits.
  static int GetValue(int value, int index, int length);
  int GetCommaCount(int length) const { return _useComma ? std::max(length - 1, 0) / 3 : 0; }
  float GetValueSize() const { return _sizedelta.x * _valueSizeRate; }
  float GetCommaSize() const { return _sizedelta.x * _commaSizeRate; }
  // Where the number's right end is.
  float GetStartPosition(float totalsize) const;
  const NumberUIInfo* GetNumberInfo(NumType type) const;
  bool ValidInfo(NumType type) const { return GetNumberInfo(type) != nullptr; }
  SpritePtr GetSprite(NumType type) const { return ValidInfo(type) ? GetNumberInfo(type)->_sprite : nullptr; }

  std::vector<Ref<Image>> _numberImage;  // filled from the end
  Vec2 _sizedelta{0};
  int _currentValue = 0;
  int _prevValue = 0;
  bool _initializeDone = false;
  Tween _valueUpdateTween;
  std::vector<Action> early_;
};

}  // namespace Melvo
