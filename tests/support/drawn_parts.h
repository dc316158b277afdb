#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/scene_drawing.h"

namespace testing_support {

// Such as "Popups/Result/Score", to find a node in its template.
std::string PathOf(const engine::Node& node);

// Whether the node is `ancestor` or lies below it.
bool Within(const engine::Node& node, const engine::Node* ancestor);

// Where a drawn item shows on a screen of that size, as far as it is not transparent; nothing where all of it
// is, or where its masks or the screen's edges leave nothing of it.
std::optional<engine::Rect> ShownRect(const engine::DrawItem& item, engine::Vec2 screen);
// The same for each of its triangles, for a drawable made of many pictures, such as a skeleton.
std::vector<engine::Rect> ShownPieces(const engine::DrawItem& item, engine::Vec2 screen);

}  // namespace testing_support
