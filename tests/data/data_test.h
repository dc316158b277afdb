/*
 * Gives tests a new player on the fixture tables, with short ways to the data, the save file and
 * the commands. The constructor and Relaunch share StartUp, so a relaunch goes through the same
 * steps on the files that the test has left.
 */
#pragma once

#include "data/bus/play_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "services/analytics_manager.h"
#include "support/engine_test.h"
#include "support/fixture_tables.h"

namespace testing_support {

// A new player on the fixture tables.
class DataTest : public EngineTest {
 protected:
  DataTest() { StartUp(); }

  // The next start of the game, from the same data folder.
  void Relaunch() {
    // Restart comes first, so what the tests see afterwards was loaded from the save and not kept
    // in memory.
    Restart();
    StartUp();
  }

  static Melvo::CSVDataManager& Tables() { return Melvo::CSVDataManager::Instance(); }
  static Melvo::GameData::PlayerInfoData& Player() { return Melvo::DataManager::PlayerInfo(); }
  static Melvo::GameData::MusicInfoData& Songs() { return Melvo::DataManager::MusicInfo(); }
  static Melvo::SpecialMusicInfoData& Specials() { return Melvo::DataManager::SpecialMusicInfo(); }
  static Melvo::OffLineDataManager& SaveFile() { return Melvo::OffLineDataManager::Instance(); }
  static Melvo::LobbyPlayData& Lobby() { return Melvo::PlayDataManager::Instance().Lobby(); }
  static Melvo::IngamePlayData& Ingame() { return Melvo::PlayDataManager::Instance().Ingame(); }

 private:
  // The save is loaded last, when analytics and the tables are already set up.
  static void StartUp() {
    Melvo::AnalyticsManager::Instance().Init();
    InstallFixtureTables();
    SaveFile().LoadGameData();
  }
};

}  // namespace testing_support
