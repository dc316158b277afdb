#pragma once

#include <vector>

#include "data/state/music_info_data.h"
#include "engine/ui/image.h"
#include "screens/common/look.h"

namespace Melvo {

// The slots that show a song's crowns, with a glint that runs over them; or, before its first crown,
// its stars.
class SongPoints : public Component {
 public:
  std::vector<Ref<Image>> _pointImages;
  SpritePtr _starEmptySprite;  // tinted for an earned star too
  SpritePtr _crownEmptySprite;
  std::vector<SpritePtr> _crownPointSprites;  // at least one; the first is the still picture
  float _crownSpriteChangeTime = 0.075f;
  float _crownSpriteAnimationWaitTime = 0.5f;
  Color _emptyPointColor = kit::kLocked;
  Color _starPointColor = kit::kAmber;
  Color _crownPointColor = kWhite;

  // Call it while the slots are shown: hiding them ends the glint. A song that was never touched has no
  // record.
  void Show(const GameData::MusicInfo* progress);

 private:
  void SetPointUI(const SpritePtr& emptySprite, const SpritePtr& pointSprite, Color pointColor, int count);
  Task SpriteAnimation(int crowns);
};

}  // namespace Melvo
