#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/json_record.h"

// The document in the save file: a mirror of the live state. Its keys are the file's format, and a member
// that a file lacks reads as 0, false or empty. SaveDataUpdate copies from the live state, LoadDataUpdate
// into it.
namespace Melvo {

struct LocalPlayerInfoData {
  bool IsFirstLogin = false;
  int Level = 0;
  int Exp = 0;
  int Ap = 0;
  int Gold = 0;
  int Ruby = 0;

  void SaveDataUpdate();
  void LoadDataUpdate() const;
  void DefaultData();

  static auto JsonKeys() {
    using engine::JsonKey;
    using Self = LocalPlayerInfoData;
    return std::tuple{JsonKey{"IsFirstLogin", &Self::IsFirstLogin},
                      JsonKey{"Level", &Self::Level},
                      JsonKey{"Exp", &Self::Exp},
                      JsonKey{"Ap", &Self::Ap},
                      JsonKey{"Gold", &Self::Gold},
                      JsonKey{"Ruby", &Self::Ruby}};
  }
};

struct LocalMusicInfoData {
  struct LocalMusicInfo {
    int MusicIndex = 0;
    int GetStar = 0;
    int GetCrown = 0;
    int MaxScore = 0;
    int MaxSpeedUpStep = 0;
    bool IsLike = false;
    bool IsBonus = false;
    int RemainAdCount = 0;

    static auto JsonKeys() {
      using engine::JsonKey;
      using Self = LocalMusicInfo;
      return std::tuple{JsonKey{"MusicIndex", &Self::MusicIndex},
                        JsonKey{"GetStar", &Self::GetStar},
                        JsonKey{"GetCrown", &Self::GetCrown},
                        JsonKey{"MaxScore", &Self::MaxScore},
                        JsonKey{"MaxSpeedUpStep", &Self::MaxSpeedUpStep},
                        JsonKey{"IsLike", &Self::IsLike},
                        JsonKey{"IsBonus", &Self::IsBonus},
                        JsonKey{"RemainAdCount", &Self::RemainAdCount}};
    }
  };

  std::vector<LocalMusicInfo> _musicInfos;

  void SaveDataUpdate();
  // Two entries of one song merge into one record.
  void LoadDataUpdate() const;

  static auto JsonKeys() {
    return std::tuple{engine::JsonKey{"_musicInfos", &LocalMusicInfoData::_musicInfos}};
  }
};

struct LocalSpecialMusicInfoData {
  struct LocalSpecialMusicInfo {
    int MusicIndex = 0;
    bool IsUnlock = false;
    int HighlightPlayCount = 0;
    // DateTime's packed form.
    std::int64_t _nextHighlightPlayTime = 0;

    static auto JsonKeys() {
      using engine::JsonKey;
      using Self = LocalSpecialMusicInfo;
      return std::tuple{JsonKey{"MusicIndex", &Self::MusicIndex}, JsonKey{"IsUnlock", &Self::IsUnlock},
                        JsonKey{"HighlightPlayCount", &Self::HighlightPlayCount},
                        JsonKey{"_nextHighlightPlayTime", &Self::_nextHighlightPlayTime}};
    }
  };

  std::vector<LocalSpecialMusicInfo> _specialMusicInfos;

  void SaveDataUpdate();
  // Highlight plays that came due while the game was closed are refilled.
  void LoadDataUpdate() const;

  static auto JsonKeys() {
    return std::tuple{engine::JsonKey{"_specialMusicInfos", &LocalSpecialMusicInfoData::_specialMusicInfos}};
  }
};

struct LocalGameData {
  LocalPlayerInfoData _playerInfoData;
  LocalMusicInfoData _musicInfoData;
  LocalSpecialMusicInfoData _specialMusicInfoData;

  void Save();
  void Load() const;
  // A new player.
  void DefaultData();

  static auto JsonKeys() {
    using engine::JsonKey;
    using Self = LocalGameData;
    return std::tuple{JsonKey{"_playerInfoData", &Self::_playerInfoData},
                      JsonKey{"_musicInfoData", &Self::_musicInfoData},
                      JsonKey{"_specialMusicInfoData", &Self::_specialMusicInfoData}};
  }
};

}  // namespace Melvo
