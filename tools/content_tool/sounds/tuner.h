#pragma once

#include "content_tool/sounds/pcm.h"

namespace content_tool {

// How much of a note the tuner listens to.
inline constexpr double kTunerSeconds = 0.6;

// How sharp a mono note is of that MIDI pitch, in cents. It has to be within a quarter tone.
float CentsSharp(const Pcm& note, int pitch);

}  // namespace content_tool
