/*
 * Remembers the nodes' positions on waking, then throws them about those positions at each update
 * of a tween.
 */
#include "fx/shake_object.h"

#include "engine/graphics/view.h"
#include "engine/tween/tween.h"

namespace Melvo {

void ShakeObject::Awake() {
  for (const ShakeObjectInfo& info : _shakeObjectList)
    _originePos.push_back(info.transform->transform.position);
}

void ShakeObject::StartShake() {
  tween::Value(*this, 0, 1, _shakeMoveTime)
      .OnUpdate([this](float) { Displace(_shakeDistance); })
      .OnComplete([this] { Displace(0); });
}

void ShakeObject::Displace(float distance) {
  // Pairs positions with list entries by index, so the list must keep its order and not shrink
  // after waking.
  for (std::size_t i = 0; i < _originePos.size(); ++i) {
    const auto& [node, isUI] = _shakeObjectList[i];
    const float reach = isUI ? distance * kDesignPixelsPerUnit : distance;
    const Vec3 offset{Random().Range(-reach, reach), Random().Range(-reach, reach), 0};
    // Offsets the remembered position, not the present one, so the jitter cannot drift.
    if (node) node->transform.position = _originePos[i] + offset;
  }
}

}  // namespace Melvo
