#pragma once

#include <filesystem>

#include "engine/assets/bytes.h"

namespace content_tool {

// The MIDI file that abc2midi makes of an ABC file. Whatever it complains of is a PackError.
engine::Bytes AbcToMidi(const std::filesystem::path& abcFile);

}  // namespace content_tool
