#include <sys/resource.h>

#include <csignal>

#include "services/analytics/local_services.h"
#include "services/analytics_manager.h"
#include "services/social_manager.h"
#include "support/analytics_events.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

using testing::ElementsAre;
using testing_support::AnalyticsEvents;

using Analytics = testing_support::EngineTest;

struct MockAnalytics : AnalyticsService {
  MOCK_METHOD(void, CheckAndFixDependencies, (std::function<void(Status)>), (override));
  MOCK_METHOD(void, LogEvent, (std::string_view, std::span<const AnalyticsParameter>), (override));
  MOCK_METHOD(void, SetCurrentScreen, (std::string_view), (override));
};

struct MockSocial : SocialService {
  MOCK_METHOD(void, Initialize, (std::function<void()>), (override));
  MOCK_METHOD(bool, IsInitialized, (), (const, override));
  MOCK_METHOD(bool, IsLoggedIn, (), (const, override));
  MOCK_METHOD(void, ActivateApp, (), (override));
  MOCK_METHOD(void, LogLevelAchieved, (std::string_view), (override));
};

TEST_F(Analytics, TheStandInsWriteALineAnEventFromInitOn) {
  auto& analytics = AnalyticsManager::Instance();
  analytics.LogEvent("TooEarly");
  analytics.Init();
  analytics.LogEvent("Play", {{"Where", "two\n\"lines\""}, {"MusicIndex", "3"}});
  analytics.LogEvent("Count", "Value", 7);
  analytics.LogCurScene("Lobby");
  SocialManager::Instance().Init();
  // On a service that is already up, a second Init activates the app again, hence the two
  // activate_app lines.
  SocialManager::Instance().Init();
  SocialManager::Instance().LogAchieveLevelEvent("2");
  EXPECT_THAT(AnalyticsEvents(),
              ElementsAre("Play Where=two\n\"lines\" MusicIndex=3", "Count Value=7", "screen name=Lobby",
                          "activate_app", "activate_app", "level_achieved level=2"));
}

TEST_F(Analytics, TheJournalKeepsItsNewestWholeLines) {
  AnalyticsManager::Instance().Init();
  for (int i = 0; i < 250; ++i) {
    // The 250 fillers come to 2.5 MB. The size is checked after each event, as a check at the end
    // would miss a journal that outgrew its limit and was cut later.
    AnalyticsManager::Instance().LogEvent(std::to_string(i), "Filler", std::string(10'000, 'x'));
    ASSERT_LE(std::filesystem::file_size(dataFolder.Path() / "analytics.jsonl"), kJournalLimit);
  }
  const auto events = AnalyticsEvents();
  ASSERT_GT(events.size(), 40u);
  // The newest ones, none missing between them, up to the last.
  const std::size_t first = 250 - events.size();
  // If 100 events were kept, first is 150 and the list must run from "150 " to "249 ". The space
  // after the number keeps 15 from matching 150.
  for (std::size_t i = 0; i < events.size(); ++i) {
    ASSERT_TRUE(events[i].starts_with(fmt::format("{} ", first + i))) << events[i].substr(0, 12);
  }
}

TEST_F(Analytics, AnEventThatTheDiskHasNoRoomForLeavesTheJournalWhole) {
  auto& analytics = AnalyticsManager::Instance();
  analytics.Init();
  analytics.LogEvent("Before");
  // A limit on the file's size fails a write part of the way through, as a disk that fills up does.
  struct rlimit before;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
  // journal has to handle.
  const auto kept = signal(SIGXFSZ, SIG_IGN);
  struct rlimit tight = before;
  // Ten more bytes hold the start of the next line but not its end. Only the soft limit is
  // lowered, so that it can be raised again below.
  tight.rlim_cur = std::filesystem::file_size(dataFolder.Path() / "analytics.jsonl") + 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  analytics.LogEvent("Lost");
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, kept);

  analytics.LogEvent("After");
  // A piece of "Lost" left in the file would run into the line after it, and parsing that line
  // would throw.
  EXPECT_THAT(AnalyticsEvents(), ElementsAre("Before", "After"));
}

TEST_F(Analytics, AnUnavailableServiceGetsNothing) {
  // A strict mock fails the test on any call that is not expected, so an event or a screen name
  // that gets through is caught.
  auto service = std::make_unique<testing::StrictMock<MockAnalytics>>();
  EXPECT_CALL(*service, CheckAndFixDependencies)
      .WillOnce(testing::InvokeArgument<0>(AnalyticsService::Status{3}));
  AnalyticsManager analytics(std::move(service));
  analytics.Init();
  analytics.LogEvent("Dropped");
  analytics.LogCurScene("Dropped");
  EXPECT_EQ(analytics.DependencyStatus(), AnalyticsService::Status{3});
}

TEST_F(Analytics, ASlowSocialServiceIsStartedOnce) {
  auto service = std::make_unique<testing::NiceMock<MockSocial>>();
  // The mock never runs the callback given to Initialize, and its IsInitialized answers false by
  // default. The service thus stays in the middle of starting, where a second Init must neither
  // start it again nor activate the app.
  EXPECT_CALL(*service, Initialize).Times(1);
  EXPECT_CALL(*service, ActivateApp).Times(0);
  SocialManager social(std::move(service));
  social.Init();
  social.Init();
}

}  // namespace
}  // namespace Melvo
