#pragma once

#include <string_view>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "screens/common/dialog_pop_up.h"
#include "screens/lobby/popups/language_select_pop.h"
#include "services/packet/packet_callback.h"

namespace Melvo {

// The sound switches, the timing calibration and the way to the language list. Each change is stored at once,
// and all are saved on closing. A popup is opened once: closing destroys it.
class OptionUI : public DialogPopUp, public IPacketCallbackBase {
 public:
  static constexpr std::string_view RESOURCES_PATH = "UI/OptionPopup/OptionUI";

  // Each switch has a face for either state. "Game music" is the master switch.
  Link<Toggle> bgmToggle, sfxToggle, gameMusicToggle;
  Link<Node> objBgmOn, objBgmOff;
  Link<Node> objSfxOn, objSfxOff;
  Link<Node> objGameMusicOn, objGameMusicOff;

  // The calibration's own popup.
  Link<Node> objSyncPopup;
  Link<Node> objSyncUIGroup;
  Link<Image> imageSyncUIBg;
  Link<Text> centerSyncText;
  Link<Button> plusBtn, minusBtn;
  Link<Image> plusImage, minusImage;
  SpritePtr plusOnImage, plusOffImage, minusOnImage, minusOffImage;

  Link<LanguageSelectPop> languagePopup;
  Link<Text> textSelectLanguage;
  Link<Text> textSyncValue;
  Link<Text> textVersion;

  // Null without the template.
  static OptionUI* CreatePopup() { return InstantiatePopUp<OptionUI>(RESOURCES_PATH); }

  void Open();
  void Close();
  void Close_SyncPopup();
  // Closes only the calibration while that is open.
  void ClosePopUp(bool isUnconditional) override;

  void Init();
  // These two also set their volume; the master switch only shows its state.
  void SetBgm(bool active);
  void SetSfx(bool active);
  void SetGameMusic(bool active);
  void SetCalibrationValue(int calibration);
  void SetSyncBtnInteractive(int calibration);
  void UpdateLanguage();

  void OnClickBtn_BGM(bool active);
  void OnClickBtn_SFX(bool active);
  void OnClickBtn_GameMusic(bool active);
  void OnClickBtn_Language();
  void OnClickBtn_SyncPopup();
  void OnClickBtn_SyncDefaultBtn();
  void OnClickBtn_SyncPlusBtn();
  void OnClickBtn_SyncMinusBtn();
  void ListHandlers(Handlers& handlers) override;

 private:
  // The master switch comes on with either of the others, and goes off with the last.
  void FollowWithMaster(bool active);
  void Calibrate(int calibration);
};

void BuildOptionPopup(Node& root);

}  // namespace Melvo
