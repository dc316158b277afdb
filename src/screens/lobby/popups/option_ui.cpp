/*
 * Runs the option popup: three sound switches, the calibration with its own popup inside, and the
 * way to the language list. Every handler writes to the option data at once and brings the
 * controls into line with it, and Close saves the lot. Init sends the stored values through the
 * same setters, so opening and tapping end in the same state. The master switch is worked out from
 * the other two after they have been stored.
 */
#include "screens/lobby/popups/option_ui.h"

#include "app/common_utility.h"
#include "app/constant_utility.h"
#include "data/option_data_manager.h"
#include "engine/core/application.h"
#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {
namespace {

using ConstantUtility::DEFAULT_CALIBRATION;
using ConstantUtility::DEFAULT_CALIBRATION_MAX;
using ConstantUtility::DEFAULT_CALIBRATION_MIN;

OptionDataManager& Options() { return OptionDataManager::Instance(); }

// The switches know only silent and full, nothing between.
float VolumeOf(bool active) { return active ? 1.0f : 0.0f; }

void ShowSwitch(Toggle& toggle, Node& onFace, Node& offFace, bool active) {
  // Without the silent setter the toggle would report the change, and the click handlers would run
  // again from within their own update.
  toggle.SetOnWithoutNotify(active);
  onFace.SetActive(active);
  offFace.SetActive(!active);
}

}  // namespace

void OptionUI::Open() {
  Show();
  AddPacketBaseCallback();
  Init();
}

void OptionUI::Close() {
  // Dismiss answers whether this call really closed the popup. A repeated tap stops here, so the
  // callback is removed and the options are saved only once.
  if (!Dismiss(Then::Destroy)) return;
  RemovePacketBaseCallback();
  Options().SaveOptionData();
}

void OptionUI::Close_SyncPopup() {
  // The node is switched off only when the tween is over. Until then ClosePopUp still finds it
  // active and takes it for open.
  TweenAnimationUtility::ClosePopUpTween(objSyncUIGroup, imageSyncUIBg, _bgAlphaMaxValue,
                                         [this] { objSyncPopup->SetActive(false); });
}

void OptionUI::ClosePopUp(bool /*isUnconditional*/) {
  if (objSyncPopup->IsActiveSelf()) {
    Close_SyncPopup();
  } else {
    Close();
  }
}

void OptionUI::Init() {
  // Any volume above 0 counts as on, and this setter and the next write it back as full: a stored
  // 0.4 becomes 1. The master volume is only read.
  SetBgm(Options().BGMVolume() > 0);
  SetSfx(Options().SFXVolume() > 0);
  SetGameMusic(Options().MasterVolume() > 0);
  Calibrate(Options().Calibration());
  UpdateLanguage();
  textVersion->SetText(fmt::format("ver.{0}", application::Version()));
}

void OptionUI::SetBgm(bool active) {
  ShowSwitch(*bgmToggle, *objBgmOn, *objBgmOff, active);
  Options().SetBGMVolume(VolumeOf(active));
}

void OptionUI::SetSfx(bool active) {
  ShowSwitch(*sfxToggle, *objSfxOn, *objSfxOff, active);
  Options().SetSFXVolume(VolumeOf(active));
}

void OptionUI::SetGameMusic(bool active) {
  ShowSwitch(*gameMusicToggle, *objGameMusicOn, *objGameMusicOff, active);
}

void OptionUI::SetCalibrationValue(int calibration) {
  // Clamped before it is stored, so one step past the maximum leaves the maximum. The value
  // appears both on the dial and in the main panel's row.
  const int value = CommonUtility::MinMax(calibration, DEFAULT_CALIBRATION_MIN, DEFAULT_CALIBRATION_MAX);
  Options().SetCalibration(value);
  centerSyncText->SetText(std::to_string(value));
  textSyncValue->SetText(std::to_string(value));
}

// Expects the value after clamping. At either limit the button leading further goes dead and takes
// its locked picture.
void OptionUI::SetSyncBtnInteractive(int calibration) {
  plusBtn->interactable = calibration < DEFAULT_CALIBRATION_MAX;
  plusImage->sprite = plusBtn->interactable ? plusOnImage : plusOffImage;
  minusBtn->interactable = calibration > DEFAULT_CALIBRATION_MIN;
  minusImage->sprite = minusBtn->interactable ? minusOnImage : minusOffImage;
}

void OptionUI::UpdateLanguage() { textSelectLanguage->SetText(LanguageName(Options().LanguageType())); }

// The caller must have stored its own switch first, as the volumes are read here. With both on,
// turning the music off leaves the effects at 1, so the master stays on. Turning the effects off
// as well finds both at 0, and the master goes off too.
void OptionUI::FollowWithMaster(bool active) {
  if (!active && (Options().BGMVolume() > 0 || Options().SFXVolume() > 0)) return;
  SetGameMusic(active);
  Options().SetMasterVolume(VolumeOf(active));
}

void OptionUI::Calibrate(int calibration) {
  SetCalibrationValue(calibration);
  // Reads the value back instead of using the argument, which may lie outside the limits.
  SetSyncBtnInteractive(Options().Calibration());
}

void OptionUI::OnClickBtn_BGM(bool active) {
  SetBgm(active);
  FollowWithMaster(active);
}

void OptionUI::OnClickBtn_SFX(bool active) {
  SetSfx(active);
  FollowWithMaster(active);
}

void OptionUI::OnClickBtn_GameMusic(bool active) {
  // Both are stored before the master follows. Otherwise switching all off would find a volume
  // above 0 and be refused.
  SetBgm(active);
  SetSfx(active);
  FollowWithMaster(active);
}

// The language text needs no update afterwards, because a change reloads the scene.
void OptionUI::OnClickBtn_Language() { languagePopup->Open(); }

void OptionUI::OnClickBtn_SyncPopup() {
  objSyncPopup->SetActive(true);
  TweenAnimationUtility::OpenPopUpTween(objSyncUIGroup, imageSyncUIBg, _bgAlphaMaxValue);
}

void OptionUI::OnClickBtn_SyncDefaultBtn() { Calibrate(DEFAULT_CALIBRATION); }
void OptionUI::OnClickBtn_SyncPlusBtn() { Calibrate(Options().Calibration() + 1); }
void OptionUI::OnClickBtn_SyncMinusBtn() { Calibrate(Options().Calibration() - 1); }

// These names are the ones the template binds its buttons and switches to, so a name has to be
// changed in both places.
void OptionUI::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickClose", &OptionUI::Close);
  handlers.Add("OnClickClose_SyncPopup", &OptionUI::Close_SyncPopup);
  handlers.Add("OnClickBtn_BGM", &OptionUI::OnClickBtn_BGM);
  handlers.Add("OnClickBtn_SFX", &OptionUI::OnClickBtn_SFX);
  handlers.Add("OnClickBtn_GameMusic", &OptionUI::OnClickBtn_GameMusic);
  handlers.Add("OnClickBtn_Language", &OptionUI::OnClickBtn_Language);
  handlers.Add("OnClickBtn_SyncPopup", &OptionUI::OnClickBtn_SyncPopup);
  handlers.Add("OnClickBtn_SyncDefaultBtn", &OptionUI::OnClickBtn_SyncDefaultBtn);
  handlers.Add("OnClickBtn_SyncPlusBtn", &OptionUI::OnClickBtn_SyncPlusBtn);
  handlers.Add("OnClickBtn_SyncMinusBtn", &OptionUI::OnClickBtn_SyncMinusBtn);
}

}  // namespace Melvo
