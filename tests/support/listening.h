#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

// Test sounds, and ways to measure what the mixer makes of them.
namespace testing_support {

// Mono clips. A level clip holds one value throughout, so the output shows the gain directly.
std::shared_ptr<engine::AudioClip> LevelClip(float level, double seconds = 1);
std::shared_ptr<engine::AudioClip> ToneClip(double hertz, float amplitude, double seconds = 1,
                                            int sampleRate = engine::kAudioSampleRate);

// Renders that much and answers one channel of it; 0 is the left.
std::vector<float> Listen(engine::Mixer& mixer, double seconds, int channel = 0);
// The output's value once every fade is over.
float SettledLevel(engine::Mixer& mixer, int channel = 0);

float Peak(std::span<const float> sound);
// A click is a large step from one frame to the next.
float LargestStep(std::span<const float> sound);

}  // namespace testing_support
