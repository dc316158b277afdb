/*
 * Checks every packed song against its abc source and against the rules of fair play. Source and
 * chart are both reduced to sorted lists of pitch and tick, so that they can be compared directly
 * however their tracks or tiles are arranged. The other tests look at the playable tiles for
 * length, spacing, events and density, and at the licences packed beside the fonts and sounds.
 */
#include "tools/packed_songs.h"

#include <set>

#include "content_tool/pack/abc.h"
#include "play/chart/chart_check.h"
#include "play/midi/midi_reader.h"
#include "play/midi/short_messages.h"

namespace content_tool {
namespace {

using Melvo::kTicksPerRow;
using Melvo::ZirizeJsonData;
using Melvo::ZirizeNoteInfo;
using MelvoUtility::NoteType;
using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

// Pitch and tick of every note, sorted, with the earliest at tick 0.
using Onsets = std::vector<std::pair<int, int>>;

// Needs at least one note, as the minimum of an empty range is undefined. Pitch 64 at tick 960 and
// 60 at 480 become 60 at 0 and 64 at 480.
Onsets Normalised(Onsets onsets) {
  const int first = std::ranges::min(onsets, {}, &Onsets::value_type::second).second;
  for (auto& [pitch, tick] : onsets) tick -= first;
  std::ranges::sort(onsets);
  return onsets;
}

Onsets OnsetsOfSource(const std::filesystem::path& abcFile) {
  MIDI::MidiReader reader;
  reader.ReadMidiBytes(AbcToMidi(abcFile, AbcWarnings::Reject));
  Onsets onsets;
  for (const auto& track : reader.MidiTracks()) {
    int tick = 0;
    for (const MIDI::MidiEvent& event : *track) {
      // An event holds the ticks since the one before it, so they are summed along the track.
      // Events that start no note count as well.
      tick += event.Ticks();
      const auto* message = event.As<MIDI::ChannelMessage>();
      if (message && message->StartsNote()) onsets.emplace_back(message->Data1(), tick);
    }
  }
  return Normalised(onsets);
}

// Takes a copy of the chart, as it erases from the list.
std::vector<ZirizeNoteInfo> TilesOf(ZirizeJsonData chart) {
  std::erase_if(chart.ZirizeNoteList, std::not_fn(&ZirizeNoteInfo::IsPlayable));
  return chart.ZirizeNoteList;
}

Onsets OnsetsOfTiles(const ZirizeJsonData& chart) {
  Onsets onsets;
  for (const ZirizeNoteInfo& tile : TilesOf(chart)) {
    for (const auto& sound : tile.SoundInfoList) {
      // A sound's tick counts from the start of its tile. A sound that is no guitar note makes
      // value() throw and the test fail.
      onsets.emplace_back(GuitarNoteOf(sound.Sound).value().pitch, tile.StartTick + sound.StartTick);
    }
  }
  return Normalised(onsets);
}

double SecondsOf(const std::vector<ZirizeNoteInfo>& tiles, float bpm) {
  // From the first tile's start to the end of the last in the list, which must not be empty: 8
  // beats at 120 bpm are 4 seconds.
  return (tiles.back().EndTick - tiles.front().StartTick) * 60.0 / bpm / Melvo::kTicksPerBeat;
}

TEST_F(PackedSongs, TilesPlayExactlyTheNotesOfTheSource) {
  for (const auto& song : tables.songs.Rows()) {
    // No song has shorter notes than sixteenths, and abc2midi is late by less than one.
    constexpr int kSixteenth = kTicksPerRow / 2;
    Onsets source = OnsetsOfSource(assets / "songs" / (song.MusicFileName + ".abc"));
    // Rounds down to the sixteenth: were it 120 ticks, 485 would become 480. Rounding keeps the
    // ticks of one pitch in order, so the list stays sorted.
    for (auto& [pitch, tick] : source) tick -= tick % kSixteenth;
    EXPECT_EQ(OnsetsOfTiles(ChartOf(song)), source) << song.MusicFileName;
  }
}

TEST_F(PackedSongs, EveryChartIsFairToPlay) {
  for (const auto& song : tables.songs.Rows()) {
    SCOPED_TRACE(song.MusicFileName);
    const ZirizeJsonData chart = ChartOf(song);
    // A chart that fails here ends the test, before the checks below look at its last tiles.
    ASSERT_EQ(WhyUnplayable(chart), std::nullopt);
    EXPECT_GE(std::ranges::count(chart.ZirizeNoteList, NoteType::Event, &ZirizeNoteInfo::NoteType), 2);

    const auto tiles = TilesOf(chart);
    EXPECT_THAT(SecondsOf(tiles, song.StartBpm()), AllOf(Ge(30), Le(70)));
    EXPECT_NE(tiles.back().StartTick, tiles[tiles.size() - 2].StartTick) << "two last tiles earn two stars";

    std::map<MelvoUtility::NoteLine, int> laneEnd;
    std::set<int> ticksThatSoundAtOnce;
    for (const ZirizeNoteInfo& tile : tiles) {
      EXPECT_EQ(tile.StartTick % kTicksPerRow, 0);
      // The exchange stores this tile's end and gives the end of the lane's tile before. The start
      // must lie beyond that, not on it. The first tile of a lane is measured against 0, so no
      // tile may start at tick 0.
      EXPECT_GT(tile.StartTick, std::exchange(laneEnd[tile.NoteLine], tile.EndTick))
          << "tiles touch in a lane";
      const auto& sounds = tile.SoundInfoList;
      // A tile is recorded before it is checked, so one that sounds at once passes by itself. A
      // silent tile passes only if a tile listed before it sounds at the same tick.
      if (!sounds.empty() && sounds.front().StartTick == 0) ticksThatSoundAtOnce.insert(tile.StartTick);
      EXPECT_TRUE(ticksThatSoundAtOnce.contains(tile.StartTick)) << "a silent touch at " << tile.StartTick;
    }

    // The continue offer counts the points up to an event, and the row that earns its star is that of the
    // event: it must have tiles, and the event must come after them.
    const auto& notes = chart.ZirizeNoteList;
    for (auto event = notes.begin(); event != notes.end(); ++event) {
      if (event->NoteType != NoteType::Event) continue;
      const auto isInItsRow = [&](const ZirizeNoteInfo& note) {
        return note.IsPlayable() && note.StartTick == event->StartTick;
      };
      // The order in the list matters here, not only the ticks: tiles of the event's row must
      // stand before the event, and none may follow it.
      EXPECT_TRUE(std::any_of(notes.begin(), event, isInItsRow))
          << "no tile at the event at " << event->StartTick;
      EXPECT_TRUE(std::none_of(event, notes.end(), isInItsRow))
          << "a tile after the event at " << event->StartTick;
    }
  }
}

TEST_F(PackedSongs, EachGroupIsBusierThanTheLast) {
  double previous = 0;
  for (const auto& group : tables.groups.Rows()) {
    double tilesPerSecond = 0;
    for (const int index : group.MusicIndex) {
      const auto& song = *tables.songs.Find(index);
      const auto tiles = TilesOf(ChartOf(song));
      // Adds each song's share of the group's mean: in a group of three, a song with 3 tiles per
      // second adds 1.
      tilesPerSecond += tiles.size() / SecondsOf(tiles, song.StartBpm()) / group.MusicIndex.size();
    }
    // The exchange leaves this group's mean for the next to beat; the first has only to beat 0.
    EXPECT_GT(tilesPerSecond, std::exchange(previous, tilesPerSecond)) << "group " << group.Index;
  }
  // After the loop this is the mean of the last group, which is the busiest if the checks above
  // held.
  EXPECT_LT(previous, 5);
}

// The sound font's and the fonts' licences go wherever they do: into the bundles and the built-in resources.
TEST_F(PackedSongs, EachLicenceTravelsWithWhatItCovers) {
  const auto mentions = [](const engine::Bytes& licence, std::string_view name) {
    return engine::AsText(licence).find(name) != std::string_view::npos;
  };
  EXPECT_TRUE(mentions(PackedAsset("Sound", "SoundFontLicence.txt"), "MuseScore_General"));
  EXPECT_TRUE(mentions(PackedAsset("Font", "Licence.txt"), "Nanum"));
  // The built-in resources are plain files in the build folder, read without a bundle or
  // decryption.
  const auto resources = testing_support::BuildDir() / "resources/font";
  EXPECT_TRUE(
      mentions(engine::ReadFile(resources / "default-licence.txt", engine::kAnySize).value(), "Nanum"));
  EXPECT_TRUE(
      mentions(engine::ReadFile(resources / "fallback-licence.txt", engine::kAnySize).value(), "WenQuanYi"));
}

}  // namespace
}  // namespace content_tool
