/*
 * Checks that leaving the game keeps exactly two alarms pending, due at nine in the evening, local
 * time, on the next two evenings. The tests set the device's clock and its offset or time zone,
 * send the game to the background or close its window, and compare LocalFacade's pending list with
 * matchers built by DueAt. Moments are held in UTC throughout, so local hours are converted before
 * they are compared.
 */
#include "sdk/bridge/local_facade.h"
#include "sdk/manager/zumo_manager.h"
#include "support/journey_test.h"

namespace {

using namespace std::chrono;
using namespace testing;
using Reminders = testing_support::JourneyTest;
using Zumorix::LocalFacade;

constexpr hours kUtcOffset{9};

// Matches an alarm's three fields in order: id, due time in milliseconds since the epoch, and the
// JSON text, whose content needs something on both sides of a space.
auto DueAt(int id, sys_time<minutes> moment) {
  const std::int64_t due = milliseconds(moment.time_since_epoch()).count();
  // The delay is cut to whole milliseconds.
  return FieldsAre(id, AnyOf(due - 1, due),
                   MatchesRegex(R"(\{"type":"alarm","title":"Zirize","content":".+ .+"\})"));
}

// The day is a local one: 21:00 less the nine hours is 12:00 UTC on the same date.
auto DueAtNineInTheEvening(int id, year_month_day day) { return DueAt(id, sys_days(day) + 21h - kUtcOffset); }

TEST_F(Reminders, LeavingTheGameSetsThemForTheNextTwoEvenings) {
  host.device.utcOffset = kUtcOffset;
  // 15:00 local time, or 06:00 UTC, so nine o'clock is still ahead and the first alarm falls on
  // the same day.
  host.device.wallTime = sys_days(2024y / 5 / 1) + 15h - kUtcOffset;
  LaunchToLobby();
  EXPECT_TRUE(Melvo::ZumoManager::Instance().IsInit());
  EXPECT_THAT(LocalFacade::PendingAlarms(), IsEmpty());

  Steps("background");
  EXPECT_THAT(LocalFacade::PendingAlarms(),
              ElementsAre(DueAtNineInTheEvening(1, 2024y / 5 / 1), DueAtNineInTheEvening(2, 2024y / 5 / 2)));

  // Now it is 22:00 on 1 May, past the hour, so both alarms move on by a day. They take ids 1 and
  // 2 again, and no old one may be left over.
  host.device.wallTime += 7h;
  Steps("foreground");
  driver->CloseWindow();
  EXPECT_THAT(LocalFacade::PendingAlarms(),
              ElementsAre(DueAtNineInTheEvening(1, 2024y / 5 / 2), DueAtNineInTheEvening(2, 2024y / 5 / 3)));
}

// Berlin's clocks go forward at 01:00 UTC on 31 March 2024 and back at 01:00 UTC on 27 October; New York's
// at 07:00 UTC on 10 March and at 06:00 UTC on 3 November.
TEST_F(Reminders, OnTheDaysWhenTheClocksChangeTheyAreStillDueAtNineInTheEvening) {
  struct Departure {
    const char* zone;
    const char* when;
    // All three are in UTC. In Berlin 20:00 UTC is nine in the evening before the March change and
    // 19:00 UTC after it, so those two alarms lie 23 hours apart, not 24.
    sys_time<minutes> left, first, second;
  };
  const Departure departures[] = {
      {"Europe/Berlin", "the afternoon before the clocks go forward", sys_days(2024y / 3 / 30) + 14h,
       sys_days(2024y / 3 / 30) + 20h, sys_days(2024y / 3 / 31) + 19h},
      {"Europe/Berlin", "the night that they do, before they do", sys_days(2024y / 3 / 30) + 23h + 30min,
       sys_days(2024y / 3 / 31) + 19h, sys_days(2024y / 4 / 1) + 19h},
      {"Europe/Berlin", "the afternoon before the clocks go back", sys_days(2024y / 10 / 26) + 13h,
       sys_days(2024y / 10 / 26) + 19h, sys_days(2024y / 10 / 27) + 20h},
      {"Europe/Berlin", "the night that they do, before they do", sys_days(2024y / 10 / 26) + 22h + 30min,
       sys_days(2024y / 10 / 27) + 20h, sys_days(2024y / 10 / 28) + 20h},
      {"America/New_York", "the afternoon before the clocks go forward", sys_days(2024y / 3 / 9) + 17h,
       sys_days(2024y / 3 / 10) + 2h, sys_days(2024y / 3 / 11) + 1h},
      {"America/New_York", "the afternoon before the clocks go back", sys_days(2024y / 11 / 2) + 16h,
       sys_days(2024y / 11 / 3) + 1h, sys_days(2024y / 11 / 4) + 2h},
  };
  host.device.wallTime = departures[0].left - 1min;
  LaunchToLobby();
  // One running game goes through all the rows, so the zone has to be looked up at each departure.
  // The rows are not in order of time: the first for New York sets the clock back from October to
  // March.
  for (const Departure& departure : departures) {
    SCOPED_TRACE(fmt::format("{}, {}", departure.zone, departure.when));
    host.device.timeZone = departure.zone;
    host.device.wallTime = departure.left;
    Steps("background");
    EXPECT_THAT(LocalFacade::PendingAlarms(),
                ElementsAre(DueAt(1, departure.first), DueAt(2, departure.second)));
    Steps("foreground");
  }
}

}  // namespace
