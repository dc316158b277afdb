#pragma once

#include <vector>

#include "app/common_behaviour.h"
#include "app/object_pool.h"
#include "engine/tween/tween.h"
#include "play/tiles/skin_utility.h"
#include "play/tiles/tile_pictures.h"

namespace Melvo::Mode::Zirize {

// All that a hold tile shows: its body, the bar that fills it, a dot for each later sound, and the flash at
// its end. Heights count from the tile's lower edge.
class HoldLook : public CommonBehaviour {
 public:
  // The press bar's top never stands lower than this.
  static constexpr float kLeastPressTop = 0.8f;

  Link<SpriteRenderer> _baseStart;
  TallPicture _normal;
  TallPicture _success;  // fades out when the hold ends,
  TallPicture _trace;    // and leaves this
  TallPicture _press;
  Link<Node> _pressGroup;
  std::vector<Ref<Node>> _successActiveList;    // shown when the hold ends
  std::vector<Ref<Node>> _successInactiveList;  // hidden then
  Renderers _successFadeRendererList;
  float _successFadeTime = 0.2f;

  Template _baseCenterDot;
  Link<Node> _centerDotParent;
  int _createCenterDotCount = 5;

  Link<SpriteRenderer> _frontNoteEffectImage;  // loops for as long as the tile is held
  SpriteFrames _frontNoteEffect;
  Link<SpriteRenderer> _frontDotEffectImage;  // plays when the bar reaches a dot
  SpriteFrames _frontDotEffect;

  // As a tile that nobody has touched.
  void Reset(float height);
  void BeginPress();
  void AddDot(float y);
  void ReleaseDots();
  void PlayDotEffect();
  // Raises the bar's top picture to begin at `y`, within the tile.
  void FillTo(float y);
  // The hold has ended, early or not.
  void SuccessAction();
  void SetSkin(const SkinUtility::LongNoteSkinInfo& skin);

 private:
  using DotPool = ObjectPool<Ref<SpriteRenderer>>;

  void Awake() override;
  void ShowEnded(bool ended);
  Task PressEffectLoop();
  Task DotEffect();

  float _height = 0;
  DotPool _centerDotPool;
  std::vector<DotPool::Wrapper*> _centerDotList;
  Tween _successTween;
  TaskHandle _frontNoteEffectTask;
  TaskHandle _dotTask;
};

}  // namespace Melvo::Mode::Zirize
