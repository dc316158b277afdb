/*
 * Mixes the start of a song into a short clip, plucking each note on a Guitar and laying it in at
 * its time.
 */
#include "content_tool/sounds/preview.h"

#include <map>

#include "content_tool/sounds/guitar.h"
#include "content_tool/sounds/ogg_encoder.h"

namespace content_tool {
namespace {

constexpr double kFadeSeconds = 2;
constexpr float kLoudness = 0.16f;
constexpr double kLoudnessSeconds = 1;

}  // namespace

engine::Bytes RenderPreviewOgg(std::span<const PreviewNote> notes, Melvo::InstrumentType instrument,
                               double seconds) {
  Guitar guitar(instrument);
  std::map<std::pair<int, int>, Pcm> plucks;
  Pcm mix;
  for (const PreviewNote& note : notes) {
    if (note.startSeconds >= seconds) continue;
    // Each pair of pitch and velocity is plucked once and then reused, since rendering costs far
    // more than adding.
    const auto [pluck, isNew] = plucks.try_emplace({note.pitch, note.velocity});
    if (isNew) pluck->second = guitar.Pluck(note.pitch, note.velocity);
    mix.Add(pluck->second, note.startSeconds);
  }
  // Cuts notes that ring past the end, or pads a short mix, so that the fade falls on the clip's
  // end. If no note was added, SetLoudness throws.
  mix.SetLength(seconds);
  mix.FadeOut(kFadeSeconds);
  mix.SetLoudness(kLoudness, kLoudnessSeconds);
  return EncodeOgg(mix);
}

}  // namespace content_tool
