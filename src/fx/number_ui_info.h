#pragma once

#include "engine/graphics/sprite.h"

namespace Melvo {

// A digit's type is its value.
enum class NumType {
  Num_0,
  Num_1,
  Num_2,
  Num_3,
  Num_4,
  Num_5,
  Num_6,
  Num_7,
  Num_8,
  Num_9,
  Num_Comma,
  Num_Max
};

// One picture of a number that is built from sprites.
struct NumberUIInfo {
  NumType _type = NumType::Num_0;
  engine::SpritePtr _sprite;
};

}  // namespace Melvo
