#pragma once

#include <span>

#include "engine/core/node.h"
#include "engine/ui/visible_graphics.h"

namespace engine {

// The front-most of `graphics` that catches the pointer there and whose hit filters agree, or null.
// `favoured` counts as lying under the point, wherever it is.
Graphic* GraphicAt(std::span<const VisibleGraphic> graphics, Vec2 screenPoint,
                   const Graphic* favoured = nullptr);

// Calls `visit` with every enabled component of the node that implements Handler.
template <class Handler, class Visit>
void ForEachHandler(Node* node, Visit visit) {
  // A handler may destroy the node, or add to it.
  for (std::size_t i = 0; node && node->IsAlive() && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    if (!component.IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(&component)) visit(*handler);
  }
}

// The nearest node, from the graphic's own upwards, that has an enabled Handler; or null.
template <class Handler>
Node* NodeHandling(const Graphic* hit) {
  for (Node* node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent()) {
    bool handles = false;
    ForEachHandler<Handler>(node, [&](Handler&) { handles = true; });
    if (handles) return node;
  }
  return nullptr;
}

}  // namespace engine
