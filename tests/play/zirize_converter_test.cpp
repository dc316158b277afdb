/*
 * Writes small MIDI files into the data folder, has the converter read them, and compares the
 * sorted chart, the saved JSON and the fault texts with what the notes should give. Low pitches
 * become tiles and markers, and the other known ones become samples, which are stored in the tile
 * or marker they start with or during. The velocity chooses between tap and hold for a tile, and
 * the layer and volume for a sample. The last test feeds damaged files through the same path.
 */
#include "play/midi/zirize_converter.h"

#include <random>

#include "engine/assets/files.h"
#include "play/chart/chart_check.h"
#include "play/chart/chart_json.h"
#include "play/midi/midi_error.h"
#include "support/engine_test.h"
#include "support/midi_bytes.h"

namespace MIDI {
namespace {

using engine::Bytes;
using Melvo::FXSound;
using Melvo::ZirizeNoteInfo;
using MelvoUtility::NoteLine;
using MelvoUtility::NoteType;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using testing_support::MidiFile;
using testing_support::NoteTrack;

class ZirizeConverterTest : public testing_support::EngineTest {
 protected:
  bool Read(const Bytes& file, ZirizeConverter& into) {
    // Replace returns something that tests true when it fails, so false means that the file was
    // written.
    EXPECT_FALSE(engine::FileReplacer{.sync = false}.Replace(midiPath, file));
    return into.ReadMidiFile(midiPath, "song");
  }
  bool Read(const Bytes& file) { return Read(file, converter); }

