#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/text/text_layout.h"

namespace engine {

// Where a laid-out text stands, in design pixels.
struct TextFrame {
  Rect rect;
  Vec2 spareRoomShare;  // How much of the spare room goes to the left of each line, and above the text.
  float fontSize = 0;
  float lineSpacing = 1;
};

// One coat of paint: the letters, or their outline or shadow.
struct TextCoat {
  Color color;
  Vec2 offset{0, 0};
  float spread = 0;
};

// Adds a quad for each glyph. Text that is not scaled or turned meets the screen's pixels exactly.
void AddText(Mesh& mesh, const MeshContext& context, const TextLayout& layout, const TextFrame& frame,
             const TextCoat& coat);

}  // namespace engine
