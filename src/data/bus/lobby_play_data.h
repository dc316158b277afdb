#pragma once

#include "data/bus/base_play_data.h"

namespace Melvo {

// The lobby's commands. Each refuses a song that is not in the table.
class LobbyPlayData : public BasePlayData {
 public:
  LobbyPlayData() : BasePlayData(PlayData::Protocol::MAJOR::LOBBY) {}

  PlayDataResult UpdateMusicIsLike(int musicIndex, bool isLike);
  // Counts one advertisement towards opening a secret song.
  PlayDataResult SecretBoxAdsPlay(int musicIndex);
  // Buys a special song. Refused when the player cannot pay.
  PlayDataResult UnlockSpecialMusic(int musicIndex);
  // Spends one highlight play. After the last, they refill in a minute.
  PlayDataResult HighlightAdPlay(int musicIndex);
};

}  // namespace Melvo
