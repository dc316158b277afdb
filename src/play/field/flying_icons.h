#pragma once

#include <vector>

#include "app/common_behaviour.h"
#include "app/object_pool.h"
#include "engine/tween/easing.h"
#include "engine/ui/image.h"

namespace Melvo::Mode::Zirize {

// The coins, or the boxes, that fly from a tile to their counter. They are children of this node, on a
// canvas.
class FlyingIcons : public CommonBehaviour {
 public:
  Template _iconTemplate;
  Link<Node> _endTransform;
  float _startSize = 0;  // in design pixels
  float _endSize = 90;
  float _iconMoveTime = 0.5f;
  EaseType _goodsAniTweenType = EaseType::linear;
  std::vector<SpritePtr> _sprites;  // shown in turn on the way, if there are any
  float _spriteAnimationTime = 0.2f;

  void CreatePool(int count);
  // `from` is in the world.
  void Launch(Vec3 from, Action onLanded);

 private:
  ObjectPool<Ref<Image>> _pool;
};

}  // namespace Melvo::Mode::Zirize
