/*
 * Checks how the content tool turns songs and their tables into game data, and how it words its
 * refusals. The fixture writes small sources to a folder of its own; the tests run MakeSongChart,
 * PackSongs or RunChartCommand on them and compare the chart, as Describe puts it in words, or
 * part of the error. The cases that break a reference start from the game's real tables and songs.
 */
#include "content_tool/songs/chart_command.h"
#include "content_tool/songs/pack_songs.h"
#include "content_tool/songs/song_chart.h"
#include "engine/assets/files.h"
#include "play/chart/chart_json.h"
#include "support/engine_test.h"
#include "support/midi_bytes.h"

namespace content_tool {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using testing_support::MidiFile;
using testing_support::NoteTrack;

// No runtime, as in the content tool.
class SongSources : public ::testing::Test {
 protected:
  fs::path Write(const fs::path& name, engine::ByteView content) const {
    EXPECT_FALSE(engine::FileReplacer{.sync = false}.Replace(folder.Path() / name, content));
    return folder.Path() / name;
  }
  fs::path WriteSong(const std::string& directives, const std::string& music) const {
    return Write("song.abc",
                 engine::AsBytes("X:1\nT:Song\nM:2/4\nL:1/8\n" + directives + "\nK:C\n" + music + "\n"));
  }
  static std::string Read(const fs::path& file) {
    return std::string(engine::AsText(engine::ReadFile(file, engine::kAnySize).value()));
  }

