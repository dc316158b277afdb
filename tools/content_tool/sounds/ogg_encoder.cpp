/*
 * Encodes a Pcm in memory as an Ogg Vorbis file. EncodeOgg feeds an Encoder chunk by chunk;
 * libvorbis turns the samples into packets, and libogg gathers these into pages, which end up in
 * file_. The order is fixed: the constructor writes the headers, then come the calls of Write, and
 * one Finish closes the stream and gives the bytes away.
 */
#include "content_tool/sounds/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace content_tool {
namespace {

constexpr float kQuality = 0.3f;
// A fixed number, where encoders often draw a random one, keeps the output repeatable.
constexpr int kStreamSerial = 1;
constexpr std::size_t kChunkFrames = 4096;

class Encoder {
 public:
  explicit Encoder(int channels) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, engine::kAudioSampleRate, kQuality) != 0) {
      // The destructor does not run when the constructor throws, so what is set up so far is
      // cleared here.
      vorbis_info_clear(&info_);
      throw std::runtime_error("the Vorbis encoder does not start");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, kStreamSerial);
    WriteHeaders();
  }
  // The library's structs own memory through plain pointers, and a copy would free it a second
  // time.
  Encoder(const Encoder&) = delete;

  ~Encoder() {
    // Clears in the reverse order of the setup, since the block refers to the state and the state
    // to the info.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  void Write(const float* interleaved, std::size_t frames) {
    // The library wants one plane for each channel, in a buffer that it owns, so the samples are
    // taken apart here.
    float** planes = vorbis_analysis_buffer(&state_, static_cast<int>(frames));
    for (std::size_t frame = 0; frame < frames; ++frame) {
      for (int channel = 0; channel < info_.channels; ++channel) planes[channel][frame] = *interleaved++;
    }
    Encode(frames);
  }

  engine::Bytes Finish() {
    Encode(0);
    FlushPages();
    return std::move(file_);
  }

 private:
  void WriteHeaders() {
    vorbis_comment noComments;
    vorbis_comment_init(&noComments);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &noComments, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&noComments);
    FlushPages();  // the sound has to begin on a page of its own
  }

  // No frames mean the end of the stream.
  void Encode(std::size_t frames) {
    vorbis_analysis_wrote(&state_, static_cast<int>(frames));
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      // The stream copies the packet, so the next round may reuse the block.
      ogg_stream_packetin(&stream_, &packet);
    }
  }

  void FlushPages() {
    // Flushing also gives out a page that is not full. Packets wait in the stream until then, so
    // without this call in Finish the sound would be missing from the file.
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
      file_.insert(file_.end(), page.header, page.header + page.header_len);
      file_.insert(file_.end(), page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  engine::Bytes file_;
};

}  // namespace

engine::Bytes EncodeOgg(const Pcm& pcm) {
  Encoder encoder(pcm.channels);
  // 10000 frames go in as 4096, 4096 and 1808. A chunk is never empty, which matters because
  // writing zero frames would end the stream early.
  for (std::size_t frame = 0; frame < pcm.Frames(); frame += kChunkFrames) {
    encoder.Write(&pcm.samples[frame * pcm.channels], std::min(kChunkFrames, pcm.Frames() - frame));
  }
  return encoder.Finish();
}

}  // namespace content_tool
