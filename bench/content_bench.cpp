/*
 * Times three kinds of content work: reading a large song table, opening a large bundle, and
 * packing all assets. The first two make their input in memory and report the median of several
 * runs, with the preparation left out of the timing. Packing reads the real assets and runs once.
 * Each timed step throws if its result is plainly wrong, except packing, which is left to fail by
 * itself.
 */
#include <fmt/format.h>

#include <random>

#include "app/prelude.h"
#include "app/settings.h"
#include "bench.h"
#include "content/bundles/bundle_cache.h"
#include "content/csv/csv_utility.h"
#include "content/encryption_utility.h"
#include "content_tool/pack/pack.h"
#include "data/tables/csv_records.h"
#include "engine/assets/bundle.h"

namespace Melvo {
namespace {

// Odd, so that the median is a run's own time: of nine sorted values, the one at index 4.
constexpr int kRuns = 9;

void MapSongTable() {
  constexpr int kSongs = 10'000;
  const std::string header =
      "Index,Use,StageType,StageNum,Level,BpmStep,AddBpm,TitleKorean,ArtistKorean,TitleEnglish,ArtistEnglish,"
      "MusicFileName,MirrorOption,PrevMusicBundleName,ZirizeType,ExpLimit,BonusTiles,BonusBoxList,OptionType,"
      "UnlockType,UnlockCount,AlbumIndex,Thema\n";
  // Two header lines precede the rows, and the count checked below is of the songs alone.
  std::string table = header + header;
  for (int song = 1; song <= kSongs; ++song) {
    // The quoted fields hold commas of their own, so the reader cannot simply split at each comma.
    table += fmt::format(
        "{0},TRUE,1,{0},3,\"96,104.5,112,120\",6.5,환희의 송가 {0},루트비히 판 베토벤,\"Ode to Joy, No. "
        "{0}\","
        "Ludwig van Beethoven,ode_to_joy_{0},1,previews,0,120,24,\"1,2,3\",1,0,0,1,2\n",
        song);
  }
  const auto times = bench::Sample(kRuns, [&] {
    if (CSVUtility::DeserializeList<MusicInfoCSVData>(table).size() != kSongs)
      throw std::logic_error("rows lost");
  });
  bench::Report("content.map_10000_songs", bench::Median(times), "ms", 50);
}

void OpenBigBundle() {
  constexpr int kAssets = 1024;
  constexpr std::size_t kAssetSize = 20 * 1024;
  const bench::Rig rig;
  std::mt19937 random;
  std::map<std::string, Bytes> assets;
  for (int i = 0; i < kAssets; ++i) {
    Bytes& asset = assets[fmt::format("sound/{}.ogg", i)] = Bytes(kAssetSize);
    // The reference lets one generator run on through all assets; a copy would give each of them
    // the same bytes. Its default seed repeats the same 1024 × 20 KiB = 20 MiB on every run.
    std::ranges::generate(asset, std::ref(random));
  }
  const Bytes plain = Bundle::Write(assets);
  const Bytes enciphered = *EncryptionUtility::EncryptData(plain, EncryptType::File);
  BundleCache cache;
  // As a download leaves it: the cache reads no bundle past the size that the size list gives it.
  const BundleFileInfo sizes{{{._bundlePath = "sound", ._bundleSize = std::int64_t(enciphered.size())}}};
  const Bytes sizeList = *EncryptionUtility::EncryptData(ToBytes(ToJson(sizes)), EncryptType::File);
  if (cache.Info().ReplaceBundleSizeFile(sizeList)) throw std::runtime_error("the size list is not stored");
  // The hash is of the plain bundle, although the stored bytes are the enciphered ones.
  cache.Store("sound", enciphered, Hash128::Of(plain));

  const auto times = bench::Sample(kRuns, [&] {
    if (!cache.Open("sound")) throw std::logic_error("the bundle does not open");
  });
  bench::Report("content.open_20mb_bundle", bench::Median(times), "ms", 60);
}

// Every sound, picture, chart and table made afresh, as on a new checkout.
void PackFromNothing() {
  const std::filesystem::path out = bench::ScratchFolder();
  const Settings settings(bench::BuildDir() / "settings.json");
  const double milliseconds = bench::Milliseconds([&] {
    content_tool::Pack({.assets = ZIRIZE_ASSETS_DIR, .out = out, .fileKey = settings.Text("fileKey")});
  });
  // Milliseconds are divided by 1000, so the budget of 60 is a minute.
  bench::Report("content.pack_from_nothing", milliseconds / 1000, "s", 60);
}

const bench::Benchmark kContent(
    "content", {"content.map_10000_songs", "content.open_20mb_bundle", "content.pack_from_nothing"}, [] {
      MapSongTable();
      OpenBigBundle();
      PackFromNothing();
    });

}  // namespace
}  // namespace Melvo
