// A save written by hand, with the extremes of every number, through the built game.
#include <chrono>
#include <fstream>
#include <limits>
#include <thread>

#include "content/enciphered_record.h"
#include "data/save/off_line_data_manager.h"
#include "support/engine_test.h"
#include "support/journey_test.h"
#include "support/process.h"

namespace Melvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing_support;

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
// The last row of the content's level table.
constexpr int kTopLevel = 6;

class SaveValues : public JourneyTest {
 protected:
  // The cipher of the save needs the settings of a runtime; this one never runs a frame.
  SaveValues() { game.emplace(host, options); }

  // Runs the script on the data folder, and ends the game if it has not ended by itself in good time.
  Process::End Drive(std::string_view script) {
    std::ofstream(folder.Path() / "script.txt") << script;
    Process drive(folder, "zirize-drive --data-dir data script.txt");
    for (const auto end = std::chrono::steady_clock::now() + 120s;
         !drive.HasEnded() && std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(drive.HasEnded()) << "the game is stuck";
    return drive.Kill();
  }

  TempFolder folder;
  fs::path save = folder.Path() / "data/Data/GameData.data";
};

TEST_F(SaveValues, TheExtremesOfEveryNumberLeadToALobbyThatPlays) {
  LocalGameData extremes;
  extremes._playerInfoData = {.Level = kMax, .Exp = kMin, .Ap = kMin, .Gold = kMax, .Ruby = kMin};
  extremes._musicInfoData._musicInfos = {{1, kMax, kMin, kMin, kMax, false, true, kMax},
                                         {kMin, kMin, kMax, kMax, kMin, true, false, kMin},
                                         {kMax, 1, 1, 1, 1, true, true, 1}};
  extremes._specialMusicInfoData._specialMusicInfos = {
      {19, false, kMax, kLongMax}, {20, true, kMin, kLongMin}, {kMin, true, 1, 0}};
  ASSERT_FALSE(WriteEncipheredRecord(save, extremes));

  // Every group is open at the top level; the like is saved.
  const Process::End end = Drive(
      "until scene Lobby\npress MusicListScrollItem.OnClickBookMark 1\n"
      "press LevelInfoPop.OpenPop\npress LevelInfoPop.OnClickClose\n"
      "press MusicListScrollItem.OnClickPlay 1\nuntil scene Ingame\n");
  EXPECT_EQ(end.status, 0) << end.output;

  // Each number is where the game can use it, and an index stays whatever it is.
  LocalGameData expected = extremes;
  expected._playerInfoData = {.Level = kTopLevel, .Exp = 0, .Ap = 0, .Gold = kMax, .Ruby = 0};
  expected._musicInfoData._musicInfos[0] = {1, 3, 0, 0, kMax, true, true, kMax};
  expected._musicInfoData._musicInfos[1] = {kMin, 0, 3, kMax, 0, true, false, 0};
  expected._specialMusicInfoData._specialMusicInfos[1].HighlightPlayCount = 0;
  const auto saved = ReadEncipheredRecord<LocalGameData>(save, OffLineDataManager::kMostSaveBytes);
  ASSERT_TRUE(saved);
  EXPECT_EQ(engine::ToJson(*saved, engine::JsonStyle::Indented),
            engine::ToJson(expected, engine::JsonStyle::Indented));
}

}  // namespace
}  // namespace Melvo
