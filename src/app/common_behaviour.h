#pragma once

#include <string>

#include "app/component_cacher.h"
#include "app/prelude.h"

namespace Melvo {

// The base of nearly every component of the game.
class CommonBehaviour : public Component {
 public:
  template <class T>
  T* GetComponentCache() {
    return mComponents.Get<T>(GetNode());
  }

  // Runs the action after WaitSecond::Get(delay), unless this component's tasks end first.
  TaskHandle Invoke(Action action, float delay);
  void StopAllTasks();

  virtual std::string ToString() const;

 private:
  ComponentCache mComponents;
};

}  // namespace Melvo
