#include "screens/ingame/result/level_up_new_music_info_item.h"

#include "data/rules/music_thema_info_utility.h"
#include "fx/skeletal_anim_utility.h"
#include "scenes/scene_loader.h"
#include "screens/common/start_song.h"

namespace Melvo {

void LevelUpNewMusicInfoItem::Init(const MusicInfoCSVData& song) {
  _musicindex = song.Index;
  if (SpritePtr cover = MusicThemaInfoUtility::LoadThemaListBgSprite(song.ThemaIndex)) {
    _listBgImage->sprite = std::move(cover);
  }
  SkeletalAnimUtility::SetAnimation(_playbuttonSkeleton, 0, "idle", true);
  SkeletalAnimUtility::AnimationSync(_playbuttonSkeleton);
  _indexText->SetText(std::to_string(song.StageNum));
  _titleText->SetText(song.Title());
  _artistText->SetText(song.Artist());
  const auto instrument = static_cast<std::size_t>(song.instrumentType);
  if (instrument < _instrumentIconSprite.size())
    _instrumentIconImg->sprite = _instrumentIconSprite[instrument];

  _appearTween.Clear();
  _appearGroup->SetLocalPosition(_appearStartPosition);
}

void LevelUpNewMusicInfoItem::Slide(Vec3 from, Vec3 to) {
  _appearTween.Clear();
  _appearTween = tween::MoveLocal(*_appearGroup, to, _appearTime).From(from).Ease(_appearTweenType);
}

void LevelUpNewMusicInfoItem::OnClickPlay() {
  if (!IsSceneInTransition()) StartSong(_musicindex, "LvUp_NewMusic");
}

void LevelUpNewMusicInfoItem::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickPlay", &LevelUpNewMusicInfoItem::OnClickPlay);
  handlers.Add("AppearAction", &LevelUpNewMusicInfoItem::AppearAction);
  handlers.Add("DisAppearAction", &LevelUpNewMusicInfoItem::DisAppearAction);
}

}  // namespace Melvo
