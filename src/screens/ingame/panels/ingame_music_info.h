#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/play_screens.h"
#include "scenes/pop_up.h"

namespace Melvo {

class AppearDisappearMoveObject;

// The start panel: the song, the player's best on it, and the button that starts the run. The back key leaves
// it for the lobby.
class IngameMusicInfo : public PopUp, public IIngameMusicInfo {
 public:
  Link<AppearDisappearMoveObject> _musicInfoAppearDisappear;
  Link<Node> _musicInfoGroup;
  Link<Node> _touchToPlayObject;
  Link<Text> _titleText;
  Link<Text> _artistText;
  Link<Text> _preScoreText;

  // The places of the stars, or of the crowns once there is one.
  std::vector<Ref<Image>> _pointImages;
  SpritePtr _starEmptySprite;  // tinted for an earned star too
  SpritePtr _crownEmptySprite;
  std::vector<SpritePtr> _crownPointSprites;  // an earned crown's glint; the first is the still picture
  float _crownSpriteChangeTime = 0.13f;
  float _crownSpriteAnimationWaitTime = 0.5f;
  Color _emptyPointColor = Color::Hex(0xB9B1AA);
  Color _starPointColor = Color::Hex(0xE29645);
  Color _crownPointColor = kWhite;

  void SetMusicInfo(int musicIndex) override;
  void Appear() override;
  // Slides the song away, and then closes.
  void Disappear();
  void Close();
  void ClosePopUp(bool isUnconditional) override;

  void OnClickClearModeStart();
  // The challenge is not offered, so no button is bound to this.
  void OnClickSpeedUpChallengeModeStart() { StartRun(GameModeType::SpeedUpChallengeMode); }
  void OnClickReturnToHome();

  void ListHandlers(Handlers& handlers) override;

 private:
  void Awake() override { _orgPosition = _musicInfoGroup->transform.position; }

  void Init();
  void ShowPoints(int earned, const SpritePtr& earnedSprite, Color earnedColor, const SpritePtr& openSprite);
  Task AnimateCrowns(int crowns);
  void StartRun(GameModeType mode);

  Vec3 _orgPosition{0};
  bool _isValidClose = false;
  TaskHandle _crownAnimation;
};

// `root` fills the screen.
void BuildIngameMusicInfo(Node& root);

}  // namespace Melvo
