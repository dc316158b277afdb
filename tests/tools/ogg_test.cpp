/*
 * Sets the Ogg encoder and the decoder of AudioClip against each other: a clean round trip, files
 * that are cut or altered, and random damage. For the last, Reseal mends the page checksums, since
 * the decoder would otherwise refuse the page before it reads the damaged content.
 */
#include <random>

#include "content_tool/sounds/ogg_encoder.h"
#include "engine/audio/audio_clip.h"

namespace {

using namespace content_tool;
using engine::AudioClip;

// A tone on the left, silence on the right.
Pcm Tone(double seconds) {
  Pcm tone{.channels = 2};
  tone.SetLength(seconds);
  for (std::size_t i = 0; i < tone.Frames(); ++i) tone.samples[2 * i] = 0.5f * std::sin(i * 0.05f);
  return tone;
}

// Makes the checksum of every page right again, so that the damage reaches the decoder.
void Reseal(engine::Bytes& ogg) {
  constexpr std::size_t kChecksumAt = 22;
  const std::string_view text = engine::AsText(ogg);
  for (std::size_t page = 0, next; page + kChecksumAt + 4 <= ogg.size(); page = next) {
    // A page reaches to the next "OggS" or to the end; min turns a failed find into the size,
    // which ends the loop.
    next = std::min(text.find("OggS", page + 1), ogg.size());
    // An Ogg checksum is computed with its own four bytes at zero.
    std::fill_n(&ogg[page + kChecksumAt], 4, 0);
    std::uint32_t sum = 0;
    for (std::size_t i = page; i < next; ++i) {
      sum ^= std::uint32_t{ogg[i]} << 24;
      // The polynomial is mixed in only when the bit shifted out at the top was 1.
      for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31) * 0x04c11db7;
    }
    // The checksum is stored with its lowest byte first.
    for (int i = 0; i < 4; ++i) ogg[page + kChecksumAt + i] = sum >> 8 * i;
  }
}

TEST(Ogg, ASoundComesBackFrameForFrame) {
  const Pcm tone = Tone(0.3);
  const engine::Bytes ogg = EncodeOgg(tone);
  // Encoding the same sound twice must give the same bytes.
  EXPECT_EQ(ogg, EncodeOgg(tone));

  const auto clip = AudioClip::FromOgg(ogg);
  EXPECT_EQ(clip->Channels(), 2);
  ASSERT_EQ(clip->Frames(), tone.Frames());
  for (std::size_t i = 0; i < tone.samples.size(); ++i) {
    // Vorbis is lossy, so samples need only be near; dividing by 32768 brings 16-bit values to the
    // range of the tone.
    ASSERT_NEAR(clip->Samples()[i] / 32768.0, tone.samples[i], 0.05) << i;
  }
}

TEST(Ogg, AFileThatIsCutOrChangedIsRefused) {
  const engine::Bytes ogg = EncodeOgg(Tone(12));
  // About forty places spread over the file, beginning with a cut that leaves nothing.
  for (std::size_t at = 0; at < ogg.size(); at += ogg.size() / 40) {
    EXPECT_THROW(AudioClip::FromOgg(std::span(ogg).first(at)), std::runtime_error) << "cut at " << at;
    engine::Bytes changed = ogg;
    // Flipping a bit makes sure that the byte differs from what it was.
    changed[at] ^= 0x40;
    EXPECT_THROW(AudioClip::FromOgg(changed), std::runtime_error) << "changed at " << at;
  }
}

TEST(Ogg, DamageBehindAGoodChecksumNeverCrashes) {
  const engine::Bytes ogg = EncodeOgg(Tone(0.2));
  std::mt19937 random(5);
  int accepted = 0;
  for (int round = 0; round < 300; ++round) {
    engine::Bytes changed = ogg;
    // Every other round aims at the first header, which holds the format.
    changed[random() % (round % 2 ? ogg.size() : 58)] = random();
    Reseal(changed);
    try {
      // Only a runtime_error counts as a refusal; another exception would fail the test.
      accepted += AudioClip::FromOgg(changed)->Length() > 0;
    } catch (const std::runtime_error&) {
    }
  }
  // Both outcomes must occur, or the damage would not be reaching the decoder in a useful way.
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, 300);
}

}  // namespace
