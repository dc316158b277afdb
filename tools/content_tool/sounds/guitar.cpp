#include "content_tool/sounds/guitar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content_tool/sounds/tuner.h"

namespace content_tool {
namespace {

constexpr int kNylonProgram = 24;
constexpr int kSteelProgram = 25;
constexpr float kHighestVelocity = 127;

// At the highest velocity. A chord of four still passes the limiter almost untouched.
constexpr float kLoudness = 0.115f;
constexpr double kPluckLoudnessSeconds = 0.2;
constexpr double kStrikeLoudnessSeconds = 0.05;

// Nothing stops a sample, so its length is how long it rings under the notes that follow.
constexpr double kLowestNoteSeconds = 1.9;
constexpr double kHighestNoteSeconds = 1.3;
constexpr double kFadedShare = 0.6;
constexpr double kStrikeSeconds = 0.25;

// Strings that are struck one after the other and damped at once, so that little pitch is left.
struct Stroke {
  int pitch;  // of the sample that it makes
  std::vector<int> strings;
  double secondsBetween;
  double dampingSeconds;
};

const Stroke kStrokes[] = {
    {24, {40, 45, 50, 55, 59, 64}, 0.009, 0.022},  // C0: muted strum, down
    {26, {64, 59, 55, 50, 45, 40}, 0.009, 0.022},  // D0: muted strum, up
    {28, {29, 34, 40, 43}, 0, 0.028},              // E0: the heel of the hand on the top
    {29, {41, 46, 51, 56}, 0.005, 0.014},          // F0: a short chop on the low strings
    {31, {66, 61, 57, 52}, 0.005, 0.012},          // G0: a short chop on the high strings
    {33, {47, 53, 58, 63}, 0, 0.010},              // A0: a knuckle on the side
    {35, {68, 74, 79, 85}, 0, 0.007},              // B0: a fingernail on the rim
};

}  // namespace

Guitar::Guitar(Melvo::InstrumentType instrument) {
  synth_.SetProgram(instrument == Melvo::InstrumentType::ACUSITC_ZIRIZE ? kSteelProgram : kNylonProgram);
}

Pcm Guitar::Sample(Melvo::FXSound sound) {
  const Melvo::GuitarNote note = Melvo::GuitarNoteOf(sound).value();
  return Melvo::IsPitchedSample(sound) ? Pluck(note.pitch, note.highestVelocity)
                                       : Strike(note.pitch, note.highestVelocity);
}

Pcm Guitar::Pluck(int pitch, int velocity) {
  const double height = static_cast<double>(pitch - Melvo::kLowestGuitarPitch) /
                        (Melvo::kHighestGuitarPitch - Melvo::kLowestGuitarPitch);
  const double seconds = std::lerp(kLowestNoteSeconds, kHighestNoteSeconds, height);

  const float sharp = CentsSharp(synth_.RenderNote(pitch, velocity, 0, kTunerSeconds), pitch);
  Pcm note = synth_.RenderNote(pitch, velocity, -sharp, seconds);
  note.TrimOnset();
  note.FadeOut(seconds * kFadedShare);
  note.SetLoudness(kLoudness * velocity / kHighestVelocity, kPluckLoudnessSeconds);
  return note;
}

Pcm Guitar::Strike(int pitch, int velocity) {
  const Stroke& stroke = *std::ranges::find(kStrokes, pitch, &Stroke::pitch);
  Pcm sound;
  for (double at = 0; const int string : stroke.strings) {
    Pcm note = synth_.RenderNote(string, velocity, 0, kStrikeSeconds);
    note.TrimOnset();
    note.Damp(stroke.dampingSeconds);
    sound.Add(note, at);
    at += stroke.secondsBetween;
  }
  sound.TrimOnset();
  sound.FadeOut(kStrikeSeconds * kFadedShare);
  sound.SetLoudness(kLoudness * velocity / kHighestVelocity, kStrikeLoudnessSeconds);
  return sound;
}

}  // namespace content_tool
