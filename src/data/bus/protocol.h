#pragma once

#include <cstdint>

// A request is a group (its major id) and a command of that group (its minor id).
namespace Melvo::PlayData::Protocol {

enum class MAJOR : std::uint16_t { LOBBY = 0, INGAME = 1 };

enum class LOBBY : std::uint16_t {
  UPDATE_MUSIC_LIKE = 0,
  SECRETBOX_ADS_PLAY = 1,
  UNLOCK_SPECIAL_MUSIC = 2,
  HIGHLIGHT_AD_PLAY = 3,
};

enum class INGAME : std::uint16_t {
  GAME_START = 0,
  GAME_END = 1,
  GAME_RESULT = 2,
  BONUSBOX_OPEN = 3,
  GAME_CONTINUE_USE_GOLD = 4,
};

}  // namespace Melvo::PlayData::Protocol

namespace Melvo {

// A refused command has changed nothing, saved nothing and told nobody.
enum class PlayDataResult : std::int16_t { Done = 0, Refused = -1 };

// Made from a command alone, which knows its group: `request == LOBBY::UNLOCK_SPECIAL_MUSIC`.
struct PlayDataRequest {
  constexpr PlayDataRequest(PlayData::Protocol::LOBBY command)
      : Major(PlayData::Protocol::MAJOR::LOBBY), Minor(static_cast<std::uint16_t>(command)) {}
  constexpr PlayDataRequest(PlayData::Protocol::INGAME command)
      : Major(PlayData::Protocol::MAJOR::INGAME), Minor(static_cast<std::uint16_t>(command)) {}

  bool operator==(const PlayDataRequest&) const = default;

  PlayData::Protocol::MAJOR Major;
  std::uint16_t Minor;
};

}  // namespace Melvo
