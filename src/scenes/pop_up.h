#pragma once

#include <span>
#include <vector>

#include "app/common_behaviour.h"

namespace engine {
class Canvas;
}

namespace Melvo {

// Something that lies over a scene. While open it is on the scene's stack, and the newest gets the back key.
class IPopUp {
 public:
  virtual ~IPopUp() = default;

  virtual std::span<const Ref<Canvas>> canvas() const = 0;
  virtual std::span<const Ref<Node>> cameraDependencyObjectList() const = 0;
  virtual void AddPopUpIInterface() = 0;
  virtual void RemovePopUpIInterface() = 0;
  // The back key asks with false, and the popup decides what that means. With true it must close.
  virtual void ClosePopUp(bool isUnconditional) = 0;
};

// All of IPopUp but ClosePopUp: a place on the current scene's stack. Only for components.
class StackedPopUp : public IPopUp {
 public:
  std::vector<Ref<Canvas>> _canvas;
  std::vector<Ref<Node>> _cameraDependencyObjectList;

  std::span<const Ref<Canvas>> canvas() const override { return _canvas; }
  std::span<const Ref<Node>> cameraDependencyObjectList() const override {
    return _cameraDependencyObjectList;
  }
  // Both do nothing without a scene.
  void AddPopUpIInterface() override;
  void RemovePopUpIInterface() override;
};

// The base of a screen's popup.
class PopUp : public CommonBehaviour, public StackedPopUp {};

// A new popup in the active scene, from the template registered under `path`; null without one.
template <class T>
T* InstantiatePopUp(std::string_view path) {
  Node* node = Scenes().Instantiate(path);
  return node ? node->Get<T>() : nullptr;
}

}  // namespace Melvo
