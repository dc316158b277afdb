/*
 * Turns each song in use into a chart asset and, for special songs, a rendered preview. PackSongs
 * loads and checks the design tables, then the theme art, and only then packs the songs one after
 * another. Theme art and guitar samples are looked up in the shared output, so the steps that add
 * them must have run before this one.
 */
#include "content_tool/songs/pack_songs.h"

#include <nlohmann/json.hpp>

#include "content_tool/songs/design_tables.h"
#include "content_tool/songs/song_chart.h"
#include "content_tool/sounds/preview.h"
#include "data/rules/music_thema_info_utility.h"
#include "engine/assets/files.h"
#include "play/chart/chart_json.h"
#include "play/zirize_game_mode_utililty.h"

namespace content_tool {
namespace {

namespace paths = Melvo::Mode::Zirize::ZirizeGameModeUtililty;

using Melvo::FXSound;
using Melvo::MusicInfoCSVData;
using Melvo::ZirizeJsonData;
using SongTable = DesignTable<MusicInfoCSVData>;

// This is not part of the preview's cache key, so a new value alone leaves the key unchanged.
constexpr double kPreviewSeconds = 15;

void CheckThemeArt(const Output& output, const DesignTable<Melvo::MusicThemaInfoCSVData>& themes) {
  using namespace Melvo::MusicThemaInfoUtility;
  for (const auto& theme : themes.Rows()) {
    const bool builtIn = theme.Index == kBuiltInThema;
    const auto find = [&](const std::string& name) {
      return builtIn ? output.FindResource(name) : output.FindBundled(name);
    };

    const std::string folder =
        builtIn ? std::string(INGAME_THEMA_RESOURCE_PATH) : IngameThemaBundle(theme.BundleName);
    const std::string skeleton = SkeletonPath(folder, theme);
    themes.Require(theme, find(skeleton + ".asset"), "there is no skeleton {}", skeleton);

    const std::string sprite = "box_" + theme.FileName;
    const engine::Bytes* atlas = find(fmt::format("{}/atlas.json", LISTBG_THEMA_BUNDLE_PATH));
    // The atlas may be absent, so it is tested before it is parsed; a missing atlas and a missing
    // sprite give the same fault.
    themes.Require(theme, atlas && nlohmann::json::parse(*atlas).at("sprites").contains(sprite),
                   "there is no picture {}/{}", LISTBG_THEMA_BUNDLE_PATH, sprite);
  }
}

// The notes as a faultless run sounds them, with the first at time 0.
std::vector<PreviewNote> Performance(const ZirizeJsonData& chart, float bpm) {
  // At 120 bpm and 480 ticks to the beat, a sound 960 ticks after the first tile comes at 60 / 120
  // / 480 * 960 = 1 second.
  const double secondsPerTick = 60.0 / bpm / Melvo::kTicksPerBeat;
  // The chart must hold at least one playable tile, as the search result is dereferenced at once.
  const int firstTick =
      std::ranges::find_if(chart.ZirizeNoteList, &Melvo::ZirizeNoteInfo::IsPlayable)->StartTick;
  std::vector<PreviewNote> notes;
  for (const auto& tile : chart.ZirizeNoteList) {
    if (!tile.IsPlayable()) continue;
    for (const auto& sound : tile.SoundInfoList) {
      const Melvo::GuitarNote note = GuitarNoteOf(sound.Sound).value();
      // The cast drops the fraction: a highest velocity of 90 at volume 0.75 gives 67. The sound's
      // StartTick counts from the start of its tile.
      notes.push_back({note.pitch, static_cast<int>(note.highestVelocity * sound.Volume),
                       (tile.StartTick + sound.StartTick - firstTick) * secondsPerTick});
    }
  }
  return notes;
}

void PackSong(const PackContext& context, const SongTable& songs, const MusicInfoCSVData& song) {
  const auto abcFile = context.assets / "songs" / (song.MusicFileName + ".abc");
  songs.Require(song, engine::FileExists(abcFile), "there is no {}", abcFile.string());
  const ZirizeJsonData chart = MakeSongChart(abcFile);
  const std::string json = ChartToJson(chart);

  const std::string chartName = paths::ChartPath(song);
  // Asked before the chart is added, so that the fault names the row of the second song.
  songs.Require(song, !context.output.FindBundled(chartName), "another song is called {}",
                song.MusicFileName);
  context.output.AddBundled(chartName, engine::ToBytes(json));

  // The samples are part of the key, so that a preview follows any change to the guitar.
  CacheKey previewKey = CacheKey("preview 1").Add(json).Add(std::to_string(song.StartBpm()));
  for (const FXSound sound : chart.GetUseSoundList()) {
    if (sound == FXSound::None) continue;
    const std::string path = SoundAssetPath(sound, song.instrumentType).value();
    const engine::Bytes* sample = context.output.FindBundled(path);
    songs.Require(song, sample, "there is no sample {}", path);
    previewKey.Add(*sample);
  }

  // Songs of other types have been through the loop above as well, since it also proves that each
  // sample they use exists.
  if (song.StageType != MelvoUtility::StageType::Special) return;
  context.output.AddBundled(paths::PreviewPath(song), context.cache.Get(previewKey, [&] {
    return RenderPreviewOgg(Performance(chart, song.StartBpm()), song.instrumentType, kPreviewSeconds);
  }));
}

}  // namespace

void PackSongs(const PackContext& context) {
  const DesignTables tables(context.assets / "tables");
  CheckThemeArt(context.output, tables.themes);
  for (const MusicInfoCSVData& song : tables.songs.Rows()) {
    if (song.Use) PackSong(context, tables.songs, song);
  }
}

}  // namespace content_tool
