/*
 * Feeds the reader MIDI files built in memory and compares the events it finds, then tests
 * messages, tracks and sequences by themselves. MidiFile wraps track bytes in a header and chunks
 * and closes each track, and With spoils a single byte of the result. Outline reduces a track to
 * its deltas and statuses for comparison. A bad header makes ReadMidiBytes return false with a
 * line on the console, while damage further in is thrown.
 */
#include "play/midi/midi_reader.h"

#include "play/midi/long_messages.h"
#include "play/midi/midi_error.h"
#include "play/midi/short_messages.h"
#include "support/engine_test.h"
#include "support/midi_bytes.h"

namespace MIDI {
namespace {

using engine::Bytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::ThrowsMessage;
using testing_support::MidiFile;

class MidiReaderTest : public testing_support::EngineTest {
 protected:
  MidiReader reader;
};

Bytes With(Bytes file, std::size_t offset, std::uint8_t value) {
  file.at(offset) = value;
  return file;
}

// Of each event, its delta and its status.
std::vector<std::pair<int, int>> Outline(const Track& track) {
  // -1 stands for an event without a message, which is kept because its delta still moves the time
  // on.
  std::vector<std::pair<int, int>> outline;
  for (const MidiEvent& event : track)
    outline.emplace_back(event.Ticks(), event.Message() ? event.Message()->Status() : -1);
  return outline;
}

// Note-ons that tell their track by their channel.
std::shared_ptr<Track> TrackOf(int channel, std::vector<int> deltas, int endDelta) {
  auto track = std::make_shared<Track>();
  for (const int delta : deltas)
    track->Add({std::make_shared<ChannelMessage>(ChannelCommand::NoteOn, channel), delta});
  track->Add({std::make_shared<MetaMessage>(MetaType::EndOfTrack, 0), endDelta});
  return track;
}

TEST_F(MidiReaderTest, ReadsEveryKindOfEvent) {
  // A delta holds seven bits to a byte, so 0x81, 0 is 1 * 128 + 0. MidiFile adds the end of track
  // that closes the expected list.
  ASSERT_TRUE(reader.ReadMidiBytes(MidiFile({{
      0,    0x91, 60,   100,                 // note-on
      0x81, 0,    0xFF, 81,  3, 7, 161, 32,  // tempo, after 128 ticks
      1,    0xF0, 3,    1,   2, 3,           // system exclusive
      2,    62,   90,                        // the note-on's status still runs
      3,    0xC5, 10,                        // one data byte
      4,    11,                              // and again
      5,    0xF8,                            // has no place in a file
  }})));

  const Track& track = *reader.MidiTracks().at(0);
  EXPECT_THAT(Outline(track), ElementsAre(Pair(0, 0x91), Pair(128, 0xFF), Pair(1, 0xF0), Pair(2, 0x91),
                                          Pair(3, 0xC5), Pair(4, 0xC5), Pair(5, -1), Pair(0, 0xFF)));
  // The three data bytes make 7 * 65536 + 161 * 256 + 32 = 500,000 microseconds a beat.
  EXPECT_EQ(MetaMessage::PackTempo(*track[1].As<MetaMessage>()), 500'000);
  EXPECT_EQ(track[2].As<SysExMessage>()->Message(), "\xF0\1\2\3");
  EXPECT_EQ((*track[2].As<SysExMessage>())[0], 1);
  EXPECT_EQ(track[3].As<ChannelMessage>()->Message(), 0x91 | 62 << 8 | 90 << 16);
  EXPECT_EQ(track[5].As<ChannelMessage>()->Data1(), 11);
  EXPECT_EQ(reader.MidiSequence().Division(), 480);
  // 0 + 128 + 1 + 2 + 3 + 4 + 5 + 0: the event without a message gives its 5 ticks as well.
  EXPECT_EQ(reader.MidiSequence().GetLength(), 143);
}

TEST_F(MidiReaderTest, ScansPastOtherChunksAndStartsEachTrackWithoutAStatus) {
  Bytes file = MidiFile({{0, 0x90, 60, 100}, {7, 61, 100}});
  constexpr int kHeaderSize = 14;
  // The foreign chunk states five bytes, and these spell MTrk after an M. They must not pass for a
  // track: the first one read is still the one with the note-on.
  file.insert(file.begin() + kHeaderSize, {'M', 'y', 'O', 'w', 0, 0, 0, 5, 'M', 'M', 'T', 'r', 'k'});

  ASSERT_TRUE(reader.ReadMidiBytes(file));
  EXPECT_THAT(Outline(*reader.MidiTracks().at(0)), ElementsAre(Pair(0, 0x90), Pair(0, 0xFF)));
  // The second track opens with data bytes. The 0x90 of the first is not carried over, so the
  // status is 0.
  EXPECT_THAT(Outline(*reader.MidiTracks().at(1)), ElementsAre(Pair(7, 0), Pair(0, 0xFF)));
}

TEST_F(MidiReaderTest, RejectsABadHeader) {
  // These are the last bytes of two big-endian fields. The header length must be 6, format 3 does
  // not exist, and format 0 allows a single track.
  constexpr int kHeaderLength = 7;
  constexpr int kFormat = 9;
  EXPECT_TRUE(reader.ReadMidiBytes(With(MidiFile({{}}), kFormat, 0)));
  EXPECT_FALSE(reader.ReadMidiBytes(With(MidiFile({{}}), kHeaderLength, 7)));
  EXPECT_FALSE(reader.ReadMidiBytes(With(MidiFile({{}}), kFormat, 3)));
  EXPECT_FALSE(reader.ReadMidiBytes(With(MidiFile({{}, {}}), kFormat, 0)));
  EXPECT_THAT(consoleLines, ElementsAre("Error : InValid_FileType", "Error : InValid_FileFormat",
                                        "Error : InValid_FileFormat"));
  // The first file was read well, so a refused one also clears away the tracks read before it.
  EXPECT_TRUE(reader.MidiTracks().empty());
}

TEST_F(MidiReaderTest, ATrackEndsAtItsEndOfTrackEventWhateverLengthItsChunkStates) {
  constexpr int kChunkLength = 18;
  const Bytes file = MidiFile({{0, 0x90, 60, 100}});
  const Bytes stated[] = {{0xFF, 0xFF, 0xFF, 0xFF}, {0, 0, 0, 9}, {0, 0, 0, 0}};
  for (const Bytes& length : stated) {
    Bytes told = file;
    std::ranges::copy(length, told.begin() + kChunkLength);
    ASSERT_TRUE(reader.ReadMidiBytes(told));
    EXPECT_THAT(Outline(*reader.MidiTracks().at(0)), ElementsAre(Pair(0, 0x90), Pair(0, 0xFF)));
  }
}

TEST_F(MidiReaderTest, ThrowsForADamagedFile) {
  Bytes endlessRests;
  // A delta of four bytes holds at most 268,435,455. Eight of them make 2,147,483,640, which still
  // fits an int; the ninth goes beyond it.
  for (int i = 0; i < 9; ++i) endlessRests.insert(endlessRests.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0xF8});
  constexpr int kTrackCount = 11;

  const std::pair<Bytes, const char*> cases[] = {
      {With(MidiFile({{}}), kTrackCount, 2), "ends too early"},
      {MidiFile({{0, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F}}), "ends too early"},
      {MidiFile({{0x81, 0x80, 0x80, 0x80, 0, 0xF8}}), "more than four bytes"},
      {MidiFile({endlessRests}), "too many ticks"},
      {MidiFile({{0, 0x90, 200, 1}}), "First data byte for short message out of range."},
      {MidiFile({{0, 0x90, 60, 128}}), "Second data byte for short message out of range."},
      {MidiFile({{0, 0xFF, 81, 4, 0, 0, 0, 0}}), "Length of data out of range for meta message."},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { reader.ReadMidiBytes(fault.first); },
                ThrowsMessage<std::exception>(HasSubstr(fault.second)));
  }
  EXPECT_THROW(reader.ReadMidiFile(dataFolder.Path() / "missing.mid"), MidiFileError);
}

TEST(MidiMessages, ChangeOneFieldAtATimeAndRefuseWhatDoesNotFit) {
  // Each setter leaves the other fields alone: 0x93 becomes 0xB3, then 0xBC, and the 100 in the
  // third byte stays.
  ChannelMessage message(0x93 | 60 << 8 | 100 << 16);
  message.SetCommand(ChannelCommand::Controller);
  message.SetMidiChannel(12);
  message.SetData1(7);
  EXPECT_EQ(message.Message(), 0xBC | 7 << 8 | 100 << 16);

  EXPECT_THROW(message.SetMidiChannel(16), ArgumentOutOfRangeError);
  EXPECT_THROW(ChannelMessage{0xF0}, ArgumentError);
  EXPECT_THROW(SysCommonMessage{244}, ArgumentError);
  EXPECT_THROW(SysRealtimeMessage{253}, ArgumentError);
  EXPECT_THROW(MetaMessage(MetaType::Text, 2).Set(0, 128), ArgumentOutOfRangeError);
  EXPECT_THROW(MetaMessage(MetaType::Text, 2)[2], ArgumentOutOfRangeError);
}

TEST(MidiTrack, MergesInOrderOfTimeWithTheFirstTrackAhead) {
  // In absolute ticks this track plays at 0 and 10 and ends at 15; the other plays at 0 and 5. At
  // 0 the first track goes ahead, and a single end of track is left, at the later end: 15 - 10 =
  // 5.
  const auto a = TrackOf(0, {0, 10}, 5);
  const Track merged = Track::Merge(*a, *TrackOf(1, {0, 5}, 0));
  EXPECT_THAT(Outline(merged),
              ElementsAre(Pair(0, 0x90), Pair(0, 0x91), Pair(5, 0x91), Pair(5, 0x90), Pair(5, 0xFF)));
  EXPECT_NE(merged[0].Message(), (*a)[0].Message());

  // The delta of 10 falls to 0, which leaves the 5 of the end. One tick less would make it
  // negative and is refused.
  a->Slide(1, -10);
  EXPECT_EQ(a->GetLength(), 5);
  EXPECT_THROW(a->Slide(1, -1), ArgumentOutOfRangeError);
  EXPECT_THROW(a->RemoveAt(3), ArgumentOutOfRangeError);
}

TEST(MidiSequence, MergesAgainWhenATrackChanges) {
  Sequence sequence(480);
  sequence.Add(TrackOf(0, {10}, 0));
  sequence.Add(TrackOf(1, {4}, 0));
  EXPECT_THAT(Outline(sequence.GetMergedTrack()), ElementsAre(Pair(4, 0x91), Pair(6, 0x90), Pair(0, 0xFF)));
  EXPECT_FALSE(sequence.IsDirty());

  sequence[1].SetSolo(true);
  EXPECT_THAT(Outline(sequence.GetMergedTrack()), ElementsAre(Pair(4, 0x91), Pair(0, 0xFF)));
  // The soloed track is now mute and the other is still shut out by the solo, so not even an end
  // of track remains.
  sequence[1].SetMute(true);
  EXPECT_EQ(sequence.GetMergedTrack().Count(), 0);
}

}  // namespace
}  // namespace MIDI
