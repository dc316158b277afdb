#pragma once

namespace engine {

// What the mixer puts out: interleaved stereo floats from -1 to 1.
inline constexpr int kAudioSampleRate = 48000;
inline constexpr int kAudioChannels = 2;
inline constexpr int kAudioBlockFrames = 256;

}  // namespace engine
