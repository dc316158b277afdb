/*
 * Tests the application's shared services: singletons, the component cache, pausing, network
 * state, delayed calls, downloads, settings and object pools. Most tests run inside the engine
 * fixture, where frames and time move on only when a test asks for them through Frames, Run or
 * RunUntil, so what happens before and after such a call can be told apart. The pool tests need no
 * engine and use plain integers.
 */
#include <fstream>

#include "app/common_utility.h"
#include "app/component_cacher.h"
#include "app/game_manager.h"
#include "app/network_reachability_state.h"
#include "app/object_pool.h"
#include "app/settings.h"
#include "app/singleton.h"
#include "app/waits.h"
#include "engine/net/url.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using ShellTest = testing_support::EngineTest;

struct Lamp : PersistentSingleton<Lamp> {};

TEST_F(ShellTest, SingletonsSurviveScenesAndDestroyTheirCopies) {
  int startUps = 0;
  GameManager::GetHooks().startUp = [&] { ++startUps; };
  Scenes().RegisterScene("Scene", [](Node& root) {
    root.AddChild().Add<GameManager>();
    root.AddChild().Add<Lamp>();
  });
  Scenes().Load("Scene");
  Frames();
  const Ref<Lamp> first = Lamp::Instance();
  // The second load makes another GameManager and another Lamp. The first ones must win, and the
  // start-up hook must not run again for the copy.
  Scenes().Load("Scene");
  Frames();
  EXPECT_TRUE(first && first == Lamp::Instance());
  EXPECT_EQ(startUps, 1);
  // Empty because the copies are destroyed and the surviving singletons no longer hang under the
  // scene.
  EXPECT_TRUE(Scenes().ActiveRoot().Children().empty());
}

TEST_F(ShellTest, AGameManagerMadeOnDemandHasStartedWhenItIsAnswered) {
  bool started = false;
  GameManager::GetHooks().startUp = [&] { started = true; };
  GameManager& game = GameManager::Instance();
  // No frame has run since the call, so the start-up must have happened inside Instance itself.
  EXPECT_TRUE(started);
  EXPECT_EQ(game.GetNode().name, "GameManager");
  EXPECT_EQ(&GameManager::Instance(), &game);
}

TEST_F(ShellTest, TheComponentCacheLooksAgainForWhatWasDestroyed) {
  struct Part : Component {};
  Node& node = NewNode();
  // Asked before the node has a Part, so that a remembered miss would show up in the lookups that
  // follow.
  EXPECT_EQ(ComponentCacher::GetComponent<Part>(node), nullptr);
  Part& first = node.Add<Part>();
  EXPECT_EQ(ComponentCacher::GetComponentGlobalCache<Part>(first), &first);
  // From here on, a cache that still answered the first Part would hand out a destroyed component.
  first.DestroyNow();
  const Part& second = node.Add<Part>();
  EXPECT_EQ(ComponentCacher::GetComponent<Part>(node), &second);
  EXPECT_EQ(node.Add<CommonBehaviour>().GetComponentCache<Part>(), &second);
}

TEST_F(ShellTest, PauseStopsTimeAndTellsEachListenerOnce) {
  struct Listener : IPause, IUnPause {
    void Pause() override { heard += "P"; }
    void UnPause() override { heard += "U"; }
    std::string heard;
  } listener;
  GameManager& game = GameManager::Instance();
  game.AddPauseResumeInterface(listener);
  // Added twice on purpose; the "PU" below shows that the listener still hears each call once.
  game.AddPauseResumeInterface(listener);
  game.Pause(false);
  // Comes while the game is already paused and changes nothing: the tutorial flag stays false and
  // no second "P" is heard.
  game.Pause(true);
  Run(1);
  EXPECT_FALSE(game.IsTutorialPause());
  game.UnPause();
  game.UnPause();
  Run(1);
  // Two seconds have run, but the first of them was paused.
  EXPECT_NEAR(game.PlayTime(), 1, 1e-3);
  EXPECT_EQ(listener.heard, "PU");
}

TEST_F(ShellTest, ReachabilityChangesAreReportedOnce) {
  std::vector<Reachability> changes;
  GameManager::NetworkState().StateChangeCallback.Add([&](Reachability state) { changes.push_back(state); });
  Frames(3);
  host.device.reachability = Reachability::NotReachable;
  Frames(3);
  // The first three frames report the starting state and the next three the loss of the network,
  // so six frames give two entries.
  EXPECT_THAT(changes, ElementsAre(Reachability::ViaLocalNetwork, Reachability::NotReachable));
}

TEST_F(ShellTest, DelayedCallsRunOnTimeAndEndWithTheirHost) {
  // A negative wait becomes a wait for the next frame. The shorter waits are cut down to a tenth,
  // 0.29 to 0.2 and 10.09 to 10, while 12.55 is kept as it is.
  EXPECT_EQ(WaitSecond::Get(-1), NextFrame());
  EXPECT_FLOAT_EQ(WaitSecond::Get(0.29f).seconds, 0.2f);
  EXPECT_FLOAT_EQ(WaitSecond::Get(10.09f).seconds, 10);
  EXPECT_FLOAT_EQ(WaitSecond::Get(12.55f).seconds, 12.55f);

  int repeats = 0;
  bool sceneCallRan = false;
  CommonUtility::InvokeDelayRepeat([&] { return ++repeats > 0; }, 0.2f, 3);
  // This call belongs to a node of the scene that is about to be replaced, so it must end with it.
  // The repeating call above has no such host and goes on across the load.
  NewNode().Add<CommonBehaviour>().Invoke([&] { sceneCallRan = true; }, 0.5f);
  Scenes().RegisterScene("Next", [](Node&) {});
  Scenes().Load("Next");
  Run(0.5);
  // After 0.5 seconds the calls at 0.2 and 0.4 have run. The third is due at 0.6, and the two
  // further seconds show that no fourth follows.
  EXPECT_EQ(repeats, 2);
  Run(2);
  EXPECT_EQ(repeats, 3);
  EXPECT_FALSE(sceneCallRan);
}

