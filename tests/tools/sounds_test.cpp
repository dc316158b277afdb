/*
 * Measures generated and packed sounds against numeric limits. ToPcm turns a stretch of a clip
 * into floats, and the onset, tuning and peak checks read that Pcm. The first four tests call the
 * content tool directly; the PackedSounds tests copy the built bundle into the data directory,
 * initialise the sound manager and fetch clips by id. The manager and the mixer service are shared
 * objects, so what a test loads or sets has to come before it plays.
 */
#include "audio/sound_manager.h"
#include "content_tool/sounds/effect.h"
#include "content_tool/sounds/guitar.h"
#include "content_tool/sounds/preview.h"
#include "content_tool/sounds/tuner.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

using namespace content_tool;
using namespace Melvo;
using namespace testing_support;

// Offsets are frames times channels because the samples are interleaved. The length is clamped, so
// asking for too much returns the rest, but a start past the end breaks subspan's precondition.
Pcm ToPcm(const AudioClip& clip, double fromSeconds, double seconds) {
  const auto rest = clip.Samples().subspan(FramesIn(fromSeconds) * clip.Channels());
  const auto part = rest.first(std::min(rest.size(), FramesIn(seconds) * clip.Channels()));
  Pcm pcm{clip.Channels(), {part.begin(), part.end()}};
  for (float& sample : pcm.samples) sample /= 32768;
  return pcm;
}

// Until the sound first reaches a twentieth of its peak.
double OnsetMilliseconds(const Pcm& pcm) {
  // A silent sound has a level of 0, which its first sample already meets, so its onset reads 0
  // ms.
  const float level = pcm.Peak() / 20;
  const auto onset = std::ranges::find_if(pcm.samples, [level](float s) { return std::abs(s) >= level; });
  return 1000.0 * (onset - pcm.samples.begin()) / pcm.channels / kAudioSampleRate;
}

// Asks for a whole second and relies on ToPcm to cut that to the last millisecond.
float LastMillisecondsPeak(const AudioClip& clip) { return ToPcm(clip, clip.Length() - 0.001, 1).Peak(); }

TEST(Tuner, ReadsAKnownDetuning) {
  for (const auto& [pitch, cents] : {std::pair{40, 17.0}, {40, -3.0}, {61, 0.0}, {84, -40.0}, {84, 6.0}}) {
    // Pitch 69 is 440 Hz: pitch 40 with 17 cents gives 440 * 2^(-28.83 / 12), about 83.2 Hz.
    const double hertz = 440 * std::exp2((pitch - 69 + cents / 100) / 12);
    Pcm note = ToPcm(*ToneClip(hertz, 0.1f), 0, 1);
    // The octave above is five times as strong as the fundamental, so a reader that follows the
    // loudest partial would fail.
    note.Add(ToPcm(*ToneClip(2 * hertz, 0.5f), 0, 1), 0);
    note.Damp(0.3);
    EXPECT_NEAR(CentsSharp(note, pitch), cents, 0.1) << pitch;
  }
}

TEST(EffectSettings, AMistakeInTheSoundLineIsAnError) {
  const EffectSettings settings = ReadEffectSettings("X:1\n%%sound seconds 4 decibels -25 loop\nK:C\n");
  EXPECT_EQ(std::tuple(settings.seconds, settings.decibels, settings.loop), std::tuple(4, -25, true));

  for (const std::string line :
       {"K:C", "%%sound loop", "%%sound seconds 1 lopo", "%%sound seconds 1 room much"}) {
    EXPECT_THROW(ReadEffectSettings("X:1\n" + line + "\n"), std::runtime_error) << line;
  }
}

// The packer makes only the samples that its cache lacks, and has to arrive at the same bytes.
TEST(Guitar, ASampleDoesNotDependOnThoseMadeBeforeIt) {
  Guitar guitar(InstrumentType::CLASSIC_ZIRIZE);
  const Pcm first = guitar.Sample(FXSound::A2_6);
  guitar.Sample(FXSound::C0);
  guitar.Sample(FXSound::F1Sharp_11);
  // Exact equality, without a tolerance: state carried over from the two notes in between would
  // show here.
  EXPECT_TRUE(guitar.Sample(FXSound::A2_6).samples == first.samples);
}

TEST(Preview, PlaysEachNoteAtItsTimeAndPitch) {
  // The third note starts at 9 s, past the 6 s asked for, and must not lengthen the clip.
  const PreviewNote notes[] = {{45, 100, 0.5}, {72, 100, 3}, {60, 100, 9}};
  const auto clip = AudioClip::FromOgg(RenderPreviewOgg(notes, InstrumentType::ACUSITC_ZIRIZE, 6));
  EXPECT_EQ(clip->Length(), 6);
  EXPECT_NEAR(OnsetMilliseconds(ToPcm(*clip, 0, 1)), 500, 3);
  EXPECT_NEAR(CentsSharp(ToPcm(*clip, 0.5, 1), 45), 0, 5);
  EXPECT_NEAR(CentsSharp(ToPcm(*clip, 3, 1), 72), 0, 5);
}

