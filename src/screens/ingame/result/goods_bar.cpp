/*
 * Shows gains as labels that fade in, rise and fade out while the counters count up. The two gains
 * run side by side through three timed steps, by default 0.5 + 0.1 + 0.5 = 1.1 seconds.
 */
#include "screens/ingame/result/goods_bar.h"

namespace Melvo {

Task GoodsBar::GetPointAnimation(int getExp, int getGold) {
  if (getExp > 0) FadeIn(_getExp, getExp);
  if (getGold > 0) FadeIn(_getGold, getGold);
  co_await Seconds(_goodsAlphaTime);

  if (getExp > 0) Fly(_getExp);
  if (getGold > 0) Fly(_getGold);
  co_await Seconds(_goodsAlphaEndWaitTime);

  if (getExp > 0) _myLevel->AddExp(getExp, true);
  if (getGold > 0) _myGold->AddGold(getGold, true);
  co_await Seconds(_goodsCountWaitTime);
}

void GoodsBar::FadeIn(const GainLabel& label, int amount) {
  Node& node = label.moveObject->GetNode();
  // Stops an earlier flight, which would otherwise go on moving the label and hide it at its end.
  tween::CancelAll(node);
  node.SetActive(true);
  node.transform.MoveTo({0, 0});
  label.moveObject->alpha = 0;
  label.text->SetText("+" + std::to_string(amount));
  tween::GroupAlpha(node, 1, _goodsAlphaTime);
}

void GoodsBar::Fly(const GainLabel& label) {
  Node& node = label.moveObject->GetNode();
  tween::CancelAll(node);
  tween::Value(node, 0, 1, _goodsAlphaTime)
      .OnUpdate([this, &label, &node](float way) {
        node.transform.MoveTo({0, _goodsEndPosY * way});
        label.moveObject->alpha = 1 - way;
      })
      .OnComplete([&node] { node.SetActive(false); });
}

}  // namespace Melvo
