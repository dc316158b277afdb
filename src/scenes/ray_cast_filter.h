#pragma once

#include "app/prelude.h"
#include "engine/input/collider.h"
#include "engine/ui/controls/pointer_event.h"

namespace Melvo {

// Narrows the touch area of the image on its node to that node's box collider, if it has one.
class RayCastFilter : public Component, public HitFilter {
 public:
  bool AcceptsHit(Vec2 localPoint) override {
    const auto* collider = GetNode().Get<BoxCollider>();
    // The box counts from the image's centre, wherever the pivot is.
    return !collider || collider->LocalBox().Contains(localPoint - GetNode().LocalRect().Center());
  }
};

}  // namespace Melvo
