#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/ui/text.h"

// The look of what the engine's controls build by themselves: flat, dark and without pictures.
namespace engine::plain_look {

inline constexpr Color kPanel = Color::Hex(0x2B2B2E);
inline constexpr Color kFace = Color::Hex(0x4A4A50);
inline constexpr Color kWell = Color::Hex(0x141416);

// A node of that colour.
Node& AddBox(Node& parent, std::string name, Color color);
// A white text that fills its parent but for a margin, and shrinks to fit.
Text& AddCaption(Node& parent);
// A node over everything else on the parent's canvas.
Node& AddTopLayer(Node& parent, std::string name);
// `corner` is the node's top left corner, measured rightwards and downwards from its parent's.
void PlaceFromTopLeft(Node& node, Vec2 corner, Vec2 size);

}  // namespace engine::plain_look
