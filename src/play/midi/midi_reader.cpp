/*
 * Turns the bytes of a Standard MIDI File into tracks and a sequence that share the same `Track`
 * objects. `ReadMidiFile` loads the bytes and hands them to `ReadMidiBytes`, which checks the
 * header and then finds and reads one track after another. A single `ByteReader` is passed by
 * reference through the helpers, so each starts where the one before it stopped. An unexpected
 * header value returns false, while running out of bytes throws, even within the header.
 */
#include "play/midi/midi_reader.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/assets/files.h"
#include "engine/core/console.h"
#include "play/midi/long_messages.h"
#include "play/midi/midi_error.h"
#include "play/midi/short_messages.h"

namespace MIDI {
namespace {

using namespace std::string_view_literals;

// The chunk length of six is matched along with the letters. The `sv` suffix keeps the zeros; a
// view made from a plain literal would end at the first of them.
constexpr std::string_view FileHeaderID = "MThd\0\0\0\6"sv;
constexpr std::string_view TrackHeaderID = "MTrk";
constexpr int FormatMax = 2;
constexpr int StatusFlag = 0x80;
constexpr int ChannelMask = 0xF0;

// The bytes of a file that are still to be read.
class ByteReader {
 public:
  // Keeps a view and no copy, so the bytes must outlive the reader.
  explicit ByteReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  void Require(std::size_t count) const {
    if (count > rest_.size()) throw MidiFileError("The MIDI file ends too early.");
  }

  // The check comes first because `first` and `subspan` are undefined for a count beyond the end.
  std::span<const std::uint8_t> Take(std::size_t count) {
    Require(count);
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  int Byte() { return Take(1)[0]; }

  int Word() {
    const auto bytes = Take(2);
    return (bytes[0] << 8) | bytes[1];
  }

  std::uint32_t ChunkLength() {
    const std::uint32_t high = Word();
    return (high << 16) | Word();
  }

  // Stops after the first byte that differs.
  bool Match(std::string_view expected) {
    for (const char byte : expected) {
      if (Byte() != byte) return false;
    }
    return true;
  }

  // Seven bits a byte; the top bit says that another byte follows.
  int ReadVariableLengthQuantity() {
    constexpr int kMaxBytes = 4;
    int value = 0;
    for (int i = 0; i < kMaxBytes; ++i) {
      const int byte = Byte();
      // The bytes 0x81 0x48 give 1, then (1 << 7) | 0x48 = 200. Four bytes fill 28 bits at most,
      // so the value cannot turn negative.
      value = (value << 7) | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
    throw MidiFileError("A variable-length quantity of the MIDI file has more than four bytes.");
  }

  std::span<const std::uint8_t> CountedBytes() { return Take(ReadVariableLengthQuantity()); }

 private:
  std::span<const std::uint8_t> rest_;
};

// Returns false whatever the result, so that a caller can log and leave in one statement.
bool Reject(MidiReader::MidiReaderResult result) {
  const bool wrongType = result == MidiReader::MidiReaderResult::InValid_FileType;
  engine::console::Info("Error : {}", wrongType ? "InValid_FileType" : "InValid_FileFormat");
  return false;
}

std::shared_ptr<IMidiMessage> ReadChannelMessage(ByteReader& in, int status, int data1) {
  const auto command = static_cast<ChannelCommand>(status & ChannelMask);
  // These two commands carry one data byte. Reading a second would swallow the delta of the next
  // event.
  const bool hasData2 =
      command != ChannelCommand::ProgramChange && command != ChannelCommand::ChannelPressure;
  return std::make_shared<ChannelMessage>(command, status & ~ChannelMask, data1, hasData2 ? in.Byte() : 0);
}

// Null for a status that has no place in a file.
std::shared_ptr<IMidiMessage> ReadMessage(ByteReader& in, int& runningStatus) {
  const int status = in.Byte();
  // Running status: a data byte here means that the last channel status still holds. After a
  // note-on 0x90, the bytes 0x3C 0x00 are another one, with pitch 60 and velocity 0.
  if (status < StatusFlag) return ReadChannelMessage(in, runningStatus, status);
  if (ChannelMessage::IsChannelMessage(status)) {
    runningStatus = status;
    return ReadChannelMessage(in, status, in.Byte());
  }
  if (SysExMessage::IsSysExMessage(status)) {
    return std::make_shared<SysExMessage>(static_cast<SysExType>(status), in.CountedBytes());
  }
  if (MetaMessage::IsMetaMessage(status)) {
    const auto type = static_cast<MetaType>(in.Byte());
    return std::make_shared<MetaMessage>(type, in.CountedBytes());
  }
  return nullptr;
}

// Chunks of other kinds are scanned over.
void FindNextTrack(ByteReader& in) {
  while (!in.Match(TrackHeaderID)) continue;
}

// A track ends at its end-of-track event, whatever length its chunk states; every read is checked against the
// end of the file all the same.
Track ReadNextTrack(ByteReader& in) {
  // Called to step over the four length bytes, so that the first delta comes next.
  in.ChunkLength();

  Track track;
  int runningStatus = 0;
  int position = 0;
  while (true) {
    const int delta = in.ReadVariableLengthQuantity();
    // Written as a subtraction because `position + delta` could itself overflow.
    if (delta > std::numeric_limits<int>::max() - position) {
      throw MidiFileError("A track of the MIDI file has too many ticks to count.");
    }
    position += delta;
    // A null message still becomes an event, so its delta counts towards the time of those after
    // it.
    const MidiEvent event(ReadMessage(in, runningStatus), delta);
    track.Add(event);
    const auto* meta = event.As<MetaMessage>();
    if (meta && meta->Type() == MetaType::EndOfTrack) return track;
  }
}

}  // namespace

bool MidiReader::ReadMidiFile(const std::filesystem::path& path) {
  const auto bytes = engine::ReadFile(path, std::uintmax_t{64} << 20);
  if (!bytes) throw MidiFileError("Cannot read " + path.string());
  return ReadMidiBytes(*bytes);
}

bool MidiReader::ReadMidiBytes(std::span<const std::uint8_t> bytes) {
  *this = MidiReader();
  ByteReader in(bytes);
  if (!in.Match(FileHeaderID)) return Reject(MidiReaderResult::InValid_FileType);
  const int format = in.Word();
  if (format > FormatMax) return Reject(MidiReaderResult::InValid_FileFormat);
  const int trackCount = in.Word();
  if (format == 0 && trackCount > 1) return Reject(MidiReaderResult::InValid_FileFormat);

  // The cast turns the top bit into the sign: 0x01E0 stays 480, and 0xE728 becomes -6360, in which
  // `IsSmpte` still finds its flag.
  _sequence = Sequence(static_cast<std::int16_t>(in.Word()));
  for (int i = 0; i < trackCount; ++i) {
    FindNextTrack(in);
    _tracks.push_back(std::make_shared<Track>(ReadNextTrack(in)));
    _sequence.Add(_tracks.back());
  }
  return true;
}

}  // namespace MIDI
