/*
 * Times the handling of a finished run against a thousand songs, and checks that building text in
 * a reused UString allocates nothing. The two are separate benchmarks, and only the first needs a
 * rig, which must exist before the services and tables are touched.
 */
#include "app/log/ustring.h"
#include "bench.h"
#include "data/bus/play_data_manager.h"
#include "data/state/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/assets/files.h"

namespace Melvo {
namespace {

// A run's result on a long-played game, with its save but without waiting for the disk.
void MeasureCommand() {
  constexpr int kSongs = 1000;
  bench::Rig rig;
  Service<FileReplacer>().sync = false;
  for (int index = 1; index <= kSongs; ++index) {
    CSVDataManager::Instance().MUSICINFO.push_back({.Index = index, .Use = true, .ExpLimit = 100});
    DataManager::MusicInfo().SetMusicInfo(index, 3, 2, 12'345, false, false);
  }
  const RunReport run{.musicIndex = kSongs, .score = 20'000, .getStar = 3};
  // The same report is handed in 200 times. The median is the sorted value at index 100, the upper
  // of the two middle ones.
  const auto times = bench::Sample(200, [&] { PlayDataManager::Instance().Ingame().InGameResult(run); });
  bench::Report("data.command_1000_songs", bench::Median(times), "ms", 5);
}

void MeasureUString() {
  constexpr int kLines = 100'000;
  // Made before the count is read, so its own buffer is not counted; the loop clears and refills
  // this one object.
  UString line(200);
  const std::size_t before = bench::AllocationCount();
  const double milliseconds = bench::Milliseconds([&] {
    for (int i = 0; i < kLines; ++i) {
      line.Clear();
      line.Append("row ").Append(i).Append(u' ').Append(1.1f).Append(-0.3).AppendLine();
      line.AppendFormat("{0} {1} {2}", -std::int64_t{i}, true, "기타");
    }
  });
  bench::Report("ustring.allocations", static_cast<double>(bench::AllocationCount() - before), "count", 0);
  // Microseconds for one pass of the loop, both texts included: 50 ms in all would be 0.5 us.
  bench::Report("ustring.line", milliseconds * 1000 / kLines, "us", std::nullopt);
}

const bench::Benchmark kCommand("data", {"data.command_1000_songs"}, MeasureCommand);
const bench::Benchmark kUString("ustring", {"ustring.allocations", "ustring.line"}, MeasureUString);

}  // namespace
}  // namespace Melvo
