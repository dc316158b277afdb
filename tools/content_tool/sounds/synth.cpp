#include "content_tool/sounds/synth.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <mutex>
#include <stdexcept>

namespace content_tool {
namespace {

constexpr int kNoteChannel = 0;
constexpr int kAllGroups = -1;
constexpr double kRoomSize = 0.55;
constexpr double kRoomDamping = 0.4;
constexpr float kFullReverbSend = 1000;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// FluidSynth sets up its global tables with the first synthesizer, and takes no lock for that.
fluid_synth_t* NewSynth(fluid_settings_t* settings) {
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  return new_fluid_synth(settings);
}

}  // namespace

struct Synth::Fluid {
  Owned<fluid_settings_t> settings{nullptr, delete_fluid_settings};
  Owned<fluid_synth_t> synth{nullptr, delete_fluid_synth};
};

Synth::Synth(float room) : fluid_(std::make_unique<Fluid>()) {
  fluid_->settings.reset(new_fluid_settings());
  fluid_settings_t* settings = fluid_->settings.get();
  fluid_settings_setnum(settings, "synth.sample-rate", engine::kAudioSampleRate);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "synth.reverb.active", room > 0);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  // Decoding the whole font takes many seconds, so we load only the instruments that are played. A reset
  // would select the piano on every channel, the largest of them.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "player.reset-synth", 0);

  fluid_->synth.reset(NewSynth(settings));
  fluid_synth_t* synth = fluid_->synth.get();
  if (!synth || fluid_synth_sfload(synth, kSoundFontPath, /*reset_presets=*/0) == FLUID_FAILED) {
    throw std::runtime_error(fmt::format("the sound font {} cannot be loaded", kSoundFontPath));
  }
  fluid_synth_set_reverb_group_roomsize(synth, kAllGroups, kRoomSize);
  fluid_synth_set_reverb_group_damp(synth, kAllGroups, kRoomDamping);
  for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel) {
    fluid_synth_set_gen(synth, channel, GEN_REVERBSEND, room * kFullReverbSend);
  }
}

Synth::~Synth() = default;

void Synth::SetProgram(int program) {
  fluid_synth_program_change(fluid_->synth.get(), kNoteChannel, program);
}

Pcm Synth::RenderNote(int pitch, int velocity, float detuneCents, double seconds) {
  fluid_synth_t* synth = fluid_->synth.get();
  fluid_synth_set_gen(synth, kNoteChannel, GEN_FINETUNE, detuneCents);
  fluid_synth_noteon(synth, kNoteChannel, pitch, velocity);
  Pcm note = Render(seconds);
  note.MakeMono();

  // Run this note out, or the next would begin with its end.
  constexpr double kDrainSeconds = 0.01;
  fluid_synth_all_sounds_off(synth, kNoteChannel);
  Render(kDrainSeconds);
  return note;
}

Pcm Synth::RenderMidi(std::span<const std::uint8_t> midi, double seconds) {
  const Owned<fluid_player_t> player(new_fluid_player(fluid_->synth.get()), delete_fluid_player);
  fluid_player_add_mem(player.get(), midi.data(), midi.size());
  fluid_player_play(player.get());
  return Render(seconds);
}

// In whole blocks of the synthesizer's own: with one half used, a note would depend on those before it.
Pcm Synth::Render(double seconds) {
  fluid_synth_t* synth = fluid_->synth.get();
  const std::size_t block = fluid_synth_get_internal_bufsize(synth);
  const std::size_t frames = (FramesIn(seconds) + block - 1) / block * block;

  Pcm pcm{.channels = 2, .samples = std::vector<float>(2 * frames)};
  float* out = pcm.samples.data();
  fluid_synth_write_float(synth, static_cast<int>(frames), out, 0, 2, out, 1, 2);
  pcm.SetLength(seconds);
  return pcm;
}

}  // namespace content_tool
