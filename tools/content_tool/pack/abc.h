#pragma once

#include <filesystem>

#include "engine/assets/bytes.h"

namespace content_tool {

// abc2midi only warns of a bar of the wrong length, or of voices that do not end together.
enum class AbcWarnings { Ignore, Reject };

// The MIDI file that abc2midi makes of an ABC file. Throws PackError.
engine::Bytes AbcToMidi(const std::filesystem::path& abcFile, AbcWarnings warnings);

}  // namespace content_tool
