#pragma once

#include <vector>

#include "engine/assets/bytes.h"

namespace content_tool {

struct MidiNote {
  int channel = 0;
  int pitch = 0;
  int velocity = 0;
  int start = 0;
  int end = 0;
};

using MidiTrack = std::vector<MidiNote>;

// A Standard MIDI File of these tracks, in chart ticks.
engine::Bytes WriteMidi(const std::vector<MidiTrack>& tracks);

}  // namespace content_tool
