/*
 * Makes a finished effect from a score's MIDI, as the score's "%%sound" line directs.
 * ReadEffectSettings parses that line, and RenderEffect plays the MIDI and then shapes the sound.
 * Loudness is set last, because trimming, fading and wrapping all change it.
 */
#include "content_tool/sounds/effect.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "content_tool/sounds/synth.h"

namespace content_tool {
namespace {

// The newline in front makes the directive count only at the start of a line, and not on the very
// first line of the text.
constexpr std::string_view kDirective = "\n%%sound ";
constexpr double kLoudnessSeconds = 0.1;
constexpr double kFadedShare = 0.35;

// How long the last notes of a loop ring on into its next round.
constexpr double kRingSeconds = 3;

}  // namespace

EffectSettings ReadEffectSettings(std::string_view abc) {
  const std::size_t start = abc.find(kDirective);
  if (start == std::string_view::npos) throw std::runtime_error("there is no %%sound line");
  abc.remove_prefix(start + kDirective.size());
  std::istringstream words{std::string(abc.substr(0, abc.find('\n')))};

  EffectSettings settings;
  for (std::string word; words >> word;) {
    if (word == "seconds") {
      words >> settings.seconds;
    } else if (word == "decibels") {
      words >> settings.decibels;
    } else if (word == "room") {
      words >> settings.room;
    } else if (word == "loop") {
      settings.loop = true;
    } else if (word == "stereo") {
      settings.stereo = true;
    } else {
      throw std::runtime_error("%%sound does not know \"" + word + "\"");
    }
    // Reaching the end of the line does not trip this; a number that is missing or unreadable
    // does.
    if (!words) throw std::runtime_error("%%sound needs a number after \"" + word + "\"");
  }
  // The length is 0 until the line gives one, so leaving out "seconds" ends here too.
  if (settings.seconds <= 0) throw std::runtime_error("%%sound needs a length in seconds");
  return settings;
}

Pcm RenderEffect(std::span<const std::uint8_t> midi, const EffectSettings& settings) {
  Synth synth(static_cast<float>(settings.room));
  Pcm sound = synth.RenderMidi(midi, settings.seconds + (settings.loop ? kRingSeconds : 0));
  if (!settings.stereo) sound.MakeMono();
  if (settings.loop) {
    // A loop of 10 seconds is rendered for 13. The last 1.05 fade out, then the 3 past the end are
    // laid over the beginning. Fading after the wrap would leave a dip at each round.
    sound.FadeOut(kRingSeconds * kFadedShare);
    sound.WrapAround(settings.seconds);
  } else {
    sound.TrimOnset();
    sound.FadeOut(settings.seconds * kFadedShare);
  }
  // Decibels become an amplitude: -20 gives 0.1.
  sound.SetLoudness(static_cast<float>(std::pow(10, settings.decibels / 20)), kLoudnessSeconds);
  return sound;
}

}  // namespace content_tool
