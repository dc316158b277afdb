#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// Named values of a surface. Only the main colour changes the picture: it tints it.
struct Material {
  static constexpr std::string_view kMainColor = "_Color";

  Color color{1, 1, 1, 1};
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;

  void SetColor(const std::string& name, Color value) { (name == kMainColor ? color : colors[name]) = value; }
  void SetFloat(const std::string& name, float value) { floats[name] = value; }
};

}  // namespace engine
