/*
 * Greets a new player with the first song and starts it on a tap. Playing clears the first login
 * mark, saves, and logs the start twice, once as any song and once as the first.
 */
#include "screens/lobby/popups/start_music_pop.h"

#include "data/rules/music_info_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "screens/common/start_song.h"

namespace Melvo {
namespace {

constexpr int kFirstSong = 1;
constexpr std::string_view kLocation = "First Play";

}  // namespace

void StartMusicPop::OpenPop() {
  Init();
  Show();
}

void StartMusicPop::Init() {
  // If the song is not found, the title simply keeps the text it had.
  if (const auto* song = MusicInfoUtility::GetMusicInfoData(kFirstSong)) _musicTitle->SetText(song->Title());
}

void StartMusicPop::ClosePopUp(bool isUnconditional) {
  if (isUnconditional) Close();
}

void StartMusicPop::OnClickPlay() {
  // If the song cannot be entered, the player still counts as new, and nothing is saved or logged.
  if (!EnterSong(kFirstSong)) return;
  DataManager::PlayerInfo().SetFirstLogin(false);
  // Saved after the mark is cleared, so that the change is part of what is written.
  OffLineDataManager::Instance().SaveGameData();
  LogSongStart("PlayMusic_Start", kFirstSong, kLocation);
  LogSongStart("FirstPlay_Start", kFirstSong, kLocation);
}

void StartMusicPop::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickPlay", &StartMusicPop::OnClickPlay);
}

}  // namespace Melvo
