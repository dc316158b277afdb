/*
 * Follows the game from one scene to the next and checks what a change must remember, report,
 * carry over or put back. FadeOutTo darkens the picture for kFadeTime and then loads, while
 * LoadScene on the scene controller starts a load directly. After either, a test runs the game
 * until the target is active or a set time has passed, and then reads the history, counts, reports
 * or sound level. The last tests look at the fade and the loading text by themselves.
 */
#include "app/game_manager.h"
#include "app/network_reachability_state.h"
#include "audio/sound_manager.h"
#include "engine/core/scheduler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/fade_in_out.h"
#include "scenes/loading_scene.h"
#include "scenes/scene_loader.h"
#include "services/analytics_manager.h"
#include "services/packet/packet_manager.h"
#include "support/analytics_events.h"
#include "support/listening.h"
#include "support/scene_test.h"

namespace Melvo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class SceneChange : public testing_support::SceneTest {
 protected:
  bool Reaches(std::string_view name) {
    // Gives up after five seconds and returns false, so callers assert on it: later checks make no
    // sense in the wrong scene.
    return RunUntil([&] { return Scenes().ActiveName() == name; }, 5);
  }
};

TEST_F(SceneChange, TheWayThroughTheLoadingSceneRemembersTheLastGeneralScene) {
  AnalyticsManager::Instance().Init();
  EXPECT_EQ(SceneCtr().CurrentScene(), SceneType::Title);
  FadeOutTo(SceneType::Lobby);
  ASSERT_TRUE(Reaches("Lobby"));
  EXPECT_EQ(SceneCtr().PrevScene(), SceneType::Title);

  // The flag belongs to the loader of the scene now open, so it has to be set after Lobby is
  // reached.
  SceneLoader::Instance()->_useLoadScene = true;
  FadeOutTo(SceneType::Ingame);
  ASSERT_TRUE(Reaches("Loading"));
  EXPECT_FALSE(SceneCtr().IsGeneralScene());
  // The loading scene has no loader of its own, and the pointer must not go on naming the one that
  // went away with Lobby.
  EXPECT_EQ(SceneLoader::Instance(), nullptr);
  ASSERT_TRUE(Reaches("Ingame"));
  // The plain history counts the loading scene, while the general history skips it and still names
  // Lobby.
  EXPECT_EQ(SceneCtr().PrevScene(), SceneType::Loading);
  EXPECT_EQ(SceneCtr().PrevGeneralScene(), SceneType::Lobby);
  EXPECT_THAT(testing_support::AnalyticsEvents(),
              ElementsAre("screen name=Lobby", "screen name=Loading", "screen name=Ingame"));
}

TEST_F(SceneChange, TwoWaysOutInOneFrameLoadOneScene) {
  FadeOutTo(SceneType::Lobby);
  FadeOutTo(SceneType::Lobby);
  // Twice the fade time leaves room for a second load to show itself. It would raise the use count
  // to 2 and make Lobby its own predecessor.
  Run(2 * kFadeTime);
  EXPECT_EQ(SceneCtr().GetSceneUseCount(SceneType::Lobby), 1);
  EXPECT_EQ(SceneCtr().PrevGeneralScene(), SceneType::Title);
}

TEST_F(SceneChange, AnAsynchronousLoadReportsToTheSceneThatIsLeft) {
  std::vector<float> reports;
  // The callback is set on the scene that is open before the load, and it receives both the start
  // (0) and the end (1).
  Scene().onProgress = [&](float progress) { reports.push_back(progress); };
  SceneCtr().LoadScene(SceneType::Lobby, true);
  ASSERT_TRUE(Reaches("Lobby"));
  EXPECT_THAT(reports, ElementsAre(0, 1));
}

TEST_F(SceneChange, ReloadsKeepTheListenersAndLeaveNothingBehind) {
  const auto reload = [&] {
    // This box waits on a condition that stays false, so each reload leaves a scene with a task
    // still pending. The task and its objects have to go with the scene.
    MessageBoxUtility::MessageBoxWaiting("for ever", [] { return false; });
    FadeOutTo(SceneType::Title);
    Run(kFadeTime + 0.1);
  };
  const auto counts = [&] {
    return std::tuple(Object::LiveCount(), runtime->Tasks().Count(), tween::RunningCount(),
                      PacketManager::Instance().OnPacketResult.Count(),
                      GameManager::NetworkState().StateChangeCallback.Count());
  };
  // One reload comes before the first count, so that whatever is created once and kept appears in
  // both counts.
  reload();
  const auto before = counts();
  for (int i = 0; i < 200; ++i) reload();
  EXPECT_EQ(counts(), before);
  // The start of the game counts as one use, followed by the first reload and the 200 in the loop:
  // 1 + 1 + 200 = 202.
  EXPECT_EQ(SceneCtr().GetSceneUseCount(SceneType::Title), 202);
  EXPECT_TRUE(Scene().IsDone());
  EXPECT_TRUE(SceneCtr().GetLoadedDone("Title"));
}

