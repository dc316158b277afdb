#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/text/text_layout.h"

namespace engine {

// Breaks a text into lines no wider than `width`: after a space or a slash where it can, anywhere where it
// must, and at each line feed. Every character but the line feeds is on exactly one line, in order; a space
// where a line breaks stays at its end, and does not count toward its width.
std::vector<std::u32string> WrapText(std::u32string_view text, float width,
                                     const std::function<float(char32_t)>& advance);

// The desktop's one-button box, drawn in memory: a card with the title over the text and a button below.
class MessageBoxPicture {
 public:
  // The text is wrapped to a comfortable measure, or to the screen's width where it would otherwise be
  // taller than the screen.
  MessageBoxPicture(std::string_view title, std::string_view text, const FontPair& fonts, Int2 screen);

  Int2 Size() const { return size_; }
  // In pixels from the top left.
  bool IsOnButton(Vec2 point) const { return button_.Contains(point); }
  Bitmap Draw(bool pressed) const;

 private:
  struct Line {
    std::u32string text;
    float size = 0;
    Vec2 at;  // Of the pen on its baseline.
    Pixel colour;
  };

  void LayOut(std::string_view title, std::string_view text, float measure);
  // The font that draws the character; null for one that takes no room.
  Font* FontFor(char32_t character) const;
  float Advance(char32_t character, float size) const;
  void AddLines(std::string_view utf8, float size, float spacing, Pixel colour, float width, float& top);
  void DrawLine(Bitmap& bitmap, const Line& line) const;

  FontPair fonts_;
  std::vector<Line> lines_;
  Rect button_;
  Int2 size_{0};
};

}  // namespace engine
