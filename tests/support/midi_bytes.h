#pragma once

#include <vector>

#include "engine/assets/bytes.h"

namespace testing_support {

// A MIDI file of format 1 whose tracks hold these events, written as they are in a file. Each gets its
// end-of-track event.
inline engine::Bytes MidiFile(const std::vector<engine::Bytes>& tracks) {
  const auto byte = [](std::size_t value) { return static_cast<std::uint8_t>(value); };
  engine::Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, byte(tracks.size()), 0x01, 0xE0};
  for (engine::Bytes events : tracks) {
    events.insert(events.end(), {0, 0xFF, 0x2F, 0});
    file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, byte(events.size() >> 8), byte(events.size())});
    file.insert(file.end(), events.begin(), events.end());
  }
  return file;
}

// The events of a track with one note. Its ticks are below 16384.
inline engine::Bytes NoteTrack(int pitch, int velocity, int start, int end, int channel = 0) {
  const int length = end - start;
  const std::vector<int> values{0x80 | start >> 7,  start & 0x7F,  0x90 | channel, pitch, velocity,
                                0x80 | length >> 7, length & 0x7F, 0x80 | channel, pitch, 64};
  return {values.begin(), values.end()};
}

}  // namespace testing_support
