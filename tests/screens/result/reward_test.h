/*
 * Prepares a scene in which the result popups can be created from their templates, and gives tests
 * ways to look for texts and tap controls by label. The constructor registers the templates and
 * starts the services before it waits for the fade, so a test body begins with a visible screen.
 */
#pragma once

#include "audio/sound_manager.h"
#include "data/state/data_manager.h"
#include "engine/ui/controls/reachable_controls.h"
#include "engine/ui/visible_graphics.h"
#include "scenes/fade_in_out.h"
#include "scenes/scene_loader.h"
#include "screens/ingame/ingame_part_test.h"
#include "screens/ingame/result/bonus_box_open_popup_ui.h"
#include "screens/ingame/result/level_up_popup_ui.h"
#include "screens/ingame/result/speed_up_challenge_unlock_popup_ui.h"
#include "services/analytics_manager.h"
#include "support/analytics_events.h"

namespace testing_support {

// A bare scene in which the result's popups can open.
class RewardTest : public IngamePartTest {
 protected:
  RewardTest() {
    using namespace Melvo;
    Register<LevelUpPopupUI>(BuildLevelUpPopup);
    Register<BonusBoxOpenPopupUI>(BuildBonusBoxOpenPopup);
    Register<SpeedUpChallengeUnlockPopupUI>(BuildSpeedUpChallengeUnlockPopup);
    AnalyticsManager::Instance().Init();
    SoundManager::Instance().Initialize();
    FadeInOut::Instance()->FadeIn();
    // Runs slightly longer than the fade itself, so it is over when the test starts.
    Run(kFadeTime + 0.1);
  }

  // Matches a whole text, not a part of it: "x 3" is not found in "x 300".
  static bool Shows(const std::string& text) {
    return ::testing::Value(engine::VisibleTexts(), ::testing::Contains(text));
  }
  static bool CanPress(std::string_view label) { return !engine::ReachableControls(label).empty(); }

  void Press(std::string_view label) {
    // A failed assertion leaves only this helper, so the calling test goes on after it.
    ASSERT_TRUE(RunUntil([&] { return CanPress(label); })) << label;
    host.Tap(engine::ReachableControls(label).front().point);
    Frames(2);
  }

  Melvo::GameData::PlayerInfoData& player = Melvo::DataManager::PlayerInfo();

 private:
  template <class Popup>
  static void Register(engine::Template build) {
    engine::Scenes().RegisterTemplate(std::string(Popup::RESOURCES_PATH), std::move(build));
  }
};

}  // namespace testing_support
