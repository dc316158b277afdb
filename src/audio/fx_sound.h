#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Melvo {

// Every sound of the game. Charts store these numbers, so they never change.
enum class FXSound : std::int32_t {
  None = 0,
  Btn_Click = 1,
  MissNote = 2,

  // clang-format off
  // Octave 0: muted strums and taps on the guitar's body.
  C0 = 3, D0, F0, G0, A0, B0,
  E0_100 = 9, E0_110, E0_120, E0_127,

  // 45 pitches from the guitar's lowest string up, each in 11 velocity layers.
  E1_1, E1_2, E1_3, E1_4, E1_5, E1_6, E1_7, E1_8, E1_9, E1_10, E1_11,
  F1_1, F1_2, F1_3, F1_4, F1_5, F1_6, F1_7, F1_8, F1_9, F1_10, F1_11,
  F1Sharp_1, F1Sharp_2, F1Sharp_3, F1Sharp_4, F1Sharp_5, F1Sharp_6,
  F1Sharp_7, F1Sharp_8, F1Sharp_9, F1Sharp_10, F1Sharp_11,
  G1_1, G1_2, G1_3, G1_4, G1_5, G1_6, G1_7, G1_8, G1_9, G1_10, G1_11,
  G1Sharp_1, G1Sharp_2, G1Sharp_3, G1Sharp_4, G1Sharp_5, G1Sharp_6,
  G1Sharp_7, G1Sharp_8, G1Sharp_9, G1Sharp_10, G1Sharp_11,
  A1_1, A1_2, A1_3, A1_4, A1_5, A1_6, A1_7, A1_8, A1_9, A1_10, A1_11,
  A1Sharp_1, A1Sharp_2, A1Sharp_3, A1Sharp_4, A1Sharp_5, A1Sharp_6,
  A1Sharp_7, A1Sharp_8, A1Sharp_9, A1Sharp_10, A1Sharp_11,
  B1_1, B1_2, B1_3, B1_4, B1_5, B1_6, B1_7, B1_8, B1_9, B1_10, B1_11,
  C2_1, C2_2, C2_3, C2_4, C2_5, C2_6, C2_7, C2_8, C2_9, C2_10, C2_11,
  C2Sharp_1, C2Sharp_2, C2Sharp_3, C2Sharp_4, C2Sharp_5, C2Sharp_6,
  C2Sharp_7, C2Sharp_8, C2Sharp_9, C2Sharp_10, C2Sharp_11,
  D2_1, D2_2, D2_3, D2_4, D2_5, D2_6, D2_7, D2_8, D2_9, D2_10, D2_11,
  D2Sharp_1, D2Sharp_2, D2Sharp_3, D2Sharp_4, D2Sharp_5, D2Sharp_6,
  D2Sharp_7, D2Sharp_8, D2Sharp_9, D2Sharp_10, D2Sharp_11,
  E2_1, E2_2, E2_3, E2_4, E2_5, E2_6, E2_7, E2_8, E2_9, E2_10, E2_11,
  F2_1, F2_2, F2_3, F2_4, F2_5, F2_6, F2_7, F2_8, F2_9, F2_10, F2_11,
  F2Sharp_1, F2Sharp_2, F2Sharp_3, F2Sharp_4, F2Sharp_5, F2Sharp_6,
  F2Sharp_7, F2Sharp_8, F2Sharp_9, F2Sharp_10, F2Sharp_11,
  G2_1, G2_2, G2_3, G2_4, G2_5, G2_6, G2_7, G2_8, G2_9, G2_10, G2_11,
  G2Sharp_1, G2Sharp_2, G2Sharp_3, G2Sharp_4, G2Sharp_5, G2Sharp_6,
  G2Sharp_7, G2Sharp_8, G2Sharp_9, G2Sharp_10, G2Sharp_11,
  A2_1, A2_2, A2_3, A2_4, A2_5, A2_6, A2_7, A2_8, A2_9, A2_10, A2_11,
  A2Sharp_1, A2Sharp_2, A2Sharp_3, A2Sharp_4, A2Sharp_5, A2Sharp_6,
  A2Sharp_7, A2Sharp_8, A2Sharp_9, A2Sharp_10, A2Sharp_11,
  B2_1, B2_2, B2_3, B2_4, B2_5, B2_6, B2_7, B2_8, B2_9, B2_10, B2_11,
  C3_1, C3_2, C3_3, C3_4, C3_5, C3_6, C3_7, C3_8, C3_9, C3_10, C3_11,
  C3Sharp_1, C3Sharp_2, C3Sharp_3, C3Sharp_4, C3Sharp_5, C3Sharp_6,
  C3Sharp_7, C3Sharp_8, C3Sharp_9, C3Sharp_10, C3Sharp_11,
  D3_1, D3_2, D3_3, D3_4, D3_5, D3_6, D3_7, D3_8, D3_9, D3_10, D3_11,
  D3Sharp_1, D3Sharp_2, D3Sharp_3, D3Sharp_4, D3Sharp_5, D3Sharp_6,
  D3Sharp_7, D3Sharp_8, D3Sharp_9, D3Sharp_10, D3Sharp_11,
  E3_1, E3_2, E3_3, E3_4, E3_5, E3_6, E3_7, E3_8, E3_9, E3_10, E3_11,
  F3_1, F3_2, F3_3, F3_4, F3_5, F3_6, F3_7, F3_8, F3_9, F3_10, F3_11,
  F3Sharp_1, F3Sharp_2, F3Sharp_3, F3Sharp_4, F3Sharp_5, F3Sharp_6,
  F3Sharp_7, F3Sharp_8, F3Sharp_9, F3Sharp_10, F3Sharp_11,
  G3_1, G3_2, G3_3, G3_4, G3_5, G3_6, G3_7, G3_8, G3_9, G3_10, G3_11,
  G3Sharp_1, G3Sharp_2, G3Sharp_3, G3Sharp_4, G3Sharp_5, G3Sharp_6,
  G3Sharp_7, G3Sharp_8, G3Sharp_9, G3Sharp_10, G3Sharp_11,
  A3_1, A3_2, A3_3, A3_4, A3_5, A3_6, A3_7, A3_8, A3_9, A3_10, A3_11,
  A3Sharp_1, A3Sharp_2, A3Sharp_3, A3Sharp_4, A3Sharp_5, A3Sharp_6,
  A3Sharp_7, A3Sharp_8, A3Sharp_9, A3Sharp_10, A3Sharp_11,
  B3_1, B3_2, B3_3, B3_4, B3_5, B3_6, B3_7, B3_8, B3_9, B3_10, B3_11,
  C4_1, C4_2, C4_3, C4_4, C4_5, C4_6, C4_7, C4_8, C4_9, C4_10, C4_11,
  C4Sharp_1, C4Sharp_2, C4Sharp_3, C4Sharp_4, C4Sharp_5, C4Sharp_6,
  C4Sharp_7, C4Sharp_8, C4Sharp_9, C4Sharp_10, C4Sharp_11,
  D4_1, D4_2, D4_3, D4_4, D4_5, D4_6, D4_7, D4_8, D4_9, D4_10, D4_11,
  D4Sharp_1, D4Sharp_2, D4Sharp_3, D4Sharp_4, D4Sharp_5, D4Sharp_6,
  D4Sharp_7, D4Sharp_8, D4Sharp_9, D4Sharp_10, D4Sharp_11,
  E4_1, E4_2, E4_3, E4_4, E4_5, E4_6, E4_7, E4_8, E4_9, E4_10, E4_11,
  F4_1, F4_2, F4_3, F4_4, F4_5, F4_6, F4_7, F4_8, F4_9, F4_10, F4_11,
  F4Sharp_1, F4Sharp_2, F4Sharp_3, F4Sharp_4, F4Sharp_5, F4Sharp_6,
  F4Sharp_7, F4Sharp_8, F4Sharp_9, F4Sharp_10, F4Sharp_11,
  G4_1, G4_2, G4_3, G4_4, G4_5, G4_6, G4_7, G4_8, G4_9, G4_10, G4_11,
  G4Sharp_1, G4Sharp_2, G4Sharp_3, G4Sharp_4, G4Sharp_5, G4Sharp_6,
  G4Sharp_7, G4Sharp_8, G4Sharp_9, G4Sharp_10, G4Sharp_11,
  A4_1, A4_2, A4_3, A4_4, A4_5, A4_6, A4_7, A4_8, A4_9, A4_10, A4_11,
  A4Sharp_1, A4Sharp_2, A4Sharp_3, A4Sharp_4, A4Sharp_5, A4Sharp_6,
  A4Sharp_7, A4Sharp_8, A4Sharp_9, A4Sharp_10, A4Sharp_11,
  B4_1, B4_2, B4_3, B4_4, B4_5, B4_6, B4_7, B4_8, B4_9, B4_10, B4_11,
  C5_1, C5_2, C5_3, C5_4, C5_5, C5_6, C5_7, C5_8, C5_9, C5_10, C5_11,
  // clang-format on

