#pragma once

#include "app/common_behaviour.h"
#include "data/bus/play_data_callback.h"
#include "engine/ui/text.h"

// They show what the player holds when they start, and afterwards only what they are told.
namespace Melvo {

// A currency that special songs are bought with: it is read again after each purchase.
class PurchaseCounter : public CommonBehaviour, public IPlayDataCallbackBase {
 public:
  virtual void RefreshUI() = 0;

  std::vector<PlayDataCallbackAttribute> PlayDataCallbacks() const override;
  void PlayDataResultCallback(PlayDataRequest request, PlayDataResult result) override;

 private:
  void Start() override;
  void OnDestroy() override { RemovePlayDataBaseCallback(); }
};

class MyGold : public PurchaseCounter {
 public:
  Link<Text> _goldTxt;
  Link<Node> _scaleGroup;  // pulses during a count
  float _countAnimationTime = 0.1f;
  float _countAnimationScaleValue = 1.1f;

  void RefreshUI() override;
  void SetUI(int value, bool isAnimation);
  void AddGold(int addValue, bool isAnimation) { SetUI(_goldCount + addValue, isAnimation); }

 private:
  void CountAnimation(std::int64_t currentCount, std::int64_t nextCount);
  void Show(std::int64_t value);

  int _goldCount = 0;
};

class MyRuby : public PurchaseCounter {
 public:
  Link<Text> _rubyTxt;

  void RefreshUI() override;
};

class MyAP : public CommonBehaviour {
 public:
  Link<Text> _apTxt;

  void SetUI(int value) { _apTxt->SetText(std::to_string(value)); }

 private:
  void Start() override;
};

}  // namespace Melvo
