#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load.
struct SceneLoadOperation {
  static constexpr float kReady = 0.9f;

  float progress = 0;  // stays at kReady while activation is held
  bool allowActivation = true;
  bool isDone = false;
};

// The registered templates and the loaded scenes. Scenes change between frames.
class SceneManager {
 public:
  using Templates = std::map<std::string, Template, std::less<>>;

  SceneManager();

  // A scene's template is given a hidden root: it adds children to that, and no components.
  void RegisterScene(std::string name, Template build) {
    sceneTemplates_[std::move(name)] = std::move(build);
  }
  void RegisterTemplate(std::string path, Template build) { templates_[std::move(path)] = std::move(build); }
  const Templates& SceneTemplates() const { return sceneTemplates_; }
  const Templates& ObjectTemplates() const { return templates_; }

  // A name that is not registered is refused with an error line: false, or null.
  bool Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name,
                                                LoadSceneMode mode = LoadSceneMode::Single);

  // Before the first load the active scene is an empty one without a name.
  const std::string& ActiveName() const { return ActiveRoot().name; }
  Node& ActiveRoot() const { return *roots_[kActive]; }
  // The root of the nodes that survive scene loads.
  Node& PersistentRoot() const { return *roots_[kPersistent]; }
  // The persistent root, then each loaded scene's.
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }

  // Builds the template registered under `path`, by default in the active scene. Null when there is none.
  Node* Instantiate(std::string_view path, Node* parent = nullptr);
  void KeepAcrossScenes(Node& node) { node.SetParent(&PersistentRoot()); }

  // A single load raises them in this order; the old scene is gone before the new one is built.
  Event<const std::string&> sceneUnloaded;
  Event<const std::string&> sceneLoaded;
  Event<const std::string& /*previous*/, const std::string& /*current*/> activeSceneChanged;

 private:
  friend class Runtime;

  static constexpr std::size_t kPersistent = 0;
  static constexpr std::size_t kActive = 1;

  struct Request {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoadOperation> operation;
  };

  void ApplyRequests();
  void Activate(const Request& request);
  void UnloadScenes();
  void DestroyEverything();

  Templates sceneTemplates_;
  Templates templates_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Request> requests_;
};

}  // namespace engine
