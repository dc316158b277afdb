#include "support/journey_test.h"

namespace {
using StartUp = testing_support::JourneyTest;
TEST_F(StartUp, FirstStartReachesTheLobby) {
  PrepareSave([](Melvo::LocalGameData& save) { save._playerInfoData.Gold = 77; });
  Launch();
  RunScript("first_start.txt");
  EXPECT_EQ(SavedGame()._playerInfoData.Gold, 77);
}
}  // namespace
