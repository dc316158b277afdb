/*
 * Runs one row of the new-song list: Init fills the card and parks it at the start position, Slide
 * moves it in or out, and a press starts the song.
 */
#include "screens/ingame/result/level_up_new_music_info_item.h"

#include "screens/common/start_song.h"

namespace Melvo {

void LevelUpNewMusicInfoItem::Init(const MusicInfoCSVData& song) {
  _musicindex = song.Index;
  _card->Show(song);
  // A slide still running would go on moving the group after it is put back.
  _appearTween.Clear();
  _appearGroup->SetLocalPosition(_appearStartPosition);
}

void LevelUpNewMusicInfoItem::Slide(Vec3 from, Vec3 to) {
  _appearTween.Clear();
  _appearTween = tween::MoveLocal(*_appearGroup, to, _appearTime).From(from).Ease(_appearTweenType);
}

void LevelUpNewMusicInfoItem::OnClickPlay() { StartSong(_musicindex, "LvUp_NewMusic"); }

void LevelUpNewMusicInfoItem::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickPlay", &LevelUpNewMusicInfoItem::OnClickPlay);
  handlers.Add("AppearAction", &LevelUpNewMusicInfoItem::AppearAction);
  handlers.Add("DisAppearAction", &LevelUpNewMusicInfoItem::DisAppearAction);
}

}  // namespace Melvo
