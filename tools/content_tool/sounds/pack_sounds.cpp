/*
 * Renders the game's sounds and hands them to the pack's output, going through the cache for
 * guitar samples and effects. PackSounds builds a recipe key from a version text and the sound
 * font; PackEffects and PackGuitars extend copies of it with what sets each sound apart. Both
 * spread their work over ParallelFor, and the few remaining files are added directly.
 */
#include "content_tool/sounds/pack_sounds.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "audio/fx_sound.h"
#include "content_tool/pack/abc.h"
#include "content_tool/sounds/effect.h"
#include "content_tool/sounds/guitar.h"
#include "content_tool/sounds/ogg_encoder.h"
#include "content_tool/sounds/synth.h"

namespace content_tool {
namespace {

using Melvo::FXSound;
using Melvo::InstrumentType;

// Part of every cache key here. The keys cover the inputs but not the code, so a change in how
// sounds are made needs a new text, or the cache keeps giving the old ones.
constexpr std::string_view kRecipe = "sound 2";
constexpr InstrumentType kGuitars[] = {InstrumentType::CLASSIC_ZIRIZE, InstrumentType::ACUSITC_ZIRIZE};

// Setting up a guitar costs as much as ten of its samples, so each job makes many.
constexpr std::size_t kJobsPerGuitar = 8;

// The track test listens for half a second; a stalled frame must not run the clip out.
constexpr double kSilentClipSeconds = 2;

// Splits the ids into guitar samples and all others, so that each sound is packed by one of the
// two functions. Id 0 and Max are left out.
std::vector<FXSound> Sounds(bool guitarSamples) {
  std::vector<FXSound> sounds;
  for (int id = 1; id < static_cast<int>(FXSound::Max); ++id) {
    if (Melvo::IsGuitarSample(FXSound{id}) == guitarSamples) sounds.push_back(FXSound{id});
  }
  return sounds;
}

void PackGuitars(const PackContext& context, const CacheKey& recipe) {
  const std::vector<FXSound> sounds = Sounds(/*guitarSamples=*/true);
  ParallelFor(std::size(kGuitars) * kJobsPerGuitar, [&](std::size_t job) {
    // Job 11 works on the second guitar, as 11 / 8 is 1, and takes samples 3, 11, 19 and so on. No
    // two jobs make the same file.
    const InstrumentType instrument = kGuitars[job / kJobsPerGuitar];
    std::optional<Guitar> guitar;
    for (std::size_t i = job % kJobsPerGuitar; i < sounds.size(); i += kJobsPerGuitar) {
      const std::string path = *Melvo::SoundAssetPath(sounds[i], instrument);
      context.output.AddBundled(path, context.cache.Get(CacheKey(recipe).Add(path), [&] {
        // Set up at the first sample that the cache lacks, so a job that finds all of its samples
        // there skips the cost. Each job has a Guitar of its own and shares no synth with the
        // others.
        if (!guitar) guitar.emplace(instrument);
        return EncodeOgg(guitar->Sample(sounds[i]));
      }));
    }
  });
}

engine::Bytes RecordScore(const std::filesystem::path& score, std::string_view abc) {
  const engine::Bytes midi = AbcToMidi(score, AbcWarnings::Ignore);
  // Adds the score's path to errors that do not know it, such as a bad "%%sound" line or a silent
  // sound.
  try {
    return EncodeOgg(RenderEffect(midi, ReadEffectSettings(abc)));
  } catch (const std::runtime_error& error) {
    throw PackError(score, error.what());
  }
}

void PackEffects(const PackContext& context, const CacheKey& recipe) {
  const std::vector<FXSound> sounds = Sounds(/*guitarSamples=*/false);
  ParallelFor(sounds.size(), [&](std::size_t index) {
    const std::string path = *Melvo::FXSoundPath(sounds[index]);
    const auto score =
        context.assets / "sounds" / std::filesystem::path(path).filename().replace_extension("abc");
    const engine::Bytes abc = ReadSource(score);
    // The key holds the score's text and not its name, so an edited score is rendered again.
    engine::Bytes ogg =
        context.cache.Get(CacheKey(recipe).Add(abc), [&] { return RecordScore(score, engine::AsText(abc)); });
    // The title's music goes into both places. This copy has to be handed over before the move
    // below empties the bytes.
    if (sounds[index] == FXSound::TitleBGM) context.output.AddResource(path, ogg);
    context.output.AddBundled(path, std::move(ogg));
  });
}

}  // namespace

void PackSounds(const PackContext& context) {
  const CacheKey recipe = CacheKey(kRecipe).Add(ReadSource(kSoundFontPath));
  PackEffects(context, recipe);
  PackGuitars(context, recipe);
  context.output.AddBundled("Sound/SoundFontLicence.txt", ReadSource(kSoundFontLicencePath));

  Pcm silence;
  // Lengthening an empty Pcm fills it with zeros. SetLoudness has no place here, as it throws on
  // silence.
  silence.SetLength(kSilentClipSeconds);
  context.output.AddResource(fmt::format("{}.ogg", Melvo::kSilentTestClipPath), EncodeOgg(silence));

  const std::string mixer = fmt::format("{}.json", Melvo::kAudioMixerPath);
  context.output.AddResource(mixer, ReadSource(context.assets / "sounds" / mixer));
}

}  // namespace content_tool
