#include "bench.h"
#include "boot/game.h"
#include "data/state/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "drive/driver.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/view.h"
#include "screens/lobby/lists/stage_list.h"

namespace Melvo {
namespace {

constexpr int kSongsInGroup = 3;
constexpr int kStageSongs = 18;

// Adds groups of copies of the stage songs, until the table has at least that many songs.
void GrowTables(int songCount) {
  auto& songs = CSVDataManager::Instance().MUSICINFO;
  auto& groups = CSVDataManager::Instance().MUSICGROUPINFO;
  for (int copied = 0; std::ssize(songs) < songCount; ++copied) {
    if (copied % kSongsInGroup == 0)
      groups.push_back({.Index = static_cast<int>(groups.size()) + 1, .Use = true});
    MusicInfoCSVData song = songs[copied % kStageSongs];
    song.Index = song.StageNum = static_cast<int>(songs.size()) + 1;
    groups.back().MusicIndex.push_back(song.Index);
    songs.push_back(std::move(song));
  }
}

// Every song is open and has been played, which makes the rows as costly as they get.
void PlayEverything() {
  const auto& tables = CSVDataManager::Instance();
  DataManager::PlayerInfo().Level = static_cast<int>(tables.MUSICGROUPINFO.size());
  for (const MusicInfoCSVData& song : tables.MUSICINFO) {
    DataManager::MusicInfo().SetMusicInfo(song.Index, 3, song.Index % 4, 100, song.Index % 2 == 0, false);
  }
}

// A frame with its draw list, while a fast finger sweeps up and down the end of the list.
void MeasureScrolling(int songCount) {
  constexpr int kSweepFrames = 50;
  constexpr float kStep = 40;

  HeadlessHost host;
  Game game(host, {.dataDir = bench::ScratchFolder()});
  drive::Driver driver(host);
  driver.UntilScene("Lobby");
  DataManager::PlayerInfo().SetFirstLogin(false);
  GrowTables(songCount);
  PlayEverything();
  driver.Wait(1);
  MusicListScrollController& list = *MusicListScrollController::Instance();
  list.LoadData(0);
  host.RunFrames();

  int frame = 0;
  std::size_t drawCalls = 0;
  const auto times = bench::Sample(60 * kSweepFrames, [&] {
    list.CachedScrollRect().content->transform.position.y += frame++ / kSweepFrames % 2 == 0 ? -kStep : kStep;
    host.RunFrames();
    drawCalls = std::max(drawCalls, BuildDrawList(kDesignSize.x, kDesignSize.y).Batches().size());
  });
  bench::Report(fmt::format("lobby.scroll_p99_{}_songs", songCount), bench::Percentile(times, 99), "ms", 1);
  bench::Report(fmt::format("lobby.scroll_draw_calls_{}_songs", songCount), drawCalls, "calls", 40);
}

const bench::Benchmark kLobby("lobby",
                              {"lobby.scroll_p99_22_songs", "lobby.scroll_draw_calls_22_songs",
                               "lobby.scroll_p99_2000_songs", "lobby.scroll_draw_calls_2000_songs"},
                              [] {
                                MeasureScrolling(22);
                                MeasureScrolling(2000);
                              });

}  // namespace
}  // namespace Melvo