TEST_F(SceneChange, ASecondSceneOfOneTypeIsRefused) {
  // The new name does not help: the type is what must be unique, and Lobby is already declared.
  EXPECT_THROW(DeclareScene({SceneType::Lobby, "Foyer"}, {}), std::logic_error);
}

TEST_F(SceneChange, AFadeRunsInGameTimeAndOnlyAFadeInUncovers) {
  FadeInOut& fade = *FadeInOut::Instance();
  // With no listeners left, the fade-out below ends without setting off anything else.
  fade._fadeOutEnd.Clear();
  fade.FadeIn();
  // At scale 0 a whole second passes without moving the fade. It completes once the scale is back
  // at 1.
  Time().scale = 0;
  Run(1);
  EXPECT_TRUE(fade.IsFade());
  Time().scale = 1;
  Run(kFadeTime);
  EXPECT_FALSE(fade.IsFade());
  EXPECT_FALSE(fade._fadeImage->IsEnabled());

  fade.FadeOut();
  Run(kFadeTime);
  // After a fade-out the image stays on and black, so the scene remains covered until something
  // fades in.
  EXPECT_TRUE(fade._fadeImage->IsEnabled());
  EXPECT_EQ(fade._fadeImage->color, kBlack);
}

TEST_F(SceneChange, AFadeOutTakesTheMusicDownWithThePictureAndStopsItAtTheEnd) {
  SoundManager& sound = SoundManager::Instance();
  sound.Initialize();
  sound.ChangeMasterVolume(0.5f, 1, 1);
  Mixer& mixer = Service<Mixer>();
  auto& own = Scene().GetNode().Add<AudioSource>();
  // Both sources now follow the music volume of 0.5, so together they give 2 * 0.4 * 0.5 = 0.4.
  sound.FollowMusicVolume(own);
  for (AudioSource* music : {sound.GlobalBGM(), &own}) {
    music->SetClip(testing_support::LevelClip(0.4f, 10));
    music->Play();
  }
  EXPECT_NEAR(testing_support::SettledLevel(mixer), 0.4f, 0.001f);

  FadeOutTo(SceneType::Lobby);
  std::vector<float> levels;
  for (int step = 0; step < 5; ++step) {
    Run(kFadeTime / 5);
    levels.push_back(testing_support::Listen(mixer, 0.001).back());
  }
  // Each fifth of the fade takes 0.08 off the level of 0.4. The last value is exactly 0 because
  // the music has been stopped, not just turned down.
  EXPECT_THAT(levels, ElementsAre(FloatNear(0.32f, 0.03f), FloatNear(0.24f, 0.03f), FloatNear(0.16f, 0.03f),
                                  FloatNear(0.08f, 0.03f), 0));
  ASSERT_TRUE(Reaches("Lobby"));

  // The next scene's music plays at the music volume.
  sound.GlobalBGM()->SetClip(testing_support::LevelClip(0.4f));
  sound.GlobalBGM()->Play();
  EXPECT_NEAR(testing_support::SettledLevel(mixer), 0.2f, 0.001f);
}

TEST_F(SceneChange, AFadeOutCutShortByADirectLoadGivesTheMusicItsVolumeBack) {
  SoundManager& sound = SoundManager::Instance();
  sound.Initialize();
  sound.ChangeMasterVolume(0.5f, 1, 1);
  FadeOutTo(SceneType::Lobby);
  Run(kFadeTime / 2);
  // Half way through, the music is at about half its volume, and this load skips the end of the
  // fade. Without a reset the level below would be near 0.1 instead of 0.4 * 0.5 = 0.2.
  SceneCtr().LoadScene(SceneType::Ingame, false);
  ASSERT_TRUE(Reaches("Ingame"));

  sound.GlobalBGM()->SetClip(testing_support::LevelClip(0.4f));
  sound.GlobalBGM()->Play();
  EXPECT_NEAR(testing_support::SettledLevel(Service<Mixer>()), 0.2f, 0.001f);
}

TEST_F(SceneChange, TheLoadingTextRestsOnThreeDotsAndStartsAfresh) {
  Node& node = NewNode();
  const auto& text = node.Add<Text>();
  auto& dots = node.Add<LoadingTextCtrl>();
  Run(0.15);
  EXPECT_EQ(text.GetText(), "Loading.");
  Run(1.1);
  EXPECT_EQ(text.GetText(), "Loading...");
  // Switching the component off and on clears the dots at once, with no frame in between.
  dots.SetEnabled(false);
  dots.SetEnabled(true);
  EXPECT_EQ(text.GetText(), "Loading");
}

}  // namespace
}  // namespace Melvo
