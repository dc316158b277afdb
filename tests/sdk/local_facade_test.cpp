#include "sdk/bridge/local_facade.h"

#include <fstream>

#include "engine/assets/files.h"
#include "sdk/manager/zumo_manager.h"
#include "sdk/zumorix_settings.h"
#include "support/engine_test.h"

namespace Zumorix {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using StandIn = testing_support::EngineTest;

Melvo::ZumoManager& Sdk() { return Melvo::ZumoManager::Instance(); }

// Ignores the second field, the due time, and looks for the title inside the stored content.
auto IsAlarm(int id, const char* title) { return FieldsAre(id, _, HasSubstr(title)); }

TEST_F(StandIn, KeepsAlarmsUntilTheyAreReplacedCancelledOrDue) {
  Sdk().RegisterAlarm(3, "cancelled", "", 5000);
  Sdk().RegisterAlarm(2, "replaced", "", 5000);
  Sdk().RegisterAlarm(1, "soon", "", 1000);
  Restart();
  // The largest possible delay must not overflow when the current time is added to it; otherwise
  // the alarm would seem due already.
  Sdk().RegisterAlarm(2, "distant", "", std::numeric_limits<std::int64_t>::max());
  Sdk().CancelAlarm(3);
  EXPECT_THAT(LocalFacade::PendingAlarms(), ElementsAre(IsAlarm(1, "soon"), IsAlarm(2, "distant")));
  // Alarm 1 was set for 1000 ms, so it is gone at exactly one second.
  host.device.wallTime += 1s;
  EXPECT_THAT(LocalFacade::PendingAlarms(), ElementsAre(IsAlarm(2, "distant")));
}

TEST_F(StandIn, KeepsTheGuestAndTheConsentsButNoToken) {
  ZumorixSettings::ZumoAppId() = 42;
  Sdk().InitSdk();
  Sdk().SetAdvertisePolicy(false, true);
  Sdk().SetPushAllow(false);
  Sdk().LoginByGamePlayIdGuestCache({}, {}, {});
  // There was no stored guest to log in with, so the answer has to come in the next frame.
  EXPECT_FALSE(Sdk().IsCacheLogin());
  Frames();
  EXPECT_TRUE(Logged("|onLogin|2|2")) << "a long answer comes in chunks";
  EXPECT_EQ(Sdk().AppID(), 42);
  const std::string guest = Sdk().ZumoID();
  const Bytes file = ReadFile(dataFolder.Path() / "zumorix.json", kAnySize).value();
  // Searching for the first 36 characters also finds a token that was stored only in part.
  EXPECT_THAT(std::string(AsText(file)), Not(HasSubstr(Sdk().AccessToken().substr(0, 36))));

  Restart();
  Sdk().LoginByGamePlayIdGuestCache({}, {}, {});
  // The same guest is known before any frame has run, so it comes from the stored account and not
  // from the answer.
  EXPECT_EQ(Sdk().ZumoID(), guest);
  Frames();
  EXPECT_TRUE(Sdk().IsOnlineLogin());
  EXPECT_THAT((std::array{Sdk().IsAdvertiseTerm(), Sdk().IsAdvertiseNightTerm(), Sdk().IsPushAllow()}),
              ElementsAre(false, true, false));
}

TEST_F(StandIn, OutlastsADamagedFileAndAFullDisk) {
  // The closing brace is missing, so nothing in the file counts and the switch has its default of
  // true, not the stored false.
  std::ofstream(dataFolder.Path() / "zumorix.json")
      << R"({"alarms":7,"pushAllow":false,"localPushAllow":false)";
  Service<FileReplacer>().injectFailure = [](auto&&...) { return true; };
  EXPECT_TRUE(Sdk().IsPushAllow());
  Sdk().SetPushAllow(false);
  // The save fails, but the new value still holds in memory.
  EXPECT_FALSE(Sdk().IsPushAllow());
  EXPECT_TRUE(Logged("Cannot save"));
}

TEST_F(StandIn, AFilePastItsBoundIsAFreshStart) {
  const auto file = dataFolder.Path() / "zumorix.json";
  for (const std::uintmax_t size : {LocalFacade::kMostStoredBytes, LocalFacade::kMostStoredBytes + 1}) {
    SCOPED_TRACE(size);
    std::string text = R"({"pushAllow":false,"localPushAllow":false})";
    // Trailing spaces keep the JSON valid, so the size alone decides. At the bound the stored
    // false is read; one byte more and the default returns.
    text.resize(size, ' ');
    // The returned value is an error, so false means that the file was written.
    ASSERT_FALSE(ReplaceFile(file, AsBytes(text)));
    Restart();
    const bool over = size > LocalFacade::kMostStoredBytes;
    EXPECT_EQ(Sdk().IsPushAllow(), over);
    EXPECT_EQ(Logged(file.string() + " is not read: File too large"), over);
  }
}

}  // namespace
}  // namespace Zumorix
