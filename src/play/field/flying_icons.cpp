/*
 * Flies pooled icons to their counter: each launch takes one, moves it by a tween, reports the
 * landing and gives it back.
 */
#include "play/field/flying_icons.h"

#include "app/common_utility.h"
#include "engine/tween/tween.h"
#include "play/node_pool.h"

namespace Melvo::Mode::Zirize {

void FlyingIcons::CreatePool(int count) { FillNodePool(_pool, GetNode(), _iconTemplate, count, 1); }

void FlyingIcons::Launch(Vec3 from, Action onLanded) {
  constexpr float kSpinDelay = 0.1f;
  auto& wrapper = _pool.Take();
  Image& icon = *wrapper.Value();

  Tween spin;
  if (!_sprites.empty()) {
    icon.sprite = _sprites.front();
    spin = tween::Frames(icon, _sprites, _spriteAnimationTime * _sprites.size()).Delay(kSpinDelay).Clamp();
  }
  const auto fly = [this, &node = icon.GetNode(), from](float progress) {
    node.SetSize(Vec2(LerpUnclamped(_startSize, _endSize, progress)));
    // The end is read anew at each step, so the icon still lands on a counter that moves.
    node.SetWorldPosition(CommonUtility::BezierCurve(progress, from, from, _endTransform->WorldPosition()));
  };
  fly(0);
  tween::Value(*this, 0, 1, _iconMoveTime)
      .Ease(_goodsAniTweenType)
      .OnUpdate(fly)
      .OnComplete([&wrapper, spin, onLanded = std::move(onLanded)] {
        // Four sprites at 0.2 seconds outlast the flight of 0.5, so the spin must stop before the
        // icon is used again.
        spin.Cancel();
        onLanded();
        wrapper.Release();
      });
}

}  // namespace Melvo::Mode::Zirize
