/*
 * Keeps the player's options in memory and mirrors them in the preferences. Until LoadOptionData
 * runs, the fields hold the constructor's defaults; loading corrects stored values that are out of
 * range and then passes the volumes on to the sound manager. The policy flag is the exception: it
 * has no field and is read from the preferences each time.
 */
#include "data/option_data_manager.h"

#include <algorithm>

#include "app/constant_utility.h"
#include "app/prelude.h"
#include "audio/sound_manager.h"
#include "data/rules/language_utility.h"
#include "engine/assets/preferences.h"

namespace Melvo {
namespace {

// Saved options are found by these names. Changing one makes the game overlook what players have
// stored under the old name.
constexpr std::string_view kLanguageKey = "LanguageType";
constexpr std::string_view kCalibrationKey = "Calibration";
constexpr std::string_view kBgmVolumeKey = "BgmVolume";
constexpr std::string_view kSfxVolumeKey = "SfxVolume";
constexpr std::string_view kMasterVolumeKey = "MasterVolume";
constexpr std::string_view POLICY_KEY = "Policy";

// Only the languages that the language screen offers come back.
LanguageType StoredLanguage() {
  using enum LanguageType;
  // With no entry the system's language decides. An entry that is not offered, such as 5, gives
  // English even on a Korean system.
  if (!Prefs().HasKey(kLanguageKey)) return LanguageUtility::GetDefaultLanguage();
  const auto stored = static_cast<LanguageType>(Prefs().GetInt(kLanguageKey, static_cast<int>(English)));
  return stored == Korean || stored == ChineseSimplified || stored == ChineseTraditional ? stored : English;
}

// A missing entry reads as full volume, and a stored 1.5 is cut to 1.
float StoredVolume(std::string_view key) { return Clamp01(Prefs().GetFloat(key, 1)); }

}  // namespace

OptionDataManager& OptionDataManager::Instance() { return Service<OptionDataManager>(); }

OptionDataManager::OptionDataManager() : _calibration(ConstantUtility::DEFAULT_CALIBRATION) {}

void OptionDataManager::LoadOptionData() {
  _languageType = StoredLanguage();
  // A stored number outside the limits moves to the nearer one, so a narrowed range also holds for
  // older saves.
  _calibration =
      std::clamp(Prefs().GetInt(kCalibrationKey, ConstantUtility::DEFAULT_CALIBRATION),
                 ConstantUtility::DEFAULT_CALIBRATION_MIN, ConstantUtility::DEFAULT_CALIBRATION_MAX);
  _masterVolume = StoredVolume(kMasterVolumeKey);
  _bgmVolume = StoredVolume(kBgmVolumeKey);
  _sfxVolume = StoredVolume(kSfxVolumeKey);
  // Comes after all three are loaded, because the call hands them over together.
  ApplyVolumes();
}

// The policy flag is not among these entries, so Clear, which saves through here, leaves it alone
// too.
void OptionDataManager::SaveOptionData() {
  Prefs().SetInt(kLanguageKey, static_cast<int>(_languageType));
  Prefs().SetInt(kCalibrationKey, _calibration);
  Prefs().SetFloat(kBgmVolumeKey, _bgmVolume);
  Prefs().SetFloat(kSfxVolumeKey, _sfxVolume);
  Prefs().SetFloat(kMasterVolumeKey, _masterVolume);
  Prefs().Save();
}

void OptionDataManager::Clear() {
  *this = OptionDataManager();
  // A fresh object starts in English, so the system's language has to be set before saving.
  _languageType = LanguageUtility::GetDefaultLanguage();
  SaveOptionData();
}

void OptionDataManager::SetLanguageType(Melvo::LanguageType value) {
  _languageType = value;
  Prefs().SetInt(kLanguageKey, static_cast<int>(value));
}

void OptionDataManager::SetCalibration(int value) {
  _calibration = value;
  Prefs().SetInt(kCalibrationKey, value);
}

void OptionDataManager::SetBGMVolume(float value) {
  _bgmVolume = value;
  // Sent together with the master volume that scales it. A change of the master sends both volumes
  // again through ApplyVolumes.
  SoundManager::Instance().ChangeBGMVolume(_masterVolume, value);
  Prefs().SetFloat(kBgmVolumeKey, value);
}

void OptionDataManager::SetSFXVolume(float value) {
  _sfxVolume = value;
  SoundManager::Instance().ChangeSFXVolume(_masterVolume, value);
  Prefs().SetFloat(kSfxVolumeKey, value);
}

void OptionDataManager::SetMasterVolume(float value) {
  _masterVolume = value;
  ApplyVolumes();
  Prefs().SetFloat(kMasterVolumeKey, value);
}

bool OptionDataManager::CheckPolicy() const { return Prefs().GetInt(POLICY_KEY) > 0; }

void OptionDataManager::SetCheckPolicy(bool value) {
  Prefs().SetInt(POLICY_KEY, value ? 1 : 0);
  // Written to disk at once, unlike the other setters, which leave that to a later save.
  Prefs().Save();
}

void OptionDataManager::ApplyVolumes() const {
  // The master volume goes last here, but first in the calls that change a single volume.
  SoundManager::Instance().ChangeMasterVolume(_bgmVolume, _sfxVolume, _masterVolume);
}

}  // namespace Melvo
