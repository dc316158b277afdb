/*
 * Paints the row of slots from a song's progress: crowns as soon as there is one, else stars.
 * Crowns also start a task that repaints the slots frame by frame until the next Show stops it.
 */
#include "screens/common/songs/song_points.h"

namespace Melvo {

void SongPoints::Show(const GameData::MusicInfo* progress) {
  // Without this, the last song's glint would go on painting its own count over the new one.
  StopTasks();
  if (progress && progress->GetCrown > 0) {
    SetPointUI(_crownEmptySprite, _crownPointSprites.front(), _crownPointColor, progress->GetCrown);
    StartTask(SpriteAnimation(progress->GetCrown));
  } else {
    SetPointUI(_starEmptySprite, _starEmptySprite, _starPointColor, progress ? progress->GetStar : 0);
  }
}

void SongPoints::SetPointUI(const SpritePtr& emptySprite, const SpritePtr& pointSprite, Color pointColor,
                            int count) {
  for (int i = 0; const Ref<Image>& slot : _pointImages) {
    const bool earned = i++ < count;
    slot->sprite = earned ? pointSprite : emptySprite;
    slot->color = earned ? pointColor : _emptyPointColor;
  }
}

Task SongPoints::SpriteAnimation(int crowns) {
  co_await NextFrame();
  while (true) {
    for (const SpritePtr& frame : _crownPointSprites) {
      SetPointUI(_crownEmptySprite, frame, _crownPointColor, crowns);
      co_await Seconds(_crownSpriteChangeTime);
    }
    // The last frame stays on during this wait. With six frames at the default times, a round
    // takes 0.45 + 0.5 = 0.95 seconds.
    co_await Seconds(_crownSpriteAnimationWaitTime);
  }
}

}  // namespace Melvo
