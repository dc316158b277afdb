/*
 * Translates a sound's id into its name, its file path and, for a guitar sample, its MIDI note.
 * Effects are looked up in a table, while guitar samples are worked out from where their number
 * lies in the enum. GuitarNoteOf does that arithmetic, and the name and path functions format its
 * result. The order of the enum, the pitches here and the layer tables in the header therefore
 * have to change together.
 */
#include "audio/fx_sound.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace Melvo {
namespace {

// `file` is the bare stem: FXSoundPath puts the folder before it and the extension after it.
struct Effect {
  FXSound sound;
  std::string_view name;
  std::string_view file;
};

constexpr Effect kEffects[] = {
    {FXSound::Btn_Click, "Btn_Click", "BT_default_down"},
    {FXSound::MissNote, "MissNote", "SE_miss"},
    {FXSound::TitleBGM, "TitleBGM", "SE_TitleBGM"},
    {FXSound::MissNote_Out, "MissNote_Out", "SE_InGameMiss_NoteOut"},
    {FXSound::Ap_Use, "Ap_Use", "SE_Ap_Use"},
    {FXSound::BonusBox_Item_Get, "BonusBox_Item_Get", "SE_BonusBox_Item_Get"},
    {FXSound::BonusBox_Open, "BonusBox_Open", "SE_BonusBox_Open"},
    {FXSound::BonusTime_Get_Gold, "BonusTime_Get_Gold", "SE_BonusTime_Get_Gold"},
    {FXSound::BonusTime_Start, "BonusTime_Start", "SE_BonusTimeStart"},
    {FXSound::GetCrown_1, "GetCrown_1", "SE_GetCrown_1"},
    {FXSound::GetCrown_2, "GetCrown_2", "SE_GetCrown_2"},
    {FXSound::GetCrown_3, "GetCrown_3", "SE_GetCrown_3"},
    {FXSound::GetStar_1, "GetStar_1", "SE_GetStar_1"},
    {FXSound::GetStar_2, "GetStar_2", "SE_GetStar_2"},
    {FXSound::GetStar_3, "GetStar_3", "SE_GetStar_3"},
    {FXSound::LevelUp, "LevelUp", "SE_LevelUp"},
    {FXSound::LevelUp_NewSong, "LevelUp_NewSong", "SE_LevelUp_NewSong"},
    {FXSound::Purchase, "Purchase", "SE_Purchase"},
    {FXSound::Default_BGM, "Default_BGM", "SE_DefaultBGM"},
    {FXSound::GoodsCount, "GoodsCount", "SE_GoodsCount"},
    {FXSound::BravoEncore, "BravoEncore", "SE_bravoencore"},
    {FXSound::InGameStart, "InGameStart", "SE_Ingame_Start"},
    {FXSound::ResutBravo, "ResutBravo", "SE_Result_bravo"},
    {FXSound::ResutSpeed, "ResutSpeed", "SE_SpeedMode_Result"},
    {FXSound::ChangePhase, "ChangePhase", "SE_changePhase"},
};

// MIDI pitches of C0, D0, F0, G0, A0 and B0, which have one layer each.
constexpr std::array kSingleLayerPitches{24, 26, 29, 31, 33, 35};
// E0 is left out of kSingleLayerPitches because it has four layers of its own.
constexpr int kE0Pitch = 28;
constexpr int kSoftestPitchedVelocity = 81;

// Null for guitar samples, None and Max, which have no row; callers use that to tell the kinds
// apart.
const Effect* FindEffect(FXSound sound) {
  const auto* effect = std::ranges::find(kEffects, sound, &Effect::sound);
  return effect == std::end(kEffects) ? nullptr : effect;
}

int Distance(FXSound from, FXSound to) { return static_cast<int>(to) - static_cast<int>(from); }

// A layer starts one above the top of the layer below it. For a pitched sample, layer 5 runs from
// 90 + 1 = 91 to 100, and layer 0 from 81 to 82.
GuitarNote LayeredNote(int pitch, int layer, std::span<const int> layerTops, int softestVelocity) {
  return {pitch, layer, layer == 0 ? softestVelocity : layerTops[layer - 1] + 1, layerTops[layer]};
}

// A sharp repeats the letter of the natural below it, and IsSharp relies on that: 42 and 41 both
// give F, so 42 is F sharp.
char Letter(int pitch) { return "CCDDEFFGGAAB"[pitch % 12]; }
bool IsSharp(int pitch) { return Letter(pitch) == Letter(pitch - 1); }
// Pitch 40 gives 3 - 2 = 1, the octave of E1.
int Octave(int pitch) { return pitch / 12 - 2; }

}  // namespace

