#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "screens/ingame/hud/score_ui_group.h"

namespace engine {
class HorizontalLayoutGroup;
}

namespace Melvo {

// A score built from digit pictures in a row of fixed positions, which counts to each new value with a pulse.
class ScoreUIManager : public CommonBehaviour {
 public:
  // Which part of the number stays in place as it grows.
  enum class Align { Left = 0, Center = 1, Right = 2 };

  std::vector<NumberUIInfo> _numberInfo;        // the zero's sprite gives all positions their size
  NumberUIInfo _specialInfo;                    // the thousands separator
  Link<HorizontalLayoutGroup> _numLayoutGroup;  // its node is the row of digits
  Link<Node> _commaGroupBase;
  Ref<Node> _defaultAniObject;  // pulses too, and shows only while there are digits
  int _positionalNumberCount = 8;
  float _widthOffset = 0;  // more room for each digit, in widths of one
  bool _useComma = false;
  Vec3 _commaOffset{0};
  Align _align = Align::Left;
  bool _viewZero = false;

  float _animationTime = 0;
  Curve _sclaeCurve;
  float _scaleRate = 0;
  bool _numberChangeAnimation = false;  // otherwise the new score shows at once, and only pulses

  // A score with more digits than there are positions shows as all nines.
  void UpdateScore(int score);
  // Without a count.
  void InitializeScore(int score);
  void UpdateScoreEnd();
  void SetAlpha(float rate);

  // For trying it from a template.
  void ScoreTest0() { UpdateScore(1); }
  void ScoreTest12() { UpdateScore(12); }
  void ScoreTest123() { UpdateScore(123); }
  void ScoreTest1234() { UpdateScore(1234); }

  void ListHandlers(Handlers& handlers) override;

 private:
  using Positions = std::vector<Ref<ScoreUIGroup>>;

  void Awake() override;
  void OnEnable() override { SetScoreUI(_currentScore, 0); }
  void LateUpdate() override { PlaceCommas(); }

  Positions MakePositions(Node& row, int count, std::span<const NumberUIInfo> pictures) const;
  float DigitWidth() const { return _digitSize.x * (1 + _widthOffset); }
  void SetScoreUI(int score, float scaleRate);
  void SetLength(int length);
  void PlaceCommas();

  Positions _numList;
  Positions _commaList;
  Vec2 _digitSize{0};
  int _currentScore = 0;
  int _prevScore = 0;
  int _prevLength = 0;
  Tween _countTween;
};

}  // namespace Melvo
