#pragma once

#include <vector>

#include "scenes/scene_info.h"
#include "scenes/scene_listeners.h"

namespace Melvo {

class SceneBase;

// The scene registry: loads scenes by type, remembers the way that led here, knows the live scenes, and
// passes the engine's scene events on to their listeners.
class SceneControllManager : public Object {
 public:
  // Where the loading scene goes on to.
  SceneType NextSceneType = SceneType::None;

  // Takes the engine's active scene as the current one, so that scene must be declared by then.
  SceneControllManager();

  // None, or the empty text, for what is not declared.
  SceneType GetSceneType(std::string_view sceneName) const;
  std::string_view GetSceneName(SceneType type) const;

  // These change when a load is asked for, not when it ends.
  SceneType CurrentScene() const { return _currentSceneType; }
  SceneType PrevScene() const { return _prevSceneType; }
  // The previous scene that was not the loading scene.
  SceneType PrevGeneralScene() const { return _prevGeneralSceneType; }
  void SetPrecvSceneType(SceneType type);
  bool IsGeneralScene() const;

  void LoadScene(SceneType sceneType, bool async, LoadSceneMode loadSceneMode = LoadSceneMode::Single);
  // The asynchronous load, for a host that outlives the scene.
  Task LoadScene(SceneType sceneType, LoadSceneMode loadSceneMode);
  void LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async,
                        LoadSceneMode loadSceneMode);

  void AddScene(SceneBase& scene);
  void RemoveScene(SceneBase& scene);
  // The oldest live scene that is a T, or null.
  template <class T = SceneBase>
  T* GetScene() const {
    for (const Ref<SceneBase>& scene : _currentSceneList) {
      if (T* match = dynamic_cast<T*>(scene.Get())) return match;
    }
    return nullptr;
  }
  // Null when there is none at `idx`; throws when that one is no T.
  template <class T = SceneBase>
  T* GetScene(std::size_t idx) const {
    SceneBase* scene = idx < _currentSceneList.size() ? _currentSceneList[idx].Get() : nullptr;
    return scene ? &dynamic_cast<T&>(*scene) : nullptr;
  }

  // How many scenes of a type have been created.
  void UseScene(SceneType sceneType) { ++_sceneUseCount[sceneType]; }
  int GetSceneUseCount(SceneType sceneType) const;

  // For each of the four listener interfaces that the object implements.
  void AddController(std::string_view sceneName, Object& controllerBase);
  void RemoveController(std::string_view sceneName, Object& controllerBase);
  // For one of them.
  void AddLoad(std::string_view sceneName, Object& listener) { _loadList.Add(sceneName, listener); }
  void AddDestroy(std::string_view sceneName, Object& listener) { _destroyList.Add(sceneName, listener); }
  void AddProgress(std::string_view sceneName, Object& listener) { _progressList.Add(sceneName, listener); }
  void AddDone(std::string_view sceneName, Object& listener) { _doneList.Add(sceneName, listener); }
  void RemoveLoad(std::string_view sceneName, Object& listener) { _loadList.Remove(sceneName, listener); }
  void RemoveDestroy(std::string_view sceneName, Object& listener) {
    _destroyList.Remove(sceneName, listener);
  }
  void RemoveProgress(std::string_view sceneName, Object& listener) {
    _progressList.Remove(sceneName, listener);
  }
  void RemoveDone(std::string_view sceneName, Object& listener) { _doneList.Remove(sceneName, listener); }

  void LoadExcute(std::string_view sceneName);
  void DestroyExcute(std::string_view sceneName);
  void ProgressExcute(std::string_view sceneName, float progress);
  void DoneExcute(std::string_view sceneName);
  bool GetLoadedDone(std::string_view sceneName) const;

 private:
  void Enter(SceneType sceneType);

  const SceneTable& _sceneInfo = Service<SceneTable>();
  SceneListeners<ISceneControllerLoaded> _loadList;
  SceneListeners<ISceneControllerDestroy> _destroyList;
  SceneListeners<ISceneControllerProgress> _progressList;
  SceneListeners<ISceneControllerDone> _doneList;
  SceneType _prevGeneralSceneType = SceneType::None;
  SceneType _prevSceneType = SceneType::None;
  SceneType _currentSceneType = SceneType::None;
  std::vector<Ref<SceneBase>> _currentSceneList;
  std::map<SceneType, int> _sceneUseCount;
};

// The one registry, made on first use.
inline SceneControllManager& SceneCtr() { return Service<SceneControllManager>(); }

}  // namespace Melvo
