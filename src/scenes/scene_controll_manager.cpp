/*
 * Moves the game from scene to scene and tells listeners how far that has come. A load request
 * first records the new current and previous types, then asks the engine to load by name; an
 * asynchronous one polls the load and reports its progress to the scene being left. The engine's
 * loaded, unloaded and active-scene events arrive through the constructor's subscriptions and
 * reach at most one listener per scene name. A SceneBase signs up here in its Awake and leaves in
 * its OnDestroy.
 */
#include "scenes/scene_controll_manager.h"

#include "app/common_utility.h"
#include "app/waits.h"
#include "scenes/scene_base.h"
#include "services/analytics_manager.h"

namespace Melvo {
namespace {

constexpr float kProgressInterval = 0.1f;

}  // namespace

SceneControllManager::SceneControllManager() {
  Scenes().sceneLoaded.Add(this, &SceneControllManager::LoadExcute);
  Scenes().sceneUnloaded.Add(this, &SceneControllManager::DestroyExcute);
  Scenes().activeSceneChanged.Add(this, [this](const std::string&, const std::string& current) {
    DoneExcute(current);
    AnalyticsManager::Instance().LogCurScene(current);
  });
  _currentSceneType = GetSceneType(Scenes().ActiveName());
  // Until the first load, the previous scene equals the current one.
  SetPrecvSceneType(_currentSceneType);
}

SceneType SceneControllManager::GetSceneType(std::string_view sceneName) const {
  for (const auto& [type, name] : _sceneInfo) {
    if (name == sceneName) return type;
  }
  return SceneType::None;
}

std::string_view SceneControllManager::GetSceneName(SceneType type) const {
  const auto found = _sceneInfo.find(type);
  // The view points into the table's own string, so it lasts only as long as that entry.
  return found == _sceneInfo.end() ? std::string_view() : found->second;
}

void SceneControllManager::SetPrecvSceneType(SceneType type) {
  _prevSceneType = type;
  // Going Lobby, Loading, Ingame leaves Loading as the previous scene, but Lobby as the previous
  // general one.
  if (type != SceneType::Loading) _prevGeneralSceneType = type;
}

bool SceneControllManager::IsGeneralScene() const {
  return _currentSceneType != SceneType::None && _currentSceneType != SceneType::Loading;
}

void SceneControllManager::Enter(SceneType sceneType) {
  SetPrecvSceneType(std::exchange(_currentSceneType, sceneType));
}

void SceneControllManager::LoadScene(SceneType sceneType, bool async, LoadSceneMode loadSceneMode) {
  if (sceneType == SceneType::None) return;
  if (async) {
    CommonUtility::StartTask(LoadScene(sceneType, loadSceneMode));
  } else {
    Enter(sceneType);
    Scenes().Load(GetSceneName(sceneType), loadSceneMode);
  }
}

Task SceneControllManager::LoadScene(SceneType sceneType, LoadSceneMode loadSceneMode) {
  // Has to come first: it makes the scene being left _prevSceneType, whose listener gets the
  // progress below.
  Enter(sceneType);
  const auto operation = Scenes().LoadAsync(GetSceneName(sceneType), loadSceneMode);
  if (!operation) co_return;
  for (;;) {
    // The new scene is held back until its load reaches kReady; from then on the listener is told
    // 1, whatever the raw figure.
    const bool ready = operation->progress >= SceneLoadOperation::kReady;
    operation->allowActivation = ready;
    ProgressExcute(GetSceneName(_prevSceneType), ready ? 1 : operation->progress);
    // Tested after the report, so the last poll is passed on too. A listener that has been removed
    // by then is simply not found.
    if (operation->isDone) co_return;
    co_await WaitSecond::Get(kProgressInterval);
  }
}

void SceneControllManager::LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async,
                                            LoadSceneMode loadSceneMode) {
  // Returns before the assignment, so an earlier destination stays as it was.
  if (nextSceneType == SceneType::None) return;
  // Set before the load, because the loading scene reads it once it has started.
  NextSceneType = nextSceneType;
  LoadScene(loadingSceneType, async, loadSceneMode);
}

void SceneControllManager::AddScene(SceneBase& scene) {
  // Appending keeps the oldest scene first, the order in which GetScene searches.
  if (std::ranges::count(_currentSceneList, &scene, &Ref<SceneBase>::Get) == 0)
    _currentSceneList.emplace_back(scene);
}

void SceneControllManager::RemoveScene(SceneBase& scene) {
  std::erase_if(_currentSceneList, [&](const Ref<SceneBase>& listed) { return listed == &scene; });
}

int SceneControllManager::GetSceneUseCount(SceneType sceneType) const {
  const auto found = _sceneUseCount.find(sceneType);
  return found == _sceneUseCount.end() ? 0 : found->second;
}

// Each list takes the object only if it implements that list's interface and the name is still
// free there.
void SceneControllManager::AddController(std::string_view sceneName, Object& controllerBase) {
  AddLoad(sceneName, controllerBase);
  AddDestroy(sceneName, controllerBase);
  AddProgress(sceneName, controllerBase);
  AddDone(sceneName, controllerBase);
}

void SceneControllManager::RemoveController(std::string_view sceneName, Object& controllerBase) {
  RemoveLoad(sceneName, controllerBase);
  RemoveDestroy(sceneName, controllerBase);
  RemoveProgress(sceneName, controllerBase);
  RemoveDone(sceneName, controllerBase);
}

void SceneControllManager::LoadExcute(std::string_view sceneName) {
  if (auto* listener = _loadList.Find(sceneName)) listener->SceneLoaded();
}

void SceneControllManager::DestroyExcute(std::string_view sceneName) {
  if (auto* listener = _destroyList.Find(sceneName)) listener->SceneDestroy();
}

void SceneControllManager::ProgressExcute(std::string_view sceneName, float progress) {
  if (auto* listener = _progressList.Find(sceneName)) listener->NextSceneProgress(progress);
}

void SceneControllManager::DoneExcute(std::string_view sceneName) {
  if (auto* listener = _doneList.Find(sceneName)) listener->SceneDone();
}

// Also false when no listener is held under that name.
bool SceneControllManager::GetLoadedDone(std::string_view sceneName) const {
  const auto* listener = _loadList.Find(sceneName);
  return listener && listener->LoadedDone();
}

}  // namespace Melvo
