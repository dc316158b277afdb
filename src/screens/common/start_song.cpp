/*
 * Starts a song by storing its index and fading out to the in-game scene. EnterSong refuses while
 * a scene change is running, and StartSong logs only after it has accepted, so a refused press
 * leaves no event.
 */
#include "screens/common/start_song.h"

#include "app/global_value_utility.h"
#include "scenes/scene_loader.h"
#include "services/analytics_manager.h"

namespace Melvo {

bool StartSong(int musicIndex, std::string_view location) {
  if (!EnterSong(musicIndex)) return false;
  LogSongStart("PlayMusic_Start", musicIndex, location);
  return true;
}

bool EnterSong(int musicIndex) {
  if (IsSceneInTransition()) return false;
  // Set only after the check above, so that a refused press cannot swap the song of a change under
  // way.
  GlobalValueUtility::Instance().PlayMusicIndex = musicIndex;
  FadeOutTo(SceneType::Ingame);
  return true;
}

void LogSongStart(std::string_view eventName, int musicIndex, std::string_view location) {
  AnalyticsManager::Instance().LogEvent(
      eventName, {{"PlayStart_Location", std::string(location)}, {"MusicIndex", std::to_string(musicIndex)}});
}

}  // namespace Melvo