// The build's own bundle, as if it had been downloaded, through the game's own way of loading it.
class PackedSounds : public EngineTest {
 protected:
  // Both files must be in place before Initialize. copy_file fails on an existing target, so each
  // test needs a fresh data directory.
  PackedSounds() {
    std::filesystem::create_directories(options.dataDir / "Bundle");
    std::filesystem::copy_file(BuildDir() / "content/Linux/sound", options.dataDir / "Bundle/sound");
    std::filesystem::copy_file(BuildDir() / "content/Linux/bundlefileInfo.data",
                               options.dataDir / "bundlefileInfo.data");
    sound.Initialize();
  }

  SoundManager& sound = SoundManager::Instance();
};

TEST_F(PackedSounds, BothGuitarsAreInTuneOnTimeEvenAndFaded) {
  double worstCents = 0;
  double worstOnset = 0;
  float softest = 1;
  float loudest = 0;
  for (const auto guitar : {InstrumentType::CLASSIC_ZIRIZE, InstrumentType::ACUSITC_ZIRIZE}) {
    sound.SetInstrumentType(guitar);
    for (FXSound id = FXSound::C0; IsGuitarSample(id); id = FXSound{static_cast<int>(id) + 1}) {
      SCOPED_TRACE(*sound.GetSoundPath(id));
      const auto clip = sound.GetAudioClip(id);
      ASSERT_TRUE(clip);
      sound.UnLoadFxSound(id);
      // One owner left means that the manager kept no reference after the unload.
      ASSERT_EQ(clip.use_count(), 1) << "an unloaded sample has to leave the memory";

      const Pcm head = ToPcm(*clip, 0, kTunerSeconds);
      worstOnset = std::max(worstOnset, OnsetMilliseconds(head));
      ASSERT_LT(worstOnset, 1);
      EXPECT_LT(head.Peak(), 0.99f);
      EXPECT_LT(LastMillisecondsPeak(*clip), 0.001f);
      if (!IsPitchedSample(id)) continue;

      const GuitarNote note = *GuitarNoteOf(id);
      worstCents = std::max<double>(worstCents, std::abs(CentsSharp(head, note.pitch)));
      ASSERT_LT(worstCents, 5);
      // Dividing by the velocity puts samples of hard and soft strokes on one scale.
      const float loudness = head.Loudness(0.2) / note.highestVelocity;
      softest = std::min(softest, loudness);
      loudest = std::max(loudest, loudness);
    }
  }
  // A ratio of 1.10 is 0.83 dB and passes; 1.13 is 1.06 dB and fails.
  const double spread = 20 * std::log10(loudest / softest);
  EXPECT_LT(spread, 1);
  fmt::print("worst pitch {:.2f} cents, worst onset {:.2f} ms, loudness within {:.2f} dB\n", worstCents,
             worstOnset, spread);
}

TEST_F(PackedSounds, EffectsStartAtOnceAndFadeAndLoopsHaveNoSeam) {
  for (FXSound id = FXSound::Btn_Click; id != FXSound::Max; id = FXSound{static_cast<int>(id) + 1}) {
    if (IsGuitarSample(id)) continue;
    SCOPED_TRACE(FXSoundName(id));
    const auto clip = sound.GetAudioClip(id);
    ASSERT_TRUE(clip);
    const Pcm whole = ToPcm(*clip, 0, clip->Length());
    EXPECT_GT(whole.Peak(), 0.1f);
    EXPECT_LT(whole.Peak(), 0.95f);

    if (id == FXSound::TitleBGM || id == FXSound::Default_BGM || id == FXSound::BonusTime_Start) {
      Mixer mixer;
      // Starts 0.1 s before the end and listens for 0.2 s, which puts the jump back to the
      // beginning in the middle of what is heard.
      mixer.Play(clip, {.offset = clip->Length() - 0.1f, .loop = true});
      const auto heard = Listen(mixer, 0.2);
      const auto seam = std::span(heard).subspan(heard.size() / 2 - 8, 16);
      EXPECT_LT(LargestStep(seam), 0.015f);
      // Silence would also have no step, so the stretch just before the seam must still carry
      // sound.
      EXPECT_GT(Peak(std::span(heard).first(heard.size() / 2).last(FramesIn(0.02))), 0.005f) << "no gap";
    } else {
      EXPECT_LT(OnsetMilliseconds(whole), 2);
      EXPECT_LT(LastMillisecondsPeak(*clip), 0.001f);
    }
  }
}

TEST_F(PackedSounds, AClickByIdIsHeardOnceTheDefaultSoundsAreLoaded) {
  sound.ChangeMasterVolume(1, 0.5f, 1);
  SoundManagerEntryExtension::Play(FXSound::Btn_Click);
  // This click is dropped, not kept for later; otherwise it would add to the second one below.
  EXPECT_EQ(Peak(Listen(Service<Mixer>(), 0.2)), 0);

  sound.LoadDefaultSound();
  SoundManagerEntryExtension::Play(FXSound::Btn_Click);
  // The 0.5 set above halves the click: a clip peaking at 0.8 has to be heard at 0.4.
  const float full = ToPcm(*sound.GetAudioClip(FXSound::Btn_Click), 0, 1).Peak();
  EXPECT_FLOAT_EQ(Peak(Listen(Service<Mixer>(), 0.2)), full / 2);
}

}  // namespace
