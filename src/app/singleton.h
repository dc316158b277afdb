#pragma once

#include "app/common_behaviour.h"

// Components of which there is one.
namespace Melvo {

// Where a component class keeps its `_instance`: in the runtime, and empty once that is destroyed.
template <class T>
Ref<T>& InstanceSlot() {
  return Service<Ref<T>>();
}

// For Awake. The first to ask becomes the instance and survives scene loads; a later one has its node
// destroyed, and is answered false.
template <class T>
bool ClaimPersistentInstance(T& candidate) {
  Ref<T>& instance = InstanceSlot<T>();
  if (instance && instance != &candidate) {
    candidate.GetNode().DestroyNow();
    return false;
  }
  instance = candidate;
  Scenes().KeepAcrossScenes(candidate.GetNode());
  return true;
}

// The instance; when there is none, a new one on a node of this name that survives scene loads.
template <class T>
T& InstanceOnDemand(std::string_view nodeName) {
  Ref<T>& instance = InstanceSlot<T>();
  if (!instance) instance = Scenes().PersistentRoot().AddChild(std::string(nodeName)).template Add<T>();
  return *instance;
}

// Sits on a template and is never made on demand. An override of Awake calls this one first, and goes on
// only if `Instance() == this`.
template <class T>
class PersistentSingleton : public CommonBehaviour {
 public:
  static T* Instance() { return InstanceSlot<T>(); }

 protected:
  void Awake() override { ClaimPersistentInstance(static_cast<T&>(*this)); }
};

}  // namespace Melvo
