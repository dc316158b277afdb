#pragma once

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

class Handlers;
class Node;

// A piece of behaviour on a node. Made by Node::Add; its node is known from after the constructor.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Between OnEnable and OnDisable: enabled, on a node that is active.
  bool IsActiveAndEnabled() const { return running_; }

  // Runs the task up to its first wait. It ends when this component is destroyed or its node deactivated;
  // on an inactive node it does not start.
  TaskHandle StartTask(Task task);
  void StopTasks();

  // At the end of the frame.
  void Destroy();
  void DestroyNow();

  // Lists the methods that can be called by name; an override calls its base first.
  virtual void ListHandlers(Handlers&) {}

 protected:
  // When the node is first active, enabled or not. Everything that wakes together wakes before any OnEnable.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that woke. Whatever is destroyed with it is still there.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class LifeCycle;
  friend class Node;
  friend class Runtime;
  friend class Scheduler;

  Node* node_ = nullptr;
  std::size_t runningIndex_ = 0;
  int taskCount_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
};

}  // namespace engine
