#pragma once

#include <gmock/gmock.h>

#include "boot/game.h"
#include "data/language_type.h"
#include "data/save/local_game_data.h"
#include "drive/driver.h"
#include "support/analytics_events.h"
#include "support/temp_folder.h"

namespace testing_support {

// The whole game, in this process and with a data folder of its own. A step that fails throws, which ends
// the test. Pictures and recordings go to the build's pictures/ folder.
class JourneyTest : public ::testing::Test {
 protected:
  JourneyTest();
  ~JourneyTest() override;

  // Starts the game, up to the logo's first frame. A game that is running ends as in a crash, unless
  // `driver->CloseWindow()` came first; the data folder stays.
  void Launch();
  // Launches, and waits until the lobby has faded in.
  void LaunchToLobby();
  // The next launch finds a save: a new player's, as `edit` has changed it.
  void PrepareSave(std::function<void(Melvo::LocalGameData&)> edit) { editSave_ = std::move(edit); }

  // Commands as in a script; and the script of that name in tests/journeys/scripts/.
  void Steps(std::string_view commands);
  void RunScript(std::string_view name);
  // Waits for that scene, and until it has faded in.
  void Arrive(std::string_view scene);
  // The second tap comes before the screen has had time to move.
  void DoubleTap(std::string_view label);

  // Whether a visible text contains it; whether a control bound to "Class.Handler" can be reached.
  bool Shows(std::string_view text) const;
  bool CanPress(std::string_view label) const;
  bool HasQuit() const { return engine::Runtime::Current().HasQuit(); }
  // No text on the screen is cut off, shrunk below the smallest size of the look, a key without its words,
  // or missing a glyph.
  static void ExpectEveryTextToFit();
  // What the save file holds now. Throws without one.
  Melvo::LocalGameData SavedGame() const;
  // The analytics events since the last call.
  std::vector<std::string> NewEvents();
  // The left channel of all that sounds during those commands.
  std::vector<float> Hear(std::string_view commands);

  // These three are read by each launch: the screen's size is in `host.device`.
  engine::HeadlessHost host;
  Melvo::GameOptions options;
  std::optional<Melvo::LanguageType> language;  // as if the player had chosen it

  TempFolder dataFolder;
  std::vector<std::string> consoleLines;
  std::vector<std::string> complaints;  // those that are warnings or worse
  std::optional<Melvo::Game> game;
  std::optional<drive::Driver> driver;

 private:
  void WritePreparedSave();

  std::function<void(Melvo::LocalGameData&)> editSave_;
  std::size_t eventsSeen_ = 0;
};

}  // namespace testing_support
