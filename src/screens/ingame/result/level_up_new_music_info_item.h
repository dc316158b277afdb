#pragma once

#include "app/common_behaviour.h"
#include "engine/tween/tween.h"
#include "screens/common/songs/song_card.h"

namespace Melvo {

// A song that a new level has opened, with a button that plays it at once.
class LevelUpNewMusicInfoItem : public CommonBehaviour {
 public:
  Link<SongCard> _card;
  Link<Node> _appearGroup;
  EaseType _appearTweenType = EaseType::easeOutQuad;
  float _appearTime = 0.1f;
  Vec3 _appearStartPosition{0};
  Vec3 _appearEndPosition{0};

  // The row then waits at its start position.
  void Init(const MusicInfoCSVData& song);
  void AppearAction() { Slide(_appearStartPosition, _appearEndPosition); }
  void DisAppearAction() { Slide(_appearEndPosition, _appearStartPosition); }
  void OnClickPlay();

  void ListHandlers(Handlers& handlers) override;

 private:
  void Slide(Vec3 from, Vec3 to);

  int _musicindex = 0;
  Tween _appearTween;
};

}  // namespace Melvo
