#pragma once

#include <memory>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/node.h"

namespace engine {

// Calls the components' hooks as nodes come and go. A hook may change the tree in any way: destroyed
// objects keep their memory until the end of the frame, so the lists walked here stay sound.
class LifeCycle {
 public:
  // After a node's own flag or its parent has changed.
  void SyncActive(Node& node);
  void Wake(Component& component);
  void SyncRunning(Component& component);

  void Destroy(Node& node);
  void Destroy(Component& component);
  void DestroyLater(Node& node) { doomedNodes_.emplace_back(node); }
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }

  void StartNewComponents();
  // Calls a frame hook of every started component, in the order they were enabled.
  void Run(void (Component::*hook)());
  // Calls every enabled component.
  template <class Call>
  void Broadcast(Call call) {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
      if (running_[i]) console::Guarded([&] { call(*running_[i]); });
    }
  }
  // Destroys what was put off, and frees the memory of everything destroyed.
  void EndFrame();

 private:
  void SpreadActive(Node& node);
  void SpreadDying(Node& node);
  void Finish(std::size_t firstChanged);

  std::vector<Component*> running_;  // with gaps until the end of the frame
  std::vector<Ref<Component>> unstarted_;
  // The components that a change affects. Nested changes stack their own on top.
  std::vector<Component*> changed_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace engine
