/*
 * Checks how the options come out of the preferences, how they are brought into range, and when
 * they are written back. Values go in through Prefs() or the setters and are read from the option
 * manager; the volumes are also read from the sound manager, which shows that they were passed on.
 */
#include "audio/sound_manager.h"
#include "data/option_data_manager.h"
#include "engine/assets/preferences.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

class Options : public testing_support::EngineTest {
 protected:
  // Reads the preferences again on every call, so a loop can store a value and see at once what it
  // loads as.
  static OptionDataManager& Loaded() {
    OptionDataManager::Instance().LoadOptionData();
    return OptionDataManager::Instance();
  }

  static std::pair<float, float> MusicAndEffects() {
    return {SoundManager::Instance().BGMVolume(), SoundManager::Instance().SFXVolume()};
  }
};

TEST_F(Options, AFirstStartFollowsTheDeviceAndStoresNothing) {
  host.device.language = "ko";
  EXPECT_EQ(Loaded().LanguageType(), LanguageType::Korean);
  host.device.language = "zh";
  EXPECT_EQ(Loaded().LanguageType(), LanguageType::English);
  EXPECT_EQ(Loaded().Calibration(), 15);
  EXPECT_EQ(MusicAndEffects(), std::pair(1.0f, 1.0f));
  EXPECT_FALSE(Prefs().HasKey("LanguageType"));
}

TEST_F(Options, StoredValuesOutOfRangeAreBroughtBack) {
  host.device.language = "ko";
  // 0, 1, 3 and 4 are kept; 2 inside that span and the numbers outside it load as 1.
  for (const auto& [stored, loaded] :
       {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 4}, {5, 1}, {9, 1}, {-1, 1}}) {
    Prefs().SetInt("LanguageType", stored);
    EXPECT_EQ(Loaded().LanguageType(), LanguageType{loaded}) << stored;
  }
  for (const auto& [stored, loaded] : {std::pair{40, 25}, {-3, 0}, {7, 7}}) {
    Prefs().SetInt("Calibration", stored);
    EXPECT_EQ(Loaded().Calibration(), loaded);
  }
  Prefs().SetFloat("BgmVolume", 40);
  Prefs().SetFloat("SfxVolume", -1);
  EXPECT_EQ(Loaded().BGMVolume(), 1);
  EXPECT_EQ(Loaded().SFXVolume(), 0);
}

TEST_F(Options, TheMasterVolumeScalesBothAndAllComeBackAfterARestart) {
  auto& options = Loaded();
  options.SetBGMVolume(0.5f);
  // Silence must not overwrite the music's own 0.5: with the master back at 0.5 the music plays at
  // 0.5 * 0.5 = 0.25 and the effects at 0.25 * 0.5 = 0.125.
  options.SetMasterVolume(0);
  EXPECT_EQ(MusicAndEffects(), std::pair(0.0f, 0.0f));
  options.SetMasterVolume(0.5f);
  options.SetSFXVolume(0.25f);
  EXPECT_EQ(MusicAndEffects(), std::pair(0.25f, 0.125f));

  options.SaveOptionData();
  Restart();
  Loaded();
  EXPECT_EQ(MusicAndEffects(), std::pair(0.25f, 0.125f));
}

TEST_F(Options, ChangesReachTheDiskOnPauseAndOnQuit) {
  Loaded().SetLanguageType(LanguageType::ChineseTraditional);
  // SaveOptionData() is not called here, so going to the background has to write the change.
  runtime->SetInBackground(true);
  Restart();
  EXPECT_EQ(Loaded().LanguageType(), LanguageType::ChineseTraditional);

  Loaded().SetCalibration(3);
  application::Quit();
  Frames();
  Restart();
  EXPECT_EQ(Loaded().Calibration(), 3);
}

}  // namespace
}  // namespace Melvo
