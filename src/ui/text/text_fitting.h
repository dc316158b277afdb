#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/prelude.h"

// Fitting short labels into a rectangle. Every character is measured by itself.
namespace Melvo::UI {

struct TextRoom {
  Vec2 size{0};
  float lineGap = 0;
  std::function<Vec2(std::string_view)> measure;
};

// Breaks the line before each character that would cross the width; a space that falls there is dropped.
std::string WrapByCharacter(std::string_view text, const TextRoom& room);
// The same, but a text that is too long for the last line that fits ends there, in up to three dots.
std::string WithEllipsis(std::string_view text, const TextRoom& room);

}  // namespace Melvo::UI
