/*
 * Queues scene loads and carries them out later in ApplyRequests, so asking for a load does not
 * touch the node trees at once. Each scene is a root node filled by its registered template: index
 * 0 holds the persistent root, index 1 the active one, and additive scenes follow. Activating a
 * request unloads the old scenes if it replaces them, builds the new root, then raises the events.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/life_cycle.h"
#include "engine/core/runtime.h"

namespace engine {

SceneManager::SceneManager() {
  roots_.emplace_back(new Node("Persistent", nullptr));
  roots_.emplace_back(new Node("", nullptr));
}

bool SceneManager::Load(std::string_view name, LoadSceneMode mode) {
  const auto operation = LoadAsync(name, mode);
  // Counts as ready from the start, so the next ApplyRequests activates it, while a LoadAsync
  // starting at 0 needs one pass to become ready and a second to activate.
  if (operation) operation->progress = SceneLoadOperation::kReady;
  return operation != nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(std::string_view name, LoadSceneMode mode) {
  if (!sceneTemplates_.contains(name)) {
    console::Error("there is no scene \"{}\"", name);
    return nullptr;
  }
  return requests_.emplace_back(std::string(name), mode, std::make_shared<SceneLoadOperation>()).operation;
}

Node* SceneManager::Instantiate(std::string_view path, Node* parent) {
  const auto found = templates_.find(path);
  if (found == templates_.end()) return nullptr;
  // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path;
  // "ui/Button" gives "Button".
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return &(parent ? *parent : ActiveRoot()).AddChild(std::string(name), found->second);
}

void SceneManager::ApplyRequests() {
  // The queue is emptied before the walk, so loads asked for by a template or an event handler
  // wait for the next pass, behind no iterator that they could invalidate.
  for (Request& request : std::exchange(requests_, {})) {
    SceneLoadOperation& operation = *request.operation;
    // A template needs no loading, so an asynchronous load is ready after one frame.
    const bool wasReady = std::exchange(operation.progress, SceneLoadOperation::kReady) > 0;
    if (wasReady && operation.allowActivation) {
      Activate(request);
      operation.progress = 1;
      operation.isDone = true;
    } else {
      requests_.push_back(std::move(request));
    }
  }
}

void SceneManager::Activate(const Request& request) {
  // A copy, because UnloadScenes destroys the node that owns this name.
  const std::string previous = ActiveName();
  const bool replaces = request.mode == LoadSceneMode::Single;
  if (replaces) {
    UnloadScenes();
    ActiveRoot().name = request.name;
  } else {
    roots_.emplace_back(new Node(request.name, nullptr));
  }
  // The last root is the new scene in both modes, since UnloadScenes leaves the active root at the
  // end.
  console::Guarded([&] { roots_.back()->Build(sceneTemplates_.find(request.name)->second); });
  console::Guarded([&] { sceneLoaded(request.name); });
  if (replaces) console::Guarded([&] { activeSceneChanged(previous, request.name); });
}

void SceneManager::UnloadScenes() {
  std::vector<std::string> names;
  for (std::size_t i = kActive; i < roots_.size(); ++i) {
    // The nameless placeholder scene raises no sceneUnloaded.
    if (!roots_[i]->name.empty()) names.push_back(roots_[i]->name);
    roots_[i]->DestroyNow();
  }
  // Whatever the dying scenes made in their last hooks has gone with them.
  Runtime::Current().Life().EndFrame();
  roots_.resize(kActive + 1);
  roots_[kActive].reset(new Node("", nullptr));
  for (const std::string& name : names) console::Guarded([&] { sceneUnloaded(name); });
}

void SceneManager::DestroyEverything() {
  requests_.clear();
  // Runs backwards, so the persistent root is destroyed last.
  for (std::size_t i = roots_.size(); i-- > 0;) roots_[i]->DestroyNow();
  Runtime::Current().Life().EndFrame();
  roots_.clear();
}

}  // namespace engine
