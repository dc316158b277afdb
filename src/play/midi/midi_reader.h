#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "play/midi/sequence.h"

namespace MIDI {

// Reads Standard MIDI Files.
class MidiReader {
 public:
  enum class MidiReaderResult { Succ = 0, InValid_FileType = 1, InValid_FileFormat = 2 };

  // Replaces the result of any earlier read. False when the header is rejected; a `MidiFileError` or an
  // `ArgumentError` when the file cannot be opened or is damaged further in.
  bool ReadMidiFile(const std::filesystem::path& path);
  bool ReadMidiBytes(std::span<const std::uint8_t> bytes);

  // In file order. The ticks of each add up to no more than an int holds.
  const std::vector<std::shared_ptr<Track>>& MidiTracks() const { return _tracks; }
  const Sequence& MidiSequence() const { return _sequence; }

 private:
  Sequence _sequence{0};
  std::vector<std::shared_ptr<Track>> _tracks;
};

}  // namespace MIDI
