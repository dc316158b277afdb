#pragma once

#include "screens/common/counters/currency_counters.h"
#include "screens/common/counters/my_level.h"
#include "screens/common/kit.h"

// The counters as dark pills with a picture at the left. Each one's node is as high as a finger needs.
namespace Melvo::kit {

struct CounterOptions {
  Vec2 at{0};
  float width = 160;
  Vec2 anchor = kCenter;
};

MyGold& GoldCounter(Node& parent, const CounterOptions& options);
MyRuby& RubyCounter(Node& parent, const CounterOptions& options);
MyAP& ApCounter(Node& parent, const CounterOptions& options);
MyLevel& LevelCounter(Node& parent, const CounterOptions& options);

}  // namespace Melvo::kit
