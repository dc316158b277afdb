#include <atomic>
#include <cstring>
#include <thread>

#include "engine/assets/files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/host/data_folder_lock.h"
#include "engine/host/sdl/desktop.h"
#include "engine/host/zone_rules.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using HostTest = testing_support::EngineTest;

TEST_F(HostTest, TheMixerKeepsStepWithTheClockAndIsRecorded) {
  constexpr std::size_t kHeader = 44, kFrame = 4;
  const auto file = dataFolder.Path() / "take.wav";
  host.frameTime = 1.0 / 70;
  host.RecordTo(file);
  Run(1);
  EXPECT_EQ(Service<Mixer>().Clock(), kAudioSampleRate);

  Service<Mixer>().Play(std::make_shared<AudioClip>(std::vector<std::int16_t>(48000, 8000), 1, 48000));
  Run(0.5);
  host.SetInBackground(true);
  Run(0.5);
  host.StopRecording();

  const Bytes wav = ReadFile(file, kAnySize).value();
  ASSERT_EQ(wav.size(), kHeader + 2 * kAudioSampleRate * kFrame);
  const auto numberAt = [&]<class T>(T number, std::size_t at) {
    std::memcpy(&number, &wav[at], sizeof number);
    return number;
  };
  const auto levelAt = [&](double seconds) {
    return numberAt(std::int16_t(), kHeader + std::lround(seconds * kAudioSampleRate) * kFrame);
  };
  EXPECT_EQ(numberAt(std::uint32_t(), kHeader - 4), wav.size() - kHeader);
  EXPECT_EQ(levelAt(0.9), 0);
  EXPECT_GT(levelAt(1.2), 4000);
  EXPECT_EQ(levelAt(1.7), 0);
}

