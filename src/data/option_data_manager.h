#pragma once

#include "data/language_type.h"

namespace Melvo {

// The player's options. A setter takes effect at once and writes its entry to the preferences, which reach
// the disk with SaveOptionData and whenever the game pauses or quits.
class OptionDataManager {
 public:
  static OptionDataManager& Instance();

  OptionDataManager();

  void LoadOptionData();
  void SaveOptionData();
  // Stores the defaults. The sound manager is not told.
  void Clear();

  Melvo::LanguageType LanguageType() const { return _languageType; }
  void SetLanguageType(Melvo::LanguageType value);

  // In hundredths of a second. Play does not shift by it.
  int Calibration() const { return _calibration; }
  void SetCalibration(int value);
  float CalibrationIngame() const { return static_cast<float>(_calibration) * 0.01f; }

  // From 0 to 1. The master volume scales the other two.
  float BGMVolume() const { return _bgmVolume; }
  void SetBGMVolume(float value);
  float SFXVolume() const { return _sfxVolume; }
  void SetSFXVolume(float value);
  float MasterVolume() const { return _masterVolume; }
  void SetMasterVolume(float value);

  bool CheckPolicy() const;
  void SetCheckPolicy(bool value);

 private:
  void ApplyVolumes() const;

  Melvo::LanguageType _languageType = Melvo::LanguageType::English;
  int _calibration;
  float _bgmVolume = 1;
  float _sfxVolume = 1;
  float _masterVolume = 1;
};

}  // namespace Melvo
