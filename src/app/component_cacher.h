#pragma once

#include <map>
#include <vector>

#include "app/prelude.h"

namespace Melvo {

// The components of one node that were looked up before.
class ComponentCache {
 public:
  template <class T>
  T* Get(const Node& node) {
    for (const Ref<Component>& known : components_) {
      if (T* match = dynamic_cast<T*>(known.Get())) return match;
    }
    T* found = node.Get<T>();
    if (found) components_.emplace_back(found);
    return found;
  }

 private:
  std::vector<Ref<Component>> components_;
};

// One such cache for every node.
namespace ComponentCacher {

struct Caches {
  std::map<ObjectId, ComponentCache> _caches;
};

template <class T>
T* GetComponent(const Node& node) {
  return Service<Caches>()._caches[node.Id()].Get<T>(node);
}

template <class T>
T* GetComponentGlobalCache(const Node& node) {
  return GetComponent<T>(node);
}

template <class T>
T* GetComponentGlobalCache(const Component& component) {
  return GetComponent<T>(component.GetNode());
}

inline void ClearGlobalCache() { Service<Caches>()._caches.clear(); }

}  // namespace ComponentCacher
}  // namespace Melvo
