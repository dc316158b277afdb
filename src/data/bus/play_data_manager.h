#pragma once

#include "data/bus/ingame_play_data.h"
#include "data/bus/lobby_play_data.h"

namespace Melvo {

// The request bus. There is no server, but screens change the player's state as if there were one:
//   PlayDataManager::Instance().Lobby().UpdateMusicIsLike(musicIndex, true);
class PlayDataManager {
 public:
  static PlayDataManager& Instance();

  LobbyPlayData& Lobby() { return lobby_; }
  IngamePlayData& Ingame() { return ingame_; }
  // Null for a group without a handler.
  BasePlayData* GetPlayDataProc(PlayData::Protocol::MAJOR major);

  // For everything that the subscriber declares. Doing either twice is harmless.
  void AddPlayDataCallback(IPlayDataCallbackBase& subscriber);
  void RemovePlayDataCallback(IPlayDataCallbackBase& subscriber);

  // Drops every registration.
  void Initialize() { *this = {}; }

 private:
  LobbyPlayData lobby_;
  IngamePlayData ingame_;
};

}  // namespace Melvo
