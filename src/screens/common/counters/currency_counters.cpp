/*
 * Shows the player's gold, ruby and AP. Gold and ruby are read at the start and again when a song
 * unlock is reported done, while AP is read only at the start. Gold can also count up to a new
 * amount, for which it remembers the last one it was given.
 */
#include "screens/common/counters/currency_counters.h"

#include "data/state/data_manager.h"
#include "engine/tween/tween.h"
#include "fx/counting.h"
#include "screens/common/counters/my_goods.h"

namespace Melvo {

void PurchaseCounter::Start() {
  AddPlayDataBaseCallback();
  RefreshUI();
}

std::vector<PlayDataCallbackAttribute> PurchaseCounter::PlayDataCallbacks() const {
  return {{PlayData::Protocol::LOBBY::UNLOCK_SPECIAL_MUSIC}};
}

void PurchaseCounter::PlayDataResultCallback(PlayDataRequest, PlayDataResult result) {
  if (result == PlayDataResult::Done) RefreshUI();
}

void MyGold::RefreshUI() { SetUI(DataManager::PlayerInfo().Gold, false); }

void MyGold::SetUI(int value, bool isAnimation) {
  // The new total is stored at once, before any animation. So from 100, adding 50 and then 30
  // during the count gives 180, whatever the text shows at that moment.
  const int shown = std::exchange(_goldCount, value);
  if (isAnimation) {
    CountAnimation(shown, value);
  } else {
    Show(value);
  }
}

void MyGold::CountAnimation(std::int64_t currentCount, std::int64_t nextCount) {
  if (currentCount == nextCount) return;
  MyGoods::RequestCountSound();
  tween::Value(*this, 0.0f, 1.0f, _countAnimationTime)
      .OnUpdate([this, currentCount, nextCount](float ratio) {
        Show(CountedValue(currentCount, nextCount, ratio));
        _scaleGroup->transform.scale = CountPulse(_countAnimationScaleValue, nextCount - currentCount, ratio);
      })
      .OnComplete([this, nextCount] { Show(nextCount); });
}

void MyGold::Show(std::int64_t value) { _goldTxt->SetText(WithThousandsSeparators(value)); }

void MyRuby::RefreshUI() { _rubyTxt->SetText(std::to_string(DataManager::PlayerInfo().Ruby)); }

void MyAP::Start() { SetUI(DataManager::PlayerInfo().Ap); }

}  // namespace Melvo