std::optional<GuitarNote> GuitarNoteOf(FXSound sound) {
  if (!IsGuitarSample(sound)) return std::nullopt;
  if (IsPitchedSample(sound)) {
    // The ids run pitch by pitch, with all layers of one pitch together. F1Sharp_5 lies 26 after
    // E1_1: 26 / 11 = 2 gives pitch 42, and 26 % 11 = 4 gives layer 4.
    const int index = Distance(FXSound::E1_1, sound);
    return LayeredNote(kLowestGuitarPitch + index / kVelocityLayerCount, index % kVelocityLayerCount,
                       kVelocityLayerTops, kSoftestPitchedVelocity);
  }
  // Pitched samples have already returned, so only the four E0 ids can get here.
  if (sound >= FXSound::E0_100) {
    return LayeredNote(kE0Pitch, Distance(FXSound::E0_100, sound), kE0VelocityLayerTops, 0);
  }
  // The other fields keep their defaults: layer 0 and the full velocity range, 0 to 127.
  return GuitarNote{.pitch = kSingleLayerPitches[Distance(FXSound::C0, sound)]};
}

std::string FXSoundName(FXSound sound) {
  if (sound == FXSound::None) return "None";
  if (sound == FXSound::Max) return "Max";
  if (const Effect* effect = FindEffect(sound)) return std::string(effect->name);

  const auto note = GuitarNoteOf(sound);
  if (!note) return std::to_string(static_cast<int>(sound));
  const auto pitch =
      fmt::format("{}{}{}", Letter(note->pitch), Octave(note->pitch), IsSharp(note->pitch) ? "Sharp" : "");
  // Names count layers from 1, but E0 is named by the top velocity of its layer, as in "E0_110".
  if (IsPitchedSample(sound)) return fmt::format("{}_{}", pitch, note->layer + 1);
  if (note->pitch == kE0Pitch) return fmt::format("{}_{}", pitch, note->highestVelocity);
  return pitch;
}

std::optional<std::string> FXSoundPath(FXSound sound) {
  if (const Effect* effect = FindEffect(sound)) return fmt::format("Sound/Common/{}.ogg", effect->file);

  const auto note = GuitarNoteOf(sound);
  if (!note) return std::nullopt;
  // The top layer of a pitched sample covers 127 alone, so its file name has one number: "E1
  // 127.ogg". F1Sharp_5 becomes "F#1 89-90.ogg", with the sharp before the octave, unlike in its
  // name.
  const auto velocities = note->lowestVelocity == note->highestVelocity
                              ? std::to_string(note->highestVelocity)
                              : fmt::format("{}-{}", note->lowestVelocity, note->highestVelocity);
  return fmt::format("{}{}{} {}.ogg", Letter(note->pitch), IsSharp(note->pitch) ? "#" : "",
                     Octave(note->pitch), velocities);
}

std::optional<std::string> SoundAssetPath(FXSound sound, InstrumentType instrument) {
  auto path = FXSoundPath(sound);
  if (!IsGuitarSample(sound)) return path;
  // Every instrument but ACUSITC_ZIRIZE takes the classic folder, TWELVE_STRING_ZIRIZE included.
  // The path is always set here, because each guitar sample has a note.
  const auto* folder = instrument == InstrumentType::ACUSITC_ZIRIZE ? "AccusticZirize" : "ClassicZirize";
  return fmt::format("Sound/Midi/{}/{}", folder, *path);
}

}  // namespace Melvo