  TitleBGM = 508,
  MissNote_Out,
  Ap_Use,
  BonusBox_Item_Get,
  BonusBox_Open,
  BonusTime_Get_Gold,
  BonusTime_Start,
  GetCrown_1,
  GetCrown_2,
  GetCrown_3,
  GetStar_1,
  GetStar_2,
  GetStar_3,
  LevelUp,
  LevelUp_NewSong,
  Purchase,
  Default_BGM,
  GoodsCount,
  BravoEncore,
  InGameStart,
  ResutBravo,
  ResutSpeed,
  ChangePhase,
  Max = 531,
};

// Which guitar a song is played on: nylon strings, or steel for ACUSITC_ZIRIZE.
enum class InstrumentType { CLASSIC_ZIRIZE = 0, ACUSITC_ZIRIZE = 1, TWELVE_STRING_ZIRIZE = 2, MAX = 3 };

// MIDI pitches of the samples E1 and C5.
inline constexpr int kLowestGuitarPitch = 40;
inline constexpr int kHighestGuitarPitch = 84;

// The highest MIDI velocity of each layer of a pitched sample, and of E0.
inline constexpr std::array kVelocityLayerTops{82, 84, 86, 88, 90, 100, 110, 120, 123, 126, 127};
inline constexpr std::array kE0VelocityLayerTops{100, 110, 120, 127};
inline constexpr int kVelocityLayerCount = kVelocityLayerTops.size();

