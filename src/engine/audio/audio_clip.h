#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class AssetSource;

// A whole sound, decoded. It never changes, so the audio thread can read it while the game holds it.
class AudioClip {
 public:
  // A thousand guitar samples would fill the memory if their bundle kept them.
  static constexpr bool kFreedWhenUnused = true;

  // `samples` are interleaved; there are one or two channels.
  AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

  // Throws std::runtime_error for anything but a whole, undamaged Ogg Vorbis stream.
  static std::shared_ptr<AudioClip> FromOgg(std::span<const std::uint8_t> ogg);
  static std::shared_ptr<AudioClip> Load(AssetSource& source, std::string_view name);

  std::span<const std::int16_t> Samples() const { return samples_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  std::size_t Frames() const { return samples_.size() / channels_; }
  // In seconds.
  float Length() const { return static_cast<float>(Frames()) / sampleRate_; }

 private:
  std::vector<std::int16_t> samples_;
  int channels_;
  int sampleRate_;
};

}  // namespace engine
