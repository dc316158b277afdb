#pragma once

#include <vector>

#include "audio/fx_sound.h"
#include "engine/assets/json_record.h"

namespace MelvoUtility {

enum class NoteType {
  None = 0,
  Start = 1,   // Heads the chart; never becomes a tile.
  Normal = 2,  // A tap tile.
  Long = 3,    // A hold tile.
  Event = 4,   // No tile: the first hit at or after it earns the next star, tempo step and background.
};

// The lanes, from left to right.
enum class NoteLine { None = 0, Line_1 = 1, Line_2 = 2, Line_3 = 3, Line_4 = 4 };

}  // namespace MelvoUtility

namespace Melvo {

// Chart time. A beat is a quarter note, and one row of tiles half a beat.
inline constexpr int kTicksPerRow = 240;
inline constexpr int kTicksPerBeat = 2 * kTicksPerRow;
inline constexpr int kLaneCount = 4;

// One guitar sample that a note plays. Its ticks count from the start of that note.
struct ZirizeSoundInfo {
  int Channel = 0;
  FXSound Sound = FXSound::None;
  int StartTick = 0;
  int EndTick = 0;
  float Volume = 0;
  FXSound EndSound = FXSound::None;

  int Length() const { return EndTick - StartTick; }
  // Among the rows of its note, from 0.
  bool StartsInRow(int row) const { return StartTick >= 0 && StartTick / kTicksPerRow == row; }
  bool operator==(const ZirizeSoundInfo&) const = default;

  static auto JsonKeys() {
    using engine::JsonKey;
    using Self = ZirizeSoundInfo;
    return std::tuple{JsonKey{"Channel", &Self::Channel},     JsonKey{"Sound", &Self::Sound},
                      JsonKey{"StartTick", &Self::StartTick}, JsonKey{"EndTick", &Self::EndTick},
                      JsonKey{"Volume", &Self::Volume},       JsonKey{"EndSound", &Self::EndSound}};
  }
};

// One tile or marker. Its ticks count from the beginning of the chart.
struct ZirizeNoteInfo {
  int Channel = 0;
  int SoundGroupIndex = 0;
  MelvoUtility::NoteLine NoteLine = MelvoUtility::NoteLine::None;
  MelvoUtility::NoteType NoteType = MelvoUtility::NoteType::None;
  int StartTick = 0;
  int EndTick = 0;
  std::vector<ZirizeSoundInfo> SoundInfoList{};

  int Length() const { return EndTick - StartTick; }
  // A tap or a hold tile.
  bool IsPlayable() const;
  // 1 for a tap tile; for a hold tile, the number of its rows in which a sound starts; else 0.
  int GetSoundGroupCount() const;
  bool operator==(const ZirizeNoteInfo&) const = default;

  static auto JsonKeys() {
    using engine::JsonKey;
    using Self = ZirizeNoteInfo;
    return std::tuple{JsonKey{"Channel", &Self::Channel},
                      JsonKey{"SoundGroupIndex", &Self::SoundGroupIndex},
                      JsonKey{"NoteLine", &Self::NoteLine},
                      JsonKey{"NoteType", &Self::NoteType},
                      JsonKey{"StartTick", &Self::StartTick},
                      JsonKey{"EndTick", &Self::EndTick},
                      JsonKey{"SoundInfoList", &Self::SoundInfoList}};
  }
};

// A song's chart: its start note, then its tiles and event points in ascending order of tick.
struct ZirizeJsonData {
  std::vector<ZirizeNoteInfo> ZirizeNoteList;

  void Clear() { ZirizeNoteList.clear(); }
  // Every sample of the chart once, in order of first appearance.
  std::vector<FXSound> GetUseSoundList() const;
  bool operator==(const ZirizeJsonData&) const = default;

  static auto JsonKeys() {
    return std::tuple{engine::JsonKey{"ZirizeNoteList", &ZirizeJsonData::ZirizeNoteList}};
  }
};

}  // namespace Melvo