TEST_F(HostTest, ADataFolderServesOneGameAtATime) {
  const auto folder = dataFolder.Path() / "new";
  {
    const DataFolderLock first(folder);
    EXPECT_THAT([&] { DataFolderLock{folder}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(DataFolderLock{folder});
  EXPECT_THAT([&] { DataFolderLock{folder / "lock" / "below a file"}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write to the data folder")));
}

// Berlin's clocks go forward from 02:00 to 03:00 on 31 March 2024, and back from 03:00 to 02:00 on 27
// October.
TEST_F(HostTest, LocalTimeFollowsTheRulesOfTheZoneForTheMomentItself) {
  using namespace std::chrono;
  host.device.timeZone = "Europe/Berlin";
  const std::pair<local_time<minutes>, sys_time<minutes>> readings[] = {
      {local_days(2024y / 3 / 30) + 21h, sys_days(2024y / 3 / 30) + 20h},
      {local_days(2024y / 3 / 31) + 1h + 59min, sys_days(2024y / 3 / 31) + 59min},
      {local_days(2024y / 3 / 31) + 3h, sys_days(2024y / 3 / 31) + 1h},
      {local_days(2024y / 3 / 31) + 21h, sys_days(2024y / 3 / 31) + 19h},
      {local_days(2024y / 10 / 27) + 1h + 59min, sys_days(2024y / 10 / 26) + 23h + 59min},
      {local_days(2024y / 10 / 27) + 21h, sys_days(2024y / 10 / 27) + 20h},
  };
  for (const auto& [local, utc] : readings) {
    EXPECT_TRUE(application::ToLocal(utc) == local) << utc.time_since_epoch().count();
    EXPECT_TRUE(application::ToUtc(local) == utc) << utc.time_since_epoch().count();
  }
  // The half hour that the clock skips reads as the one after it; the one that it shows twice, as the first.
  EXPECT_TRUE(application::ToUtc(local_days(2024y / 3 / 31) + 2h + 30min) ==
              sys_days(2024y / 3 / 31) + 1h + 30min);
  EXPECT_TRUE(application::ToUtc(local_days(2024y / 10 / 27) + 2h + 30min) ==
              sys_days(2024y / 10 / 27) + 30min);

  // The desktop's own zone, as TZ names it, is left as it was.
  const char* own = std::getenv("TZ");
  const std::optional<std::string> saved = own ? std::optional<std::string>(own) : std::nullopt;
  setenv("TZ", "America/New_York", 1);
  tzset();
  const sys_days winter = 2024y / 1 / 15, summer = 2024y / 7 / 15;
  EXPECT_EQ(zone_rules::UtcOffset(winter), -5h);
  EXPECT_EQ(zone_rules::UtcOffset(summer, "Europe/Berlin"), 2h);
  EXPECT_EQ(zone_rules::UtcOffset(summer), -4h);
  saved ? setenv("TZ", saved->c_str(), 1) : unsetenv("TZ");
  tzset();

  host.device.timeZone = "Nowhere/Atlantis";
  EXPECT_THROW(application::LocalNow(), std::invalid_argument);
}

// Past 2037 the zone files give a rule in place of a list of changes. Half an hour either side of a change
// tells its day, its time of day and the offset by which that time is read.
TEST(ZoneRules, FollowEachZonesRulesNorthAndSouthAndPastItsListOfChanges) {
  using namespace std::chrono;
  const auto noon = [](year_month_day day) { return sys_days(day) + 12h; };
  const struct {
    const char* zone;
    sys_seconds moment;
    seconds offset;
  } kCases[] = {
      {"Asia/Kolkata", noon(2024y / 6 / 1), 5h + 30min},
      {"America/Sao_Paulo", noon(2024y / 1 / 15), -3h},
      {"Europe/Berlin", noon(2050y / 1 / 15), 1h},
      {"Europe/Berlin", noon(2050y / 7 / 15), 2h},
      {"Australia/Sydney", noon(2050y / 1 / 15), 11h},
      {"Australia/Sydney", noon(2050y / 7 / 15), 10h},
      {"Australia/Lord_Howe", noon(2050y / 1 / 15), 11h},
      {"Australia/Lord_Howe", noon(2050y / 7 / 15), 10h + 30min},
      {"America/New_York", noon(2099y / 10 / 25), -4h},
      {"America/New_York", noon(2099y / 11 / 15), -5h},
      // The last Sunday of March 2050 is its fourth, at 02:00 standard time.
      {"Europe/Berlin", sys_days(2050y / 3 / 27) + 30min, 1h},
      {"Europe/Berlin", sys_days(2050y / 3 / 27) + 1h + 30min, 2h},
      // The last Sunday of October, at 03:00 summer time.
      {"Europe/Berlin", sys_days(2050y / 10 / 30) + 30min, 2h},
      {"Europe/Berlin", sys_days(2050y / 10 / 30) + 1h + 30min, 1h},
      // The first Sunday of April, 3 April, at 03:00 summer time.
      {"Australia/Sydney", sys_days(2050y / 4 / 2) + 15h + 30min, 11h},
      {"Australia/Sydney", sys_days(2050y / 4 / 2) + 16h + 30min, 10h},
      // The second Sunday of March, at 02:00 standard time.
      {"America/New_York", sys_days(2099y / 3 / 8) + 6h + 30min, -5h},
      {"America/New_York", sys_days(2099y / 3 / 8) + 7h + 30min, -4h},
  };
  for (const auto& [zone, moment, offset] : kCases) {
    EXPECT_EQ(zone_rules::UtcOffset(moment, zone), offset)
        << zone << " at " << moment.time_since_epoch().count();
  }
}

// Other threads read the environment meanwhile, such as the download's workers for the proxy.
TEST(ZoneRules, ANamedZoneLeavesTheEnvironmentAlone) {
  const auto zoneVariable = [] {
    const char* value = std::getenv("TZ");
    return std::string(value ? value : "(none)");
  };
  const std::string before = zoneVariable();
  std::atomic<bool> done = false;
  std::atomic<int> changes = 0;
  std::jthread reader([&] {
    while (!done) changes += zoneVariable() != before;
  });
  const UtcTime moment = std::chrono::sys_days(std::chrono::year(2024) / 7 / 15);
  for (int i = 0; i < 2000; ++i) zone_rules::UtcOffset(moment, i % 2 ? "Europe/Berlin" : "Asia/Tokyo");
  done = true;
  reader.join();
  EXPECT_EQ(changes, 0);
}

TEST(Desktop, KnowsAddressesOnThisMachine) {
  for (const char* url : {"file:///content/", "http://localhost", "http://127.0.0.1:80/a", "http://[::1]/"}) {
    EXPECT_TRUE(desktop::IsLocalUrl(url)) << url;
  }
  for (const char* url :
       {"", "localhost", "https://localhost.example.com/", "https://example.com/localhost"}) {
    EXPECT_FALSE(desktop::IsLocalUrl(url)) << url;
  }
}

}  // namespace
}  // namespace engine
