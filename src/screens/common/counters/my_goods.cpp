/*
 * Limits the shared count sound and shapes the icon pulse. A request reaches the scene's instance,
 * which plays the clip and ignores further requests until a delayed call clears its flag.
 */
#include "screens/common/counters/my_goods.h"

#include "audio/sound_manager.h"
#include "screens/title/login_manager.h"

namespace Melvo {

void MyGoods::Start() {
  if (const auto clip = SoundManagerEntryExtension::GetAudioClip(FXSound::GoodsCount)) {
    _goodSoundLength = clip->Length();
  }
}

void MyGoods::RequestCountSound() {
  if (MyGoods* goods = InstanceSlot<MyGoods>()) goods->PlayGoodsCountSound();
}

void MyGoods::PlayGoodsCountSound() {
  if (std::exchange(_isgoodsCountAni, true)) return;
  SoundManagerEntryExtension::Play(FXSound::GoodsCount);
  Invoke([this] { _isgoodsCountAni = false; }, _goodSoundLength);
}

Task MyGoods::SetGoodsInfo() {
  while (!LoginManager::Instance().IsLoginProcessSuccess()) co_await NextFrame();
}

Vec3 CountPulse(float peakScale, std::int64_t step, float ratio) {
  constexpr std::int64_t kMostSwells = 15;
  const auto swells = static_cast<float>(std::min(step, kMostSwells));
  // A whole number of half-waves brings the scale back to 1 at the end; a step of 1 peaks at ratio
  // 0.5.
  return Vec3(1 + (peakScale - 1) * std::sin(kPi * swells * ratio));
}

}  // namespace Melvo