// The sample of a pitch from kLowestGuitarPitch to kHighestGuitarPitch. Layers count from 0.
constexpr FXSound PitchedSample(int pitch, int layer) {
  return FXSound{static_cast<int>(FXSound::E1_1) + (pitch - kLowestGuitarPitch) * kVelocityLayerCount +
                 layer};
}

static_assert(PitchedSample(kHighestGuitarPitch, kVelocityLayerCount - 1) == FXSound::C5_11);

constexpr bool IsGuitarSample(FXSound sound) { return sound >= FXSound::C0 && sound <= FXSound::C5_11; }
constexpr bool IsPitchedSample(FXSound sound) { return sound >= FXSound::E1_1 && sound <= FXSound::C5_11; }

// What a guitar sample stands for in a MIDI file.
struct GuitarNote {
  int pitch = 0;
  int layer = 0;
  int lowestVelocity = 0;
  int highestVelocity = 127;
};

// None for a sound that is no guitar sample.
std::optional<GuitarNote> GuitarNoteOf(FXSound sound);

// The enumerator's name, such as "F1Sharp_5"; the number itself for a value that has none.
std::string FXSoundName(FXSound sound);

// The bundle that holds all sounds.
inline constexpr std::string_view SOUND_RESOUCE_PATH = "Sound";

// Built-in resources. The title's music is built in too, under its SoundAssetPath: it plays before the
// download.
inline constexpr std::string_view kSilentTestClipPath = "Sound/Analyze_MuteSound";
inline constexpr std::string_view kAudioMixerPath = "Melvo_AudioMixer";

// An effect's path in the bundle, or a guitar sample's bare file name. None for an id without a file.
std::optional<std::string> FXSoundPath(FXSound sound);

// The path of any sound in the bundle; a guitar sample lies in its instrument's folder.
std::optional<std::string> SoundAssetPath(FXSound sound, InstrumentType instrument);

}  // namespace Melvo
