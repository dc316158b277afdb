#include "screens/common/start_song.h"

#include "app/global_value_utility.h"
#include "scenes/scene_loader.h"
#include "services/analytics_manager.h"

namespace Melvo {

void StartSong(int musicIndex, std::string_view location) {
  EnterSong(musicIndex);
  LogSongStart("PlayMusic_Start", musicIndex, location);
}

void EnterSong(int musicIndex) {
  GlobalValueUtility::Instance().PlayMusicIndex = musicIndex;
  FadeOutTo(SceneType::Ingame);
}

void LogSongStart(std::string_view eventName, int musicIndex, std::string_view location) {
  AnalyticsManager::Instance().LogEvent(
      eventName, {{"PlayStart_Location", std::string(location)}, {"MusicIndex", std::to_string(musicIndex)}});
}

}  // namespace Melvo
