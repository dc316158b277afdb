/*
 * Takes components through their hooks as nodes are activated, deactivated and destroyed. Each
 * change collects the components it affects on top of the shared changed_ stack, calls hooks on
 * that slice and cuts the stack back, so a hook can start a nested change that works above it.
 * Detached objects wait in the graveyard, and running_ keeps null gaps, until EndFrame frees and
 * compacts them.
 */
#include "engine/core/life_cycle.h"

namespace engine {

void LifeCycle::SyncActive(Node& node) {
  const std::size_t first = changed_.size();
  SpreadActive(node);
  const std::size_t last = changed_.size();
  // The whole slice wakes before this call enables any of it. Indexing is needed because a nested
  // change can grow changed_ and move its storage.
  for (std::size_t i = first; i < last; ++i) Wake(*changed_[i]);
  for (std::size_t i = first; i < last; ++i) {
    Component& component = *changed_[i];
    if (!component.node_->active_) component.StopTasks();
    SyncRunning(component);
  }
  changed_.resize(first);
}

void LifeCycle::SpreadActive(Node& node) {
  const bool active =
      node.activeSelf_ && !node.building_ && !node.dying_ && (!node.parent_ || node.parent_->active_);
  // The descent ends at an unchanged node, since its descendants depend on what lies above only
  // through this flag.
  if (node.active_ == active) return;
  node.active_ = active;
  for (const auto& component : node.components_) changed_.push_back(component.get());
  for (const auto& child : node.children_) SpreadActive(*child);
}

void LifeCycle::Wake(Component& component) {
  if (component.awake_ || component.dying_ || !component.node_->active_) return;
  // Set before the hook, so that a change made inside Awake cannot wake the component again.
  component.awake_ = true;
  console::Guarded([&] { component.Awake(); });
}

void LifeCycle::SyncRunning(Component& component) {
  const bool running =
      component.awake_ && component.enabled_ && !component.dying_ && component.node_->active_;
  if (component.running_ == running) return;
  component.running_ = running;
  if (running) {
    component.runningIndex_ = running_.size();
    running_.push_back(&component);
    if (!component.started_) unstarted_.emplace_back(component);
    console::Guarded([&] { component.OnEnable(); });
  } else {
    // A gap instead of an erase keeps the other runningIndex_ values right and lets a Broadcast
    // under way go on by index.
    running_[component.runningIndex_] = nullptr;
    console::Guarded([&] { component.OnDisable(); });
  }
}

void LifeCycle::Destroy(Node& node) {
  if (node.dying_) return;
  const std::size_t first = changed_.size();
  SpreadDying(node);
  Finish(first);

  // Hooks may have added to the tree; those parts never woke, and go with the rest.
  node.ForEachInTree([](Node& dead) {
    for (const auto& component : dead.components_) component->Retire();
    dead.Retire();
  });
  if (node.parent_) graveyard_.push_back(node.Detach());
}

void LifeCycle::SpreadDying(Node& root) {
  root.ForEachInTree([this](Node& node) {
    node.dying_ = true;
    node.active_ = false;
    for (const auto& component : node.components_) {
      // A component already dying is being handled by its own Destroy, so it is not collected
      // twice.
      if (!std::exchange(component->dying_, true)) changed_.push_back(component.get());
    }
  });
}

void LifeCycle::Destroy(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  changed_.push_back(&component);
  Finish(changed_.size() - 1);
  component.Retire();

  auto& siblings = component.node_->components_;
  // Looked up only after the hooks, which may have added or removed siblings.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  graveyard_.push_back(std::move(*place));
  siblings.erase(place);
}

void LifeCycle::Finish(std::size_t firstChanged) {
  const std::size_t last = changed_.size();
  // Two passes, so that the slice's tasks and OnDisable calls are done before its first OnDestroy.
  for (std::size_t i = firstChanged; i < last; ++i) {
    changed_[i]->StopTasks();
    SyncRunning(*changed_[i]);
  }
  for (std::size_t i = firstChanged; i < last; ++i) {
    if (changed_[i]->awake_) console::Guarded([&] { changed_[i]->OnDestroy(); });
  }
  changed_.resize(firstChanged);
}

void LifeCycle::StartNewComponents() {
  // The size is read anew each time, so a component enabled by a Start hook is started in this
  // same call.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    // One that is not running is dropped with started_ still false, and enabling it queues it
    // again. One queued twice starts once.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    console::Guarded([&] { component->Start(); });
  }
  unstarted_.clear();
}

void LifeCycle::Run(void (Component::*hook)()) {
  Broadcast([hook](Component& component) {
    if (component.started_) (component.*hook)();
  });
}

void LifeCycle::EndFrame() {
  // Hooks may doom more objects. Taking each list out first sends those to a fresh list, which the
  // next round handles.
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (component) Destroy(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
      if (node) Destroy(*node);
    }
  }
  while (!graveyard_.empty()) std::exchange(graveyard_, {});

  if (std::erase(running_, nullptr) == 0) return;
  // Closing gaps moves entries: in [A, null, B], B goes from index 2 to 1.
  for (std::size_t i = 0; i < running_.size(); ++i) running_[i]->runningIndex_ = i;
}

}  // namespace engine
