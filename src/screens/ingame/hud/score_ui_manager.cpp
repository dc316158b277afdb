/*
 * Draws a score into digit positions that Awake makes once. UpdateScore runs a tween from
 * _prevScore to _currentScore, and UpdateScoreEnd makes the two equal again. Every drawing goes
 * through SetScoreUI, which calls SetLength only when the number of digits changes, while
 * PlaceCommas follows the digits in LateUpdate.
 */
#include "screens/ingame/hud/score_ui_manager.h"

#include "app/common_utility.h"
#include "engine/ui/layout.h"
#include "fx/counting.h"

namespace Melvo {
namespace {

constexpr int kDigitsPerComma = 3;

}  // namespace

void ScoreUIManager::Awake() {
  const auto zero = std::ranges::find(_numberInfo, NumType::Num_0, &NumberUIInfo::_type);
  if (zero != _numberInfo.end()) _digitSize = glm::floor(zero->_sprite->size);
  const Vec2 rowSize(DigitWidth() * _positionalNumberCount, _digitSize.y);
  _numLayoutGroup->GetNode().SetSize(rowSize);
  _commaGroupBase->SetSize(rowSize);

  _numList = MakePositions(_numLayoutGroup->GetNode(), _positionalNumberCount, _numberInfo);
  if (_useComma) {
    // Eight positions need (8 - 1) / 3 = 2 commas and six need only 1, as none stands before the
    // first digit.
    _commaList =
        MakePositions(*_commaGroupBase, (_positionalNumberCount - 1) / kDigitsPerComma, {&_specialInfo, 1});
    // A comma has one picture, chosen here for good; later only its node is switched on and off.
    for (ScoreUIGroup* comma : _commaList) comma->Show(_specialInfo._type);
  }
  CommonUtility::SetActive(_defaultAniObject, false);
}

ScoreUIManager::Positions ScoreUIManager::MakePositions(Node& row, int count,
                                                        std::span<const NumberUIInfo> pictures) const {
  Positions positions;
  for (int i = 0; i < count; ++i) {
    Node& node = row.AddChild("Position");
    node.SetActive(false);
    node.SetSize(_digitSize);
    positions.emplace_back(node.Add<ScoreUIGroup>())->AddPictures(pictures);
  }
  return positions;
}

void ScoreUIManager::UpdateScore(int score) {
  // Completing the old count runs UpdateScoreEnd, so the new one starts from the old target. This
  // has to come before _currentScore changes, or _prevScore would take the new score and there
  // would be nothing to count.
  _countTween.Clear(/*complete=*/true);
  _currentScore = score;
  if (_animationTime <= 0 || !IsActiveAndEnabled()) return UpdateScoreEnd();
  const auto show = [this](float t) {
    const auto shown = _numberChangeAnimation ? CountedValue(_prevScore, _currentScore, t) : _currentScore;
    SetScoreUI(static_cast<int>(shown), _sclaeCurve.Evaluate(t));
  };
  _countTween =
      tween::Value(*this, 0, 1, _animationTime).OnUpdate(show).OnComplete([this] { UpdateScoreEnd(); });
}

void ScoreUIManager::InitializeScore(int score) {
  // The old count is dropped without completing, since UpdateScoreEnd sets both scores just below.
  _countTween.Clear();
  _currentScore = score;
  UpdateScoreEnd();
}

void ScoreUIManager::UpdateScoreEnd() {
  _prevScore = _currentScore;
  SetScoreUI(_currentScore, 0);
}

void ScoreUIManager::SetScoreUI(int score, float scaleRate) {
  if (_numList.empty()) return;  // It has not woken yet.
  // A negative score leaves the row empty, and so does 0 without _viewZero.
  std::string digits = score > 0 || (score == 0 && _viewZero) ? std::to_string(score) : "";
  if (digits.size() > _numList.size()) digits.assign(_numList.size(), '9');
  const int length = static_cast<int>(digits.size());
  // The new length is stored while it is compared: going from 998 to 999 keeps the layout, and 999
  // to 1000 rebuilds it.
  if (length != std::exchange(_prevLength, length)) SetLength(length);

  const Vec3 scale(1 + _scaleRate * scaleRate);
  for (int i = 0; i < length; ++i) {
    // Digits fill the row from its end: with 8 positions, "123" goes to indices 5, 6 and 7.
    ScoreUIGroup& position = *_numList[_positionalNumberCount - length + i];
    position.Show(static_cast<NumType>(digits[i] - '0'));
    position.GetNode().transform.scale = scale;
  }
  for (ScoreUIGroup* comma : _commaList) comma->GetNode().transform.scale = scale;
  if (!_defaultAniObject) return;
  _defaultAniObject->SetActive(length > 0);
  _defaultAniObject->transform.scale = scale;
}

void ScoreUIManager::SetLength(int length) {
  const int unused = _positionalNumberCount - length;
  for (int i = 0; ScoreUIGroup * position : _numList) position->GetNode().SetActive(i++ >= unused);
  // The list begins with the rightmost comma. Four digits show (4 - 1) / 3 = 1 comma, the one
  // before the last three digits.
  for (int k = 0; ScoreUIGroup * comma : _commaList)
    comma->GetNode().SetActive(k++ < (length - 1) / kDigitsPerComma);

  Node& row = _numLayoutGroup->GetNode();
  row.SetSize({DigitWidth() * length, _digitSize.y});
  if (_align != Align::Center) {
    const int width = static_cast<int>(DigitWidth());
    // With a width of 10, 8 positions and 3 digits, the spare is 25 and the shift 10, so Left pads
    // 35 and 15, and Right 15 and 35.
    const int spare = width * unused / 2;
    const int shift = width * (length - 1) / 2 * (_align == Align::Left ? 1 : -1);
    _numLayoutGroup->padding.left = spare + shift;
    _numLayoutGroup->padding.right = spare - shift;
  }
  RebuildLayout(row);
}

void ScoreUIManager::PlaceCommas() {
  const Vec3 offset = _numLayoutGroup->GetNode().LocalPosition() + _commaOffset;
  for (int after = _positionalNumberCount; ScoreUIGroup * comma : _commaList) {
    // Counts back from the end: with 8 positions, the first comma lies between indices 4 and 5,
    // the second between 1 and 2.
    after -= kDigitsPerComma;
    const Vec3 between =
        (_numList[after - 1]->GetNode().LocalPosition() + _numList[after]->GetNode().LocalPosition()) / 2.0f;
    comma->GetNode().SetLocalPosition(between + offset);
  }
}

void ScoreUIManager::SetAlpha(float rate) {
  // Hidden positions get the rate too, so a digit that appears later matches the rest.
  for (ScoreUIGroup* position : _numList) position->SetAlpha(rate);
  for (ScoreUIGroup* comma : _commaList) comma->SetAlpha(rate);
}

void ScoreUIManager::ListHandlers(Handlers& handlers) {
  handlers.Add("ScoreTest0", &ScoreUIManager::ScoreTest0);
  handlers.Add("ScoreTest12", &ScoreUIManager::ScoreTest12);
  handlers.Add("ScoreTest123", &ScoreUIManager::ScoreTest123);
  handlers.Add("ScoreTest1234", &ScoreUIManager::ScoreTest1234);
}

}  // namespace Melvo
