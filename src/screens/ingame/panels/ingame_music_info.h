#pragma once

#include "engine/ui/text.h"
#include "play/play_screens.h"
#include "scenes/pop_up.h"
#include "screens/common/songs/song_points.h"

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
  Link<SongPoints> _pointGroup;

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
  void StartRun(GameModeType mode);

  Vec3 _orgPosition{0};
  bool _isValidClose = false;
};

// `root` fills the screen.
void BuildIngameMusicInfo(Node& root);

}  // namespace Melvo
