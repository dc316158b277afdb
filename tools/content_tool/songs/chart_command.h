#pragma once

#include <filesystem>

#include "play/chart/chart.h"

namespace content_tool {

// What the pitches, velocities and ticks of a MIDI file mean to the converter.
extern const char kChartHelp[];

// The chart of a MIDI file. Throws, with the reason, for any fault, and for a chart that cannot be played.
Melvo::ZirizeJsonData ConvertMidiFile(const std::filesystem::path& midiFile);

// Converts one file into another. When it throws, `chartFile` is as it was.
void RunChartCommand(const std::filesystem::path& midiFile, const std::filesystem::path& chartFile);

}  // namespace content_tool
