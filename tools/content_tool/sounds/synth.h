#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "content_tool/sounds/pcm.h"

namespace content_tool {

// From the Debian package musescore-general-soundfont-small.
inline constexpr char kSoundFontPath[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
inline constexpr char kSoundFontLicencePath[] = "/usr/share/doc/musescore-general-soundfont-small/copyright";

// FluidSynth with the sound font, rendering to memory. Each thread needs its own.
class Synth {
 public:
  // `room` is the amount of reverberation, from 0 to 1. Throws when the sound font is missing.
  explicit Synth(float room = 0);
  ~Synth();

  // Chooses the General MIDI instrument of RenderNote, counted from 0.
  void SetProgram(int program);

  // One note held throughout, in mono.
  Pcm RenderNote(int pitch, int velocity, float detuneCents, double seconds);

  // The beginning of a Standard MIDI File, in stereo.
  Pcm RenderMidi(std::span<const std::uint8_t> midi, double seconds);

 private:
  struct Fluid;

  Pcm Render(double seconds);

  std::unique_ptr<Fluid> fluid_;
};

}  // namespace content_tool
