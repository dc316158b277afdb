#pragma once

#include "app/prelude.h"
#include "data/state/music_info_data.h"
#include "data/state/player_info_data.h"
#include "data/state/special_music_info_data.h"

// The player's live state: empty until the save file is loaded. Screens read it here, and change it through
// the commands of the request bus, which save it.
namespace Melvo::DataManager {

inline GameData::PlayerInfoData& PlayerInfo() { return engine::Service<GameData::PlayerInfoData>(); }
inline GameData::MusicInfoData& MusicInfo() { return engine::Service<GameData::MusicInfoData>(); }
inline SpecialMusicInfoData& SpecialMusicInfo() { return engine::Service<SpecialMusicInfoData>(); }

// Brings every number of the state into what the game can use of it. Needs the design tables.
inline void BringIntoRange() {
  PlayerInfo().BringIntoRange();
  MusicInfo().BringIntoRange();
  SpecialMusicInfo().BringIntoRange();
}

// The developer panel's reset. It leaves the player's progress alone.
inline void Clear() {}

}  // namespace Melvo::DataManager
