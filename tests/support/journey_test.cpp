/*
 * Starts the whole game on a headless host and works it through a driver, with commands, scripts
 * and taps. Launch must come before the methods that use the driver. It also hooks into the end of
 * each frame, where a save prepared by the test is written as soon as the tables are loaded. The
 * remaining methods read back what the game shows, saves, reports and sounds.
 */
#include "support/journey_test.h"

#include "content/enciphered_record.h"
#include "data/option_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "drive/script.h"
#include "engine/assets/files.h"
#include "engine/audio/audio_format.h"
#include "engine/ui/controls/reachable_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/visible_graphics.h"
#include "scenes/fade_in_out.h"
#include "support/engine_test.h"
#include "support/text_faults.h"

namespace testing_support {

using namespace Melvo;

JourneyTest::JourneyTest() { options.dataDir = dataFolder.Path(); }

// Ends the game while the driver and the console lists still exist; left to the order of the
// members, the driver would go first.
JourneyTest::~JourneyTest() { game.reset(); }

void JourneyTest::Launch() {
  // A game that is still running is destroyed here, before the new one is built on the same host.
  game.emplace(host, options);
  driver.emplace(host);
  driver->outputFolder = BuildDir() / "pictures";
  std::filesystem::create_directories(driver->outputFolder);
  Service<FileReplacer>().sync = false;

  Runtime& runtime = Runtime::Current();
  runtime.consoleLine.Add([this](console::Level level, std::string_view line) {
    consoleLines.emplace_back(line);
    if (level >= console::Level::Warning) complaints.emplace_back(line);
  });
  // Added before the first frames run, so that the save can be written while the driver waits for
  // the logo.
  runtime.On(Phase::FrameEnd).Add([this] { WritePreparedSave(); });
  driver->UntilScene("Logo");
  if (language) OptionDataManager::Instance().SetLanguageType(*language);
}

void JourneyTest::LaunchToLobby() {
  Launch();
  Arrive("Lobby");
}

// A new player's save needs the design tables, which the game loads some frames before the save.
void JourneyTest::WritePreparedSave() {
  if (!editSave_ || !CSVDataManager::Instance().LoadedDone()) return;
  LocalGameData save;
  save.DefaultData();
  // Takes the edit out as it is used, so the save is written once and later launches keep what the
  // game has saved since.
  std::exchange(editSave_, nullptr)(save);
  ASSERT_FALSE(WriteEncipheredRecord(OffLineDataManager::Instance().SavePath(), save));
}

// Before a launch `value()` throws, which ends the test with an error instead of using an empty
// driver.
void JourneyTest::Steps(std::string_view commands) { drive::Script(commands, "steps").Run(driver.value()); }

void JourneyTest::RunScript(std::string_view name) {
  drive::Script::Read(SourceDir() / "tests/journeys/scripts" / name).Run(driver.value());
}

void JourneyTest::Arrive(std::string_view scene) {
  Steps(fmt::format("until scene {}", scene));
  driver->Until([] { return !FadeInOut::Instance()->_fadeImage->IsEnabled(); });
}

void JourneyTest::DoubleTap(std::string_view label) {
  driver->UntilControl(label);
  driver->Wait(0.4);
  // Both taps use this one point, wherever the control is by the time of the second.
  const Vec2 point = ReachableControls(label).front().point;
  host.Tap(point);
  host.RunFrames(3);
  host.Tap(point);
  host.RunFrames(3);
}

std::vector<std::string> JourneyTest::NewEvents() {
  std::vector<std::string> events = AnalyticsEvents();
  // With 3 events seen and 5 there now, the first 3 are erased, 2 are answered, and 5 is
  // remembered.
  events.erase(events.begin(), events.begin() + std::exchange(eventsSeen_, events.size()));
  return events;
}

bool JourneyTest::Shows(std::string_view text) const {
  // Value answers a plain bool, so a text that is not there does not fail the test by itself.
  return ::testing::Value(VisibleTexts(), ::testing::Contains(::testing::HasSubstr(std::string(text))));
}

bool JourneyTest::CanPress(std::string_view label) const { return !ReachableControls(label).empty(); }

LocalGameData JourneyTest::SavedGame() const {
  const auto save = ReadEncipheredRecord<LocalGameData>(OffLineDataManager::Instance().SavePath(),
                                                        OffLineDataManager::kMostSaveBytes);
  if (!save) throw std::runtime_error("there is no save file");
  return *save;
}

std::vector<float> JourneyTest::Hear(std::string_view commands) {
  std::vector<float> left;
  // The handler writes to the local `left`, so it is tied to an owner that lives no longer than
  // this call.
  Object listener;
  host.soundMixed.Add(&listener, [&left](std::span<const float> stereo) {
    for (std::size_t i = 0; i < stereo.size(); i += kAudioChannels) left.push_back(stereo[i]);
  });
  Steps(commands);
  return left;
}

// Without the namespace the member would call itself.
void JourneyTest::ExpectEveryTextToFit() { testing_support::ExpectEveryTextToFit(); }

}  // namespace testing_support