  const std::filesystem::path midiPath = dataFolder.Path() / "song.mid";
  ZirizeConverter converter;
};

// Out of order, and with a pitch that means nothing.
Bytes SmallSong() {
  return MidiFile({NoteTrack(23, 50, 480, 1200), NoteTrack(17, 49, 240, 480), NoteTrack(26, 100, 0, 0),
                   NoteTrack(25, 90, 300, 400, 1), NoteTrack(84, 127, 960, 1500),
                   NoteTrack(28, 105, 480, 600), NoteTrack(60, 100, 360, 480), NoteTrack(39, 100, 0, 100)});
}

TEST_F(ZirizeConverterTest, SavesTilesAndMarkersInOrderWithTheirSamples) {
  ASSERT_TRUE(Read(SmallSong()));
  const auto chartPath = dataFolder.Path() / "new" / "folder" / "song.json";
  ASSERT_TRUE(converter.SaveDate(chartPath));

  // Sample times count from the start of their tile: pitch 84 sounds from 960 to 1500, which is
  // 480 to 1020 in the hold that starts at 480, and it may outlast that hold. The sample at 480
  // goes to this hold and not to the tap that ends there.
  EXPECT_THAT(
      Melvo::ChartFromJson(engine::AsText(engine::ReadFile(chartPath, engine::kAnySize).value()))
          .ZirizeNoteList,
      ElementsAre(
          ZirizeNoteInfo{0, 0, NoteLine::None, NoteType::Start, 0, 0, {{0, FXSound::D0, 0, 0, 1}}},
          ZirizeNoteInfo{
              0, 0, NoteLine::Line_1, NoteType::Normal, 240, 480, {{0, FXSound::C3_6, 120, 240, 1}}},
          ZirizeNoteInfo{1, 0, NoteLine::None, NoteType::Event, 300, 400, {{1, FXSound{4}, 0, 100, 1}}},
          ZirizeNoteInfo{0,
                         0,
                         NoteLine::Line_4,
                         NoteType::Long,
                         480,
                         1200,
                         {{0, FXSound::E0_110, 0, 120, 0.5f}, {0, FXSound::C5_11, 480, 1020, 1}}}));
  EXPECT_TRUE(Logged("0 index C5_11 1"));
  // chartPath is a file by now, so no folder can be made in its place.
  EXPECT_FALSE(converter.SaveDate(chartPath / "below a file"));
}

TEST_F(ZirizeConverterTest, PairsNoteOnsAndOffsByPitchAlone) {
  // Each row starts with the ticks since the one before, so pitch 19 runs from 20 to 30 and pitch
  // 21 from 40 to 90. The last row has no status byte and keeps the 0x90 above it. The tile takes
  // its channel, 3, from the note-on.
  ASSERT_TRUE(Read(MidiFile({{
      0,  0x80, 19, 0,   // ends nothing
      10, 0x92, 19, 30,  // is replaced by the next
      10, 0x93, 19, 30,  //
      10, 0x85, 19, 0,   // ends it from another channel
      10, 0x90, 21, 70,  //
      50, 21,   0,       // a note-on with velocity 0
  }})));
  EXPECT_THAT(converter.SortedChart().ZirizeNoteList,
              ElementsAre(ZirizeNoteInfo{3, 0, NoteLine::Line_2, NoteType::Normal, 20, 30},
                          ZirizeNoteInfo{0, 0, NoteLine::Line_3, NoteType::Long, 40, 90}));
}

TEST_F(ZirizeConverterTest, ReportsEveryFaultAndKeepsTheRest) {
  EXPECT_FALSE(Read(
      MidiFile({NoteTrack(24, 100, 0, 240), NoteTrack(17, 1, 240, 480), NoteTrack(19, 1, 600, 600),
                NoteTrack(40, 95, 0, 10), NoteTrack(41, 90, 480, 490), NoteTrack(29, 81, 240, 250, 1)})));

  const std::string path = " / filePath : " + midiPath.string();
  // The note at 600 has no length. The sample at 480 comes just as the tile ends, and the one at
  // 240 falls in a tile's time but is on channel 1, while the tile is on 0. The faulty note itself
  // stays in the chart, which makes three.
  EXPECT_THAT(converter.Faults(),
              ElementsAre("2번째 노트 상태 불량 StartTick : 600 / EndTick : 600" + path,
                          "재생노트가 없음! SoundInfo StartTick : 0 / Sound : E1_6 / Volume : 0.95" + path,
                          "재생노트가 없음! SoundInfo StartTick : 480 / Sound : F1_5 / Volume : 1" + path,
                          "재생노트가 없음! SoundInfo StartTick : 240 / Sound : F0 / Volume : 0.8" + path));
  EXPECT_TRUE(Logged(converter.Faults().front()));
  EXPECT_TRUE(engine::FileExists(dataFolder.Path() / "Log" / "song.txt"));
  EXPECT_EQ(converter.SortedChart().ZirizeNoteList.size(), 3);
}

TEST(ZirizeConverterVelocity, ChoosesTileLayerAndVolume) {
  const auto meaning = [](int velocity) {
    return std::tuple(ZirizeConverter::GetType(velocity), ZirizeConverter::GetFXSound(40, velocity),
                      ZirizeConverter::GetVelocityToVolume(velocity));
  };
  EXPECT_THAT(meaning(49), FieldsAre(NoteType::Normal, FXSound::E1_1, 0.49f));
  // A new layer starts its volume low again: 82 is the first layer at full volume, and 83 is the
  // second at 0.8.
  EXPECT_THAT(meaning(82), FieldsAre(NoteType::Long, FXSound::E1_1, 1.f));
  EXPECT_THAT(meaning(83), FieldsAre(NoteType::Long, FXSound::E1_2, 0.8f));
  EXPECT_THAT(meaning(100), FieldsAre(NoteType::Long, FXSound::E1_6, 1.f));
  // Holds end at velocity 100; from 101 a tile is a tap again.
  EXPECT_THAT(meaning(101), FieldsAre(NoteType::Normal, FXSound::E1_7, 0.1f));
  EXPECT_THAT(meaning(115), FieldsAre(NoteType::Normal, FXSound::E1_8, 0.5f));
  EXPECT_THAT(meaning(121), FieldsAre(NoteType::Normal, FXSound::E1_9, 0.6f));
  EXPECT_THAT(meaning(127), FieldsAre(NoteType::Normal, FXSound::E1_11, 1.f));
}

// Worth most under the sanitizers.
TEST_F(ZirizeConverterTest, AMutatedFileIsConvertedOrRefused) {
  options.echoLevel = engine::console::Level::Exception;
  Restart();
  // The fixed seed gives the same numbers in each run, so a failing round can be repeated.
  std::mt19937 random(1);
  int converted = 0;
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes file = SmallSong();
    for (int edits = 1 + random() % 3; edits > 0; --edits) {
      // At most three bytes are ever erased, so the size stays above 0 and the remainder is
      // defined.
      const auto place = file.begin() + random() % file.size();
      switch (random() % 3) {
        case 0: *place = random(); break;
        case 1: file.insert(place, 1 + random() % 4, random()); break;
        default: file.erase(place); break;
      }
    }

    // A new converter for each round keeps notes and faults of the last file out of this one.
    ZirizeConverter fresh;
    try {
      // Files read with faults, or into a chart that can't be played, count on neither side. An
      // exception of a type not caught below fails the test.
      if (!Read(file, fresh) || WhyUnplayable(fresh.SortedChart())) continue;
      ASSERT_EQ(Melvo::ChartFromJson(ChartToJson(fresh.SortedChart())), fresh.SortedChart()) << round;
      ++converted;
    } catch (const MidiFileError&) {
      ++refused;
    } catch (const ArgumentError&) {
      ++refused;
    }
  }
  // Both counts are needed: if nearly every file went one way, the loop would pass without having
  // tried the other.
  EXPECT_GT(converted, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace MIDI
