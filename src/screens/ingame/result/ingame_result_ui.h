#pragma once

#include <vector>

#include "audio/sound_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "play/play_screens.h"
#include "scenes/pop_up.h"
#include "screens/ingame/result/next_stage.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Melvo {

class AppearDisappearMoveObject;
class BonusBadge;
class GoodsBar;
class TextCountAnimation;

// The screen that closes every run. It reveals what was won step by step, with the popups for boxes and a
// new level on the way, and only then offers its buttons. Every way out is a scene change, so it opens once.
class IngameResultUI : public PopUp, public IIngameResultUI {
 public:
  Link<Node> _frontRaycasterObject;  // takes all touches during the reveal
  Link<GoodsBar> _goodsBar;
  Link<AppearDisappearMoveObject> _topAppearMoveObject;
  std::vector<Ref<AppearDisappearMoveObject>> _lastAppearMoveObject;  // the rows of buttons

  Link<SkeletonGraphic> _resultRankSkeleton;
  float _pointSoundDelay = 0.4f;

  // In place of the rank, after a speed-up challenge.
  Link<Node> _speedUpGroup;
  Link<SkeletonGraphic> _speedUpSkeleton;
  Link<Node> _speedUpStempGroup;
  Link<Text> _speedUpText;
  EaseType _speedUpStempTweenType = EaseType::easeOutQuad;
  float _speedUpStempStartScale = 2;
  float _speedUpStempEndScale = 1;
  float _speedUpStempTime = 0.3f;
  float _speedUpStempDelayTime = 0.666f;

  Link<Node> _scoreGroup;  // holds the title and the score
  Link<Text> _titleText;
  Link<TextCountAnimation> _scoreText;
  Link<Image> _newRecordImage;
  std::vector<SpritePtr> _newRecordSprites;
  float _newRecordSpriteChangeTime = 0.05f;

  Link<Node> _bravoGroupObject;
  Link<SkeletonGraphic> _bravoSkeleton;
  float _bravoWaitTime = 0.2f;
  Link<BonusBadge> _bonusRewardGroup;

  Link<Node> _likeOnBtnObject;
  Link<Node> _likeOffBtnObject;
  Link<Node> _nextStageBtnObject;
  Link<Image> _lobbyIconImage;
  std::vector<SpritePtr> _lobbyIconSprites;  // by BottomMenuType

  void Open(GameModeType gameMode, int speedUpStep, const RunResult& result) override;
  void ClosePopUp(bool isUnconditional) override;

  void OnClickLobby();
  void OnClickNextStage();
  void OnClickRestart();
  void OnClickLike();

  void ListHandlers(Handlers& handlers) override;

 private:
  // A song started from the level-up popup leaves the scene without closing this screen.
  void OnDestroy() override { StopFanfare(); }

  void Init();
  void UpdateLikeBtnUI();
  // The screen stays in view, under the fade.
  void Close();
  void StopFanfare();

  // The reveal, in ingame_result_reveal.cpp.
  Task OpenAnimation(GameModeType gameMode, int speedUpStep, RunResult result);
  void ShowStateBeforeRewards(const RunResult& result);
  Task RevealRank(int stars, int crowns);
  Task RevealSpeedUpStep(int step);
  Task RevealScore(int score, bool isNewRecord, bool isBravo);
  Task RevealBonusGold(GameModeType gameMode, int bonus);
  Task RevealBoxesAndExp(std::vector<int> boxes, int exp);
  Task RevealLevelUp(int rewardGold, int rewardAp);
  Task WaitForOtherPopup();
  void CloseOtherPopupUI() { _otherPopupOpen = false; }

  const MusicInfoCSVData* _baseMusicInfo = nullptr;
  int _nextMusicIndex = kNoNextStage;
  bool _isValidClose = false;
  bool _otherPopupOpen = false;
  bool _isLike = false;
  int boxGold_ = 0;
  Tween newRecordLoop_;
  PooledAudio* fanfare_ = nullptr;
};

// `root` fills a canvas, and is inactive.
void BuildIngameResult(Node& root);

}  // namespace Melvo
