#include "sdk/bridge/local_facade.h"
#include "sdk/manager/zumo_manager.h"
#include "support/journey_test.h"

namespace {

using namespace std::chrono;
using namespace testing;
using Reminders = testing_support::JourneyTest;
using Zumorix::LocalFacade;

constexpr hours kUtcOffset{9};

auto DueAtNineInTheEvening(int id, year_month_day day) {
  const std::int64_t due = milliseconds((sys_days(day) + 21h - kUtcOffset).time_since_epoch()).count();
  // The delay is cut to whole milliseconds.
  return FieldsAre(id, AnyOf(due - 1, due),
                   MatchesRegex(R"(\{"type":"alarm","title":"Zirize","content":".+ .+"\})"));
}

TEST_F(Reminders, LeavingTheGameSetsThemForTheNextTwoEvenings) {
  host.device.utcOffset = kUtcOffset;
  host.device.wallTime = sys_days(2024y / 5 / 1) + 15h - kUtcOffset;
  LaunchToLobby();
  EXPECT_TRUE(Melvo::ZumoManager::Instance().IsInit());
  EXPECT_THAT(LocalFacade::PendingAlarms(), IsEmpty());

  Steps("background");
  EXPECT_THAT(LocalFacade::PendingAlarms(),
              ElementsAre(DueAtNineInTheEvening(1, 2024y / 5 / 1), DueAtNineInTheEvening(2, 2024y / 5 / 2)));

  host.device.wallTime += 7h;
  Steps("foreground");
  driver->CloseWindow();
  EXPECT_THAT(LocalFacade::PendingAlarms(),
              ElementsAre(DueAtNineInTheEvening(1, 2024y / 5 / 2), DueAtNineInTheEvening(2, 2024y / 5 / 3)));
}

}  // namespace
