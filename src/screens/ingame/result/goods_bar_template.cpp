#include "screens/common/counters/counters_template.h"
#include "screens/ingame/result/goods_bar.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr float kCounterWidth = 248;

// Just under its counter, into which it rises; low and thin, so that it keeps above what a result hangs below
// the bar, such as the ribbon of three crowns.
GoodsBar::GainLabel BuildGainLabel(Node& counter, Color color) {
  Node& start = Group(counter, "Gain", {.at = {24, -52}, .size = {0, 0}});
  Node& label = Group(start, "Label", {.size = {136, 40}, .hidden = true});
  Plate(label, {.color = color, .radius = 20});
  return {label.Add<CanvasGroup>(), Label(label, {.size = {112, 0}})};
}

}  // namespace

GoodsBar& BuildGoodsBar(Node& parent) {
  constexpr float kInset = kMargin + kCounterWidth / 2;
  Node& node = Group(parent, "GoodsBar", {.at = {0, -64}, .size = {kFill, kTouchSize}, .anchor = kTop});
  auto& bar = node.Add<GoodsBar>();
  bar._myLevel = LevelCounter(node, {.at = {kInset, 0}, .width = kCounterWidth, .anchor = kLeft});
  bar._myGold = GoldCounter(node, {.at = {-kInset, 0}, .width = kCounterWidth, .anchor = kRight});
  bar._getExp = BuildGainLabel(bar._myLevel->GetNode(), kCream);
  bar._getGold = BuildGainLabel(bar._myGold->GetNode(), kAmber);
  return bar;
}

}  // namespace Melvo
