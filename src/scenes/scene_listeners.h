#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/prelude.h"

// What an object can ask to be told about a scene, by that scene's name.
namespace Melvo {

class ISceneControllerLoaded {
 public:
  virtual ~ISceneControllerLoaded() = default;
  virtual bool LoadedDone() const = 0;
  virtual void SceneLoaded() = 0;
};

class ISceneControllerDestroy {
 public:
  virtual ~ISceneControllerDestroy() = default;
  virtual void SceneDestroy() = 0;
};

class ISceneControllerProgress {
 public:
  virtual ~ISceneControllerProgress() = default;
  // Of the scene that is about to replace this one, from 0 to 1.
  virtual void NextSceneProgress(float progress) = 0;
};

class ISceneControllerDone {
 public:
  virtual ~ISceneControllerDone() = default;
  // The scene has become the active one.
  virtual void SceneDone() = 0;
};

// At most one listener for each scene name. An object that is no Listener is ignored.
template <class Listener>
class SceneListeners {
 public:
  // The first under a name stays.
  void Add(std::string_view sceneName, Object& controller) {
    auto* listener = dynamic_cast<Listener*>(&controller);
    if (listener && !Find(sceneName)) byName_[std::string(sceneName)] = Ref<Listener>(listener, controller);
  }

  // Frees the name, whoever holds it.
  void Remove(std::string_view sceneName, Object& controller) {
    if (dynamic_cast<Listener*>(&controller)) byName_.erase(std::string(sceneName));
  }

  Listener* Find(std::string_view sceneName) const {
    const auto found = byName_.find(sceneName);
    return found == byName_.end() ? nullptr : found->second.Get();
  }

 private:
  std::map<std::string, Ref<Listener>, std::less<>> byName_;
};

}  // namespace Melvo