  testing_support::TempFolder folder;
};

// A line for each note: its kind, its rows, and the pitch and delay of what a tile plays.
std::vector<std::string> Describe(const Melvo::ZirizeJsonData& chart) {
  // Indexed by the value of NoteType, so the order must be that of the enum.
  constexpr std::array kKinds{"none", "start", "tap", "hold", "event"};
  std::vector<std::string> lines;
  for (const auto& note : chart.ZirizeNoteList) {
    // A row is 240 ticks, so a tap from tick 240 to 480 reads "tap 1-2". Delays stay in ticks:
    // "62@120" sounds half a row after its tile begins.
    std::string& line = lines.emplace_back(fmt::format("{} {}-{}", kKinds[static_cast<int>(note.NoteType)],
                                                       note.StartTick / 240.0, note.EndTick / 240.0));
    if (!note.IsPlayable()) continue;
    for (const auto& sound : note.SoundInfoList)
      line += fmt::format(" {}@{}", GuitarNoteOf(sound.Sound)->pitch, sound.StartTick);
  }
  return lines;
}

TEST_F(SongSources, NotesBecomeTapsHoldsAndChords) {
  const auto song = WriteSong("%%zirize events 2 3\n%%zirize holds 3",
                              "V:1\nz3 C/D/ | E3 [EG] | z A>B z | [Gc]4 |]\n"
                              "V:2\nz4 | [E,,C,G,]2 G, z | A,, z3 | C,4 |]");
  // An eighth is a row, and the first note lands on row 1, after the start note. C and D are
  // sixteenths and share one tap. The lower voice joins the tile of the tune that is sounding: its
  // G in bar 2 comes two rows into the hold, hence 55@480. Where the tune rests, as at row 6, the
  // lower voice gets a tile of its own. The chord in bar 2 becomes two taps, and the second has no
  // sound.
  EXPECT_THAT(Describe(MakeSongChart(song)),
              ElementsAre("start 0-1", "tap 1-2 60@0 62@120", "hold 2-5 64@0 40@0 48@0 55@0 55@480",
                          "event 2-3", "tap 5-6 64@0 67@0", "tap 5-6", "tap 6-7 45@0", "event 6-7",
                          "hold 7-9 69@0 71@360", "hold 10-14 67@0 72@0 48@0"));
}

TEST_F(SongSources, LanesFollowTheTune) {
  std::vector<int> lanes;
  for (const auto& note :
       MakeSongChart(WriteSong("%%zirize events 2 3", "CDEF | EDCD | EFED | C4 |]")).ZirizeNoteList) {
    if (note.IsPlayable()) lanes.push_back(static_cast<int>(note.NoteLine));
  }
  // The four pitches C to F take lanes 1 to 4, and the tune moves one lane for each step up or
  // down.
  EXPECT_THAT(lanes, ElementsAre(1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1));
}

TEST_F(SongSources, AFaultySongIsRefused) {
  // Directives, music and a part of the expected message. In the first case E3 leaves a bar one
  // eighth short. In the second, D,, is pitch 38, lower than the E,, of 40 that the chord test
  // plays. In the fourth, the second event falls on the last tile, not before it.
  const std::array<std::string, 3> cases[] = {
      {"%%zirize events 2 3", "C4 | D4 | E3 | F4 | G4 |]", "Bar 2 has 3/2"},
      {"%%zirize events 2 3", "C4 | D4 | D,,4 | F4 |]", "bar 3 of voice 1"},
      {"%%zirize events 2", "C4 | D4 | E4 | F4 |]", "two events"},
      {"%%zirize events 2 4", "C4 | D4 | E4 | F4 |]", "between the first tile and the last"},
      {"%%zirize events 2 three", "C4 | D4 | E4 | F4 |]", "song.abc:5: expected"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { MakeSongChart(WriteSong(fault[0], fault[1])); },
                ThrowsMessage<PackError>(HasSubstr(fault[2])));
  }
}

TEST_F(SongSources, ABrokenReferenceNamesItsFileAndRow) {
  struct Case {
    std::string table, from, to, message;
  };
  // Each case swaps the first match of `from` in one table for `to`. The text must be there, as
  // replace throws when find fails. A leading line break ties a match to the start of a row. The
  // table at fault in the message may be another than the one changed: a song taken out of
  // MusicGroup is reported at its row of MusicInfo. The last case changes nothing and fails for
  // want of sounds.
  const Case cases[] = {
      {"MusicGroup", "1,2,3", "1,3", "MusicInfo.csv:4: the song is in no group"},
      {"MusicGroup", "4,5,6", "4,5,6,99", "MusicGroup.csv:4: there is no song 99"},
      {"MusicThemaInfo", "\n1,Porch", "\n9,Porch", "MusicInfo.csv:3: there is no theme 1"},
      {"MusicInfo", ",Ode to Joy,", ",,", "MusicInfo.csv:4: a title or an artist is missing"},
      {"MusicInfo", ",romance,1,romance,", ",romance,1,,",
       "MusicInfo.csv:21: a special song needs a preview"},
      {"MusicInfo", "\n2,TRUE", "\n7,TRUE", "MusicInfo.csv:4: the rows are numbered in order"},
      {"MusicInfo", "84,86", "84,fast", "MusicInfo.csv:3: "},
      {"MusicInfo", ",twinkle,", ",lost,",
       "MusicInfo.csv:3: there is no " + (folder.Path() / "songs/lost.abc").string()},
      {"BonusBoxReward", "\n3,Ap", "\n8,Ap", "BonusBox.csv:3: there is no reward 3"},
      {"KeyValueInfo", "FIRST_GOLD", "FIRST_COIN", "KeyValueInfo.csv: FIRST_GOLD must have one row"},
      {"MusicThemaInfo", ",Lake,Lake,", ",Sea,Lake,", "MusicThemaInfo.csv:4: there is no skeleton"},
      {"MusicInfo", "", "", "MusicInfo.csv:3: there is no sample"},
  };

  // All the themes' art, but no sounds.
  Cache cache(folder.Path() / "cache");
  // Each call starts with an empty Output and puts in what the art step would have made: a box
  // picture for every theme, and a skeleton for each, with Porch among the built-in resources and
  // the rest in bundles.
  const auto pack = [&] {
    Output output;
    const auto atlas = engine::ToBytes(
        R"({"sprites": {"box_Porch": {}, "box_Lake": {}, "box_Meadow": {}, "box_Festival": {}}})");
    output.AddResource("Thema/ListBg/atlas.json", atlas);
    output.AddBundled("Thema/ListBg/atlas.json", atlas);
    output.AddResource("Thema/IngameBg/Porch/Skeleton/Porch.asset", {});
    for (const char* theme : {"Lake", "Meadow", "Festival"}) {
      output.AddBundled(fmt::format("Thema/IngameBg/{0}/{0}/Skeleton/{0}.asset", theme), {});
    }
    PackSongs({folder.Path(), cache, output});
  };

  // Copies the real tables and songs, so that the cases can change them without touching the
  // sources.
  for (const char* part : {"tables", "songs"})
    fs::copy(testing_support::SourceDir() / "assets" / part, folder.Path() / part);
  for (const Case& fault : cases) {
    const fs::path table = folder.Path() / "tables" / (fault.table + ".csv");
    const std::string sound = Read(table);
    Write(table,
          engine::AsBytes(std::string(sound).replace(sound.find(fault.from), fault.from.size(), fault.to)));
    EXPECT_THAT(pack, ThrowsMessage<PackError>(HasSubstr(fault.message)));
    // Puts the table back, so that the next case has only its own fault. A failed expectation
    // above does not leave the loop, so this still runs.
    Write(table, engine::AsBytes(sound));
  }
}

TEST_F(SongSources, TheChartCommandWritesOnlyAChartThatCanBePlayed) {
  // Note 24 becomes the start note and 17 a tap; 25, used below, becomes an event.
  const auto start = NoteTrack(24, 100, 0, 240);
  const auto tile = NoteTrack(17, 1, 240, 480);
  // The old content shows afterwards whether a refused run has touched the file.
  const fs::path out = Write("chart.json", engine::AsBytes("as it was"));

  // In the third case the sound begins at tick 480, just where the only tile ends, so no tile can
  // play it.
  const std::pair<engine::Bytes, const char*> cases[] = {
      {engine::ToBytes("no music at all"), "not a Standard MIDI File"},
      {engine::ToBytes("MThd"), "ends too early"},
      {MidiFile({start, tile, NoteTrack(60, 100, 480, 500)}), "SoundInfo StartTick : 480"},
      {MidiFile({tile}), "start note"},
      {MidiFile({start}), "no playable note"},
      {MidiFile({start, tile, NoteTrack(25, 1, 480, 500)}), "ends with an event note"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { RunChartCommand(Write("in.mid", fault.first), out); },
                ThrowsMessage<std::exception>(HasSubstr(fault.second)));
    EXPECT_EQ(Read(out), "as it was");
  }

  // The tile's track comes before that of the start note here, and the chart is still in order of
  // time.
  RunChartCommand(Write("in.mid", MidiFile({tile, start})), out);
  EXPECT_THAT(Describe(Melvo::ChartFromJson(Read(out))), ElementsAre("start 0-1", "tap 1-2"));
}

}  // namespace
}  // namespace content_tool
