#pragma once

#include <string>

#include "app/common_behaviour.h"
#include "audio/fx_sound.h"
#include "engine/tween/tween.h"
#include "play/play_screens.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Melvo {

class SpeedUpStepDisplay;
class TextCountAnimation;

// The head-up display. Its centre shows the score, and gives way for a while to each announcement; at its
// side, a counter of coins or of boxes shows while they come in.
class PlayScoreUI : public CommonBehaviour, public IPlayScoreUI {
 public:
  enum class CenterTextType { None = 0, Score = 1, StarPoint = 2, Message = 3 };
  enum class RightTextType { None = 0, BonusPoint = 1, BonusBox = 2 };

  Link<SkeletonGraphic> _rankSkeleton;          // the stars and crowns, over the tiles
  Link<SkeletonGraphic> _rankBackdrop;          // their tray and their glow, behind the tiles, in step
  Link<SkeletonGraphic> _announcementSkeleton;  // of bonus time and of the phase change
  Link<Text> _playMsgText;
  Link<TextCountAnimation> _scoreTextCountAnimation;  // its node is shown and hidden with the score
  Link<SpeedUpStepDisplay> _speedUpGroup;

  Link<Node> _bonusGroup;
  Link<TextCountAnimation> _bonusTextCountAnimation;
  Link<Node> _bonusBoxGroup;
  Link<TextCountAnimation> _bonusBoxTextCountAnimation;
  float _bonusActiveTime = 2;

  Link<Node> _bravoEffectObject;
  float _bravoEffectDelay = 0.8f;
  Link<Node> _phaseCaption;  // the words of the phase change, which a skeleton cannot translate

  void Init() override;
  void SetGameMode(GameModeType gameMode) override { _gameMode = gameMode; }
  void PointAppearAction() override;

  void SetScore(int score, bool isAnimation) override;
  void SetPoint(PointType type, int value, bool isAutoScoreChange) override;
  void SetMessage(std::string msg, bool isAutoScoreChange);
  // With `isAutoScoreChange`, a point or a message gives the centre back to the score by itself.
  void ChangeCenterState(CenterTextType type, bool isAutoScoreChange);
  CenterTextType CenterState() const { return _centerTextType; }

  void AddBonusPoint(int getPoint, bool isAnimation) override;
  void SetBonusPoint(int point, bool isAnimation);
  void AddBonusBox(int getCount, bool isAnimation) override;
  void SetBonusBox(int count, bool isAnimation);
  void ActiveRightGroup(RightTextType type);

  void StartEncoreBonusAction() override;
  void StartChangePhaseAction() override;
  void StopEncoreAction() override;

 private:
  void Start() override { Init(); }

  void ShowRank(bool shown);
  void PlayRank(std::string_view animation);
  void Announce(std::string_view animation, FXSound sound);
  void ShowRightGroupAWhile(RightTextType type);

  GameModeType _gameMode = GameModeType::None;
  CenterTextType _centerTextType = CenterTextType::Score;
  double _lastScoreInActiveTime = 0;
  std::string _heldRank;  // like "Star_2", as the rank's animations begin
  int _bonusPoint = 0;
  int _bonusBoxCount = 0;
  Tween _changeScoreTween;
  Tween _hideRightGroupTween;
  Tween _bravoTween;
};

// The middle of the strip along the top of the screen, to which the head-up display keeps.
inline constexpr float kHudStripY = -56;

// `root` fills the screen.
void BuildPlayScore(Node& root);

}  // namespace Melvo
