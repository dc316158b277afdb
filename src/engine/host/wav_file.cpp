/*
 * Writes float samples as 16-bit PCM. The constructor writes a header that holds the place with a
 * size of zero, Append counts the bytes it adds, and the destructor writes the header again over
 * the first with the final size.
 */
#include "engine/host/wav_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/audio/audio_format.h"

namespace engine {
namespace {

constexpr int kSampleSize = sizeof(std::int16_t);
constexpr int kFrameSize = kSampleSize * kAudioChannels;

}  // namespace

WavFile::WavFile(const std::filesystem::path& path) : file_(path, std::ios::binary) {
  if (!file_) throw std::runtime_error("Cannot write " + path.string());
  WriteHeader();
}

WavFile::~WavFile() {
  file_.seekp(0);
  WriteHeader();
}

void WavFile::Append(std::span<const float> stereo) {
  for (const float sample : stereo) {
    // Clamped first, so that the level fits 16 bits: 1.0 and 2.0 both give 32767.
    const long level =
        std::lround(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
    WriteNumber(static_cast<std::uint32_t>(level), kSampleSize);
  }
  sampleBytes_ += stereo.size() * kSampleSize;
}

void WavFile::WriteHeader() {
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 to open
  // the data.
  constexpr int kRestOfHeaderSize = 36;
  constexpr int kFormatSize = 16;
  constexpr int kPcm = 1;
  file_ << "RIFF";
  WriteNumber(kRestOfHeaderSize + sampleBytes_, 4);
  file_ << "WAVEfmt ";
  WriteNumber(kFormatSize, 4);
  WriteNumber(kPcm, 2);
  WriteNumber(kAudioChannels, 2);
  WriteNumber(kAudioSampleRate, 4);
  WriteNumber(kAudioSampleRate * kFrameSize, 4);
  WriteNumber(kFrameSize, 2);
  WriteNumber(kSampleSize * 8, 2);
  file_ << "data";
  WriteNumber(sampleBytes_, 4);
}

// The lowest byte first.
void WavFile::WriteNumber(std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file_.put(static_cast<char>(value >> 8 * i));
}

}  // namespace engine
