/*
 * Builds the counters on one pattern. BuildPill makes the node, its plate and its icon; the
 * counter component then goes onto that node and is linked to the texts and images it will write
 * to. The level counter differs in having a gauge for an amount and a number on its badge.
 */
#include "screens/common/counters/counters_template.h"

namespace Melvo::kit {
namespace {

constexpr float kPillHeight = 40;
constexpr float kIconSize = 48;

struct Pill {
  Node& node;
  Node& icon;
};

Pill BuildPill(Node& parent, const CounterOptions& options, std::string_view sprite, float iconSize) {
  Node& node = Group(parent, "Counter", {options.at, {options.width, kTouchSize}, options.anchor});
  // In a pill 160 wide the plate spans 16 to 160 and a 48 wide icon 0 to 48, so the icon covers
  // the plate's left end.
  Plate(node, {.at = {8, 0}, .size = {kFill - 16, kPillHeight}, .color = kShade.WithAlpha(0.92f)});
  Image& icon = Picture(node, sprite, {.at = {kIconSize / 2, 0}, .size = Vec2(iconSize), .anchor = kLeft});
  return {node, icon.GetNode()};
}

Text& BuildAmount(Node& pill) {
  // At a width of 160 the text spans 50 to 150, just right of the icon.
  return Label(
      pill,
      {.at = {kIconSize / 2 - 4, 0}, .size = {kFill - kIconSize - 12, 0}, .style = kCaption.In(kCream)});
}

}  // namespace

MyGold& GoldCounter(Node& parent, const CounterOptions& options) {
  const Pill pill = BuildPill(parent, options, "common/coin", kIconSize);
  auto& gold = pill.node.Add<MyGold>();
  gold._goldTxt = BuildAmount(pill.node);
  gold._scaleGroup = pill.icon;
  return gold;
}

MyRuby& RubyCounter(Node& parent, const CounterOptions& options) {
  const Pill pill = BuildPill(parent, options, "common/ruby", kIconSize);
  auto& ruby = pill.node.Add<MyRuby>();
  ruby._rubyTxt = BuildAmount(pill.node);
  return ruby;
}

MyAP& ApCounter(Node& parent, const CounterOptions& options) {
  const Pill pill = BuildPill(parent, options, "common/ap", kIconSize);
  auto& ap = pill.node.Add<MyAP>();
  ap._apTxt = BuildAmount(pill.node);
  return ap;
}

MyLevel& LevelCounter(Node& parent, const CounterOptions& options) {
  const Pill pill = BuildPill(parent, options, "common/level_badge", 64);
  auto& level = pill.node.Add<MyLevel>();
  // The badge is 64 wide and reaches to 56; at a width of 160 the gauge spans 64 to 144.
  level._gaugeImg =
      Gauge(pill.node,
            {.at = {kIconSize / 2, 0}, .size = {kFill - kIconSize - 32, 16}, .track = Color::Hex(0x6B4030)});
  // A child of the badge, so that the number swells with it.
  level._lvTxt = Label(pill.icon, {.size = {40, 0}});
  level._scaleGroup = pill.icon;
  return level;
}

}  // namespace Melvo::kit
