#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/assets/asset_source.h"

namespace engine {
namespace {

// Ten minutes of stereo. A stream names its own length, and we allocate what it says.
constexpr ogg_int64_t kMaxFrames = 10 * 60 * 48000;
constexpr long kMaxSampleRate = 192000;

// Bytes in memory, as the file that libvorbisfile wants to read.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;

  static std::size_t Read(void* to, std::size_t size, std::size_t count, void* self) {
    auto& file = *static_cast<MemoryFile*>(self);
    count = std::min(count, (file.bytes.size() - file.position) / size);
    std::copy_n(file.bytes.begin() + file.position, count * size, static_cast<std::uint8_t*>(to));
    file.position += count * size;
    return count;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    if (whence == SEEK_CUR) offset += file.position;
    if (whence == SEEK_END) offset += file.bytes.size();
    if (offset < 0 || offset > std::ssize(file.bytes)) return -1;
    file.position = offset;
    return 0;
  }

  static long Tell(void* self) { return static_cast<MemoryFile*>(self)->position; }
};

void Require(bool condition, const char* fault) {
  if (!condition) throw std::runtime_error(std::string("Ogg Vorbis: ") + fault);
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::span<const std::uint8_t> ogg) {
  MemoryFile file{ogg};
  OggVorbis_File stream;
  const ov_callbacks callbacks{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
  Require(ov_open_callbacks(&file, &stream, nullptr, 0, callbacks) == 0, "the headers cannot be read");
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&stream, ov_clear);

  const vorbis_info& format = *ov_info(&stream, 0);
  const ogg_int64_t frames = ov_pcm_total(&stream, 0);
  Require(ov_streams(&stream) == 1, "the file holds several streams");
  Require(format.channels == 1 || format.channels == 2, "it is neither mono nor stereo");
  Require(format.rate > 0 && format.rate <= kMaxSampleRate, "the sample rate is out of range");
  Require(frames > 0 && frames <= kMaxFrames, "the length is out of range");
  // The library passes over a damaged first page, and takes the stream for one that starts late.
  Require(stream.pcmlengths[0] == 0, "the beginning is missing");

  std::vector<std::int16_t> samples(frames * format.channels);
  for (auto rest = std::as_writable_bytes(std::span(samples)); !rest.empty();) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;
    const long read = ov_read(&stream, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size()),
                              kBigEndian, sizeof(std::int16_t), kSigned, nullptr);
    Require(read > 0, "the sound is damaged");
    rest = rest.subspan(read);
  }
  // A file that is cut off reports the length of what is left; only its last page tells.
  Require(stream.os.e_o_s != 0, "the end is missing");
  return std::make_shared<AudioClip>(std::move(samples), format.channels, static_cast<int>(format.rate));
}

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& source, std::string_view name) {
  const auto bytes = source.Read(name);
  return bytes ? FromOgg(*bytes) : nullptr;
}

}  // namespace engine
