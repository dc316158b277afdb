/*
 * Flattens the scene's draw items into a list of the graphics among them, frontmost first, each
 * with its transform and clip worked out for the present screen size. VisibleTexts() filters that
 * same list further, and the hit test and the screen bounds work on single entries of it.
 */
#include "engine/ui/visible_graphics.h"

#include <ranges>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/ui/text.h"

namespace engine {

bool VisibleGraphic::Contains(Vec2 screenPoint) const {
  // The bounds rule out a graphic scaled to nothing, whose inverse would put every point on its pivot.
  const auto bounds = ScreenRect();
  return bounds && bounds->Contains(screenPoint) &&
         graphic->GetNode().LocalRect().Contains(toScreen.Inverse()(screenPoint));
}

std::optional<Rect> VisibleGraphic::ScreenRect() const {
  const Rect rect = BoundsOf(graphic->GetNode().LocalRect(), toScreen).Intersection(clip);
  return rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

std::vector<VisibleGraphic> VisibleGraphics() {
  std::vector<VisibleGraphic> graphics;
  CollectVisibleGraphics(graphics);
  return graphics;
}

void CollectVisibleGraphics(std::vector<VisibleGraphic>& graphics) {
  const Vec2 screenSize = application::ScreenSize();
  // Emptying a vector keeps its capacity, so a caller that passes the same list each time seldom
  // allocates.
  graphics.clear();
  for (const DrawItem& item : CollectDrawItems() | std::views::reverse) {
    auto* graphic = dynamic_cast<Graphic*>(item.drawable);
    if (!graphic) continue;
    const DrawState& state = item.state;
    // The node's own transform applies first and the view's after it, so `toScreen` leads from
    // node space straight to the screen.
    graphics.push_back({graphic, state.view.ToScreen(screenSize) * state.toWorld, item.ClipOn(screenSize),
                        state.alpha, state.interactable, state.blocksRaycasts});
  }
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const VisibleGraphic& visible : VisibleGraphics()) {
    auto* text = dynamic_cast<Text*>(visible.graphic);
    // Either alpha at 0 hides the text, since the two multiply.
    if (!text || text->GetText().empty() || visible.alpha * text->color.a <= 0) continue;
    // Measured by the text's own shown rectangle, where ScreenRect() takes the node's, so the two
    // can differ for one text.
    if (BoundsOf(text->ShownRect(), visible.toScreen).Intersection(visible.clip).IsEmpty()) continue;
    texts.push_back(text->GetText());
  }
  return texts;
}

}  // namespace engine
