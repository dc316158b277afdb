#pragma once

#include <string_view>

namespace Melvo {

// What every play button does: chooses the song, fades out to the in-game scene, and logs "PlayMusic_Start"
// with the place where the button was. False, and nothing happens, while the scene is changing already: of
// two fingers on two buttons only the first counts.
bool StartSong(int musicIndex, std::string_view location);

// Its two halves, for a screen that has something to do between them or logs another event.
bool EnterSong(int musicIndex);
void LogSongStart(std::string_view eventName, int musicIndex, std::string_view location);

}  // namespace Melvo
