/*
 * Fills the slots through which lower layers reach higher ones: GameManager's hooks, and the seams
 * for translated text and message boxes. ConnectFloors only stores functions, so the services
 * start when the startUp hook is called.
 */
#include "boot/wiring.h"

#include "app/game_manager.h"
#include "app/global_value_utility.h"
#include "app/seams.h"
#include "audio/sound_manager.h"
#include "boot/game_options.h"
#include "data/option_data_manager.h"
#include "data/rules/language_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "scenes/scene_controll_manager.h"
#include "scenes/screen_setter.h"
#include "services/analytics_manager.h"
#include "services/social_manager.h"
#include "ui/dialogs/message_box_utility.h"

namespace Melvo {
namespace {

// The order matters: the scene registry comes before any scene wakes, and the options set the sound
// manager's volumes.
void StartServices() {
  ScreenSetter::Instance().Init();
  // The result is dropped; the call is made for what it sets up.
  SceneCtr();
  SoundManager::Instance().Initialize();
  OptionDataManager::Instance().LoadOptionData();
  CSVDataManager::Instance().DefaultLoadCSVData();
  OffLineDataManager::Instance();
  AnalyticsManager::Instance().Init();
  SocialManager::Instance().Init();
}

// Music stands still while the game is paused.
void MatchMusicToTimeScale() {
  const SoundManager& sound = SoundManager::Instance();
  for (AudioSource* music : {sound.GlobalBGM(), sound.GlobalInstrumentBGM()}) {
    // Runs as the eachFrame hook, so a scale of 0 gives pitch 0 and a return to 1 gives 1. A pitch
    // set elsewhere on these two sources lasts only until the next frame.
    if (music) music->SetPitch(Time().scale);
  }
}

}  // namespace

void ConnectFloors(const GameOptions& options) {
  GlobalValueUtility::Instance().Developer = options.developer;

  // Replaces the hooks as a whole. The foreground hook calls SocialManager's Init again after
  // StartServices did, so Init must bear repeated calls.
  GameManager::GetHooks() = {.startUp = StartServices, .eachFrame = MatchMusicToTimeScale, .foreground = [] {
                               SocialManager::Instance().Init();
                             }};

  Seams& seams = Seams::Instance();
  seams.localise = [](std::string_view key) { return LanguageUtility::GetDescription(key); };
  seams.showMessage = [](std::string text, Action onConfirm) {
    MessageBoxUtility::MessageBoxConfirm(std::move(text), std::move(onConfirm));
  };
}

}  // namespace Melvo
