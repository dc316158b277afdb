/*
 * Copies a text character by character while tracking the width used on the line and the height
 * used so far, and adds a line break or dots where the next character has no room.
 */
#include "ui/text/text_fitting.h"

#include <limits>

#include "engine/graphics/text/utf8.h"

namespace Melvo::UI {
namespace {

constexpr int kDotCount = 3;

std::string Fit(std::string_view text, const TextRoom& room, float heightLimit) {
  const Vec2 dot = room.measure(".");
  const float widthLimit = room.size.x;
  const float linePitch = dot.y + room.lineGap;
  std::string fitted;
  Vec2 used(0, dot.y);

  while (!text.empty()) {
    const std::string_view rest = text;
    const std::string_view character = PopCharacter(text);
    const float width = character == "\n" ? 0 : room.measure(character).x;
    const bool isLastLine = used.y + linePitch > heightLimit;
    // With a width of 50, characters of 10 and dots of 5, six characters on the last line are cut
    // after three: 30 + 10 + 15 and 30 + 30 are both over 50. Five stay whole, as 30 + 20 fits.
    if (character != "\n" && isLastLine && used.x + width + kDotCount * dot.x > widthLimit &&
        used.x + room.measure(rest).x > widthLimit) {
      for (int i = 1; i <= kDotCount && used.x + i * dot.x <= widthLimit; ++i) fitted += '.';
      break;
    }

    if (character == "\n" || used.x + width > widthLimit) {
      fitted += '\n';
      if (character != "\n" && character != " ") fitted += character;
      used = {width, used.y + linePitch};
    } else {
      fitted += character;
      used.x += width;
    }
  }
  return fitted;
}

}  // namespace

std::string WrapByCharacter(std::string_view text, const TextRoom& room) {
  // No height exceeds infinity, so no line counts as the last and no dots are added.
  return Fit(text, room, std::numeric_limits<float>::infinity());
}

std::string WithEllipsis(std::string_view text, const TextRoom& room) { return Fit(text, room, room.size.y); }

}  // namespace Melvo::UI