TEST_F(ShellTest, EachKindOfDelayedCallRunsInItsPlaceOfTheFrame) {
  std::string order;
  // Marks the layout phase of each frame, so the string shows on which side of it a call ran.
  Runtime::Current().On(Phase::Layout).Add([&] { order += '|'; });
  const auto note = [&order](char mark) { return [&order, mark] { order += mark; }; };
  CommonUtility::Invoke(note('E'), InvokeDelayType::EndOfFrame);
  CommonUtility::Invoke(note('N'), InvokeDelayType::NextFrame);
  CommonUtility::Invoke(note('F'), InvokeDelayType::FixedStep);
  CommonUtility::Invoke(note('2'), 2);
  CommonUtility::Invoke(note('0'), static_cast<InvokeDelayType>(3));
  // No frame has run yet, so this kind is called at once, inside Invoke.
  EXPECT_EQ(order, "0");
  EXPECT_FALSE(CommonUtility::Invoke(Action(), InvokeDelayType::NextFrame).IsSet());

  TaskHandle stopped = CommonUtility::Invoke(note('x'), InvokeDelayType::NextFrame);
  CommonUtility::StopTaskAndReset(stopped);
  // Stopping a handle that has already been reset must do no harm.
  CommonUtility::StopTaskAndReset(stopped);
  EXPECT_FALSE(stopped.IsSet());
  Frames(2);
  // The first frame runs N before layout and E after it; the second runs F and 2 before its
  // layout. The stopped x is missing.
  EXPECT_EQ(order, "0N|EF2|");
}

TEST_F(ShellTest, DownloadStringAnswersOneOfItsCallbacks) {
  // The space in the name makes the test cover a path that has to be escaped in a URL.
  std::ofstream(dataFolder.Path() / "a b.txt") << "hello";
  for (const auto& [file, expected] : {std::pair{"a b.txt", "hello"}, {"missing.txt", "error"}}) {
    std::string answer;
    // Both callbacks append to the same string, so a download that called the two of them would
    // give a longer answer than expected.
    const TaskHandle task = CommonUtility::StartTask(CommonUtility::DownloadString(
        FileUrl(dataFolder.Path() / file), [&](const std::string& text) { answer += text; },
        [&](const std::string&) { answer += "error"; }));
    ASSERT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
    EXPECT_EQ(answer, expected);
  }
}

TEST_F(ShellTest, ABadSettingIsNamed) {
  const struct {
    const char* pointer;
    nlohmann::json value;
    const char* message;
  } cases[] = {{"/fileKey", "short", "\"fileKey\" must be 32 letters and digits"},
               {"/fileKey", 5, "\"fileKey\" must be a text"},
               {"/bundleServers/Local_DQ", "ftp://host/", "\"bundleServers.Local_DQ\" must be"},
               {"/bundleServers", nlohmann::json::object(), "\"bundleServers.Local_Dev\" is missing"}};
  const std::filesystem::path file = dataFolder.Path() / "settings.json";
  for (const auto& [pointer, value, message] : cases) {
    // Each case starts from the valid settings of the build and replaces one value, so the message
    // can only be about that value.
    auto document = nlohmann::json::parse(std::ifstream(BuildFolder() / "settings.json"));
    document[nlohmann::json::json_pointer(pointer)] = value;
    std::ofstream(file) << document;
    EXPECT_THAT([&] { Settings{file}; }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

TEST(ObjectPoolTest, GrowsInBatchesReusesTheLastReleasedAndShrinks) {
  int created = 0;
  int discarded = 0;
  ObjectPool<int> pool([&] { return ++created; });
  pool.OnObjectDestroy = [&](int) { ++discarded; };
  std::vector<ObjectPoolWrapper<int>*> taken;
  for (int i = 0; i < 11; ++i) taken.push_back(&pool.Take());
  // The eleventh take finds the pool used up and makes it grow by more than the one item needed.
  EXPECT_EQ(created, 20);
  EXPECT_EQ(pool.TotalCreated(), 19);

  for (auto* wrapper : taken) wrapper->Release();
  EXPECT_EQ(&pool.Take(), taken.back());
  pool.Reset();
  // With one of the 20 items taken, 19 are idle. Reset discards 9 and leaves 10, which Dispose
  // discards below.
  EXPECT_EQ(discarded, 9);

  bool poolDestroyed = false;
  // Compares the count at the moment of the call, so it stays false if the pool reports its end
  // before the idle items are gone.
  pool.OnPoolDestroy = [&] { poolDestroyed = discarded == 9 + 10; };
  pool.Dispose();
  EXPECT_TRUE(poolDestroyed) << "each idle item is discarded first";
}

TEST(ObjectPoolTest, CannotGrowWithoutACreationFunction) {
  EXPECT_THROW(ObjectPool<int>().Take(), ObjectPoolException);
  ObjectPool<int> pool(std::vector{1, 2});
  // Items given at construction are handed out from the back, and once both are out there is no
  // function to make a third.
  EXPECT_EQ(pool.Take().Value(), 2);
  EXPECT_EQ(pool.Take().Value(), 1);
  EXPECT_THAT([&] { pool.Take(); }, ThrowsMessage<ObjectPoolException>("Not Support Create More Objects"));
}

}  // namespace
}  // namespace Melvo
