/*
 * Steps the application's managers and holds its pause state. Managers enter the list from their
 * base constructor, and each engine callback is passed on to those that implement the matching
 * interface. Pause and UnPause reach their own list of listeners in the same way, after the flags
 * and the time scale have changed.
 */
#include "app/game_manager.h"

#include "app/network_reachability_state.h"
#include "app/singleton.h"

namespace Melvo {
namespace {

constexpr int kFrameRate = 60;

template <class Entry, class Item>
void AddOnce(std::vector<Entry>& list, Item* item) {
  // Entries are compared by address, so registering twice does not lead to two calls per pass.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

// By index, so that an entry added on the way is called too. Which interfaces an entry has is asked here,
// because a manager registers while it is still being constructed.
template <class Base, class Interface, class Entry>
void FanOut(const std::vector<Entry>& list, void (Interface::*operation)()) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // An entry that is null or lacks the interface gives a null cast and is skipped.
    if (auto* entry = dynamic_cast<Interface*>(static_cast<Base*>(list[i]))) (entry->*operation)();
  }
}

}  // namespace

BaseManager::BaseManager() { GameManager::Instance().AddManagerInterface(*this); }

// Both are defined here because the header only declares NetworkReachabilityState, and a
// unique_ptr needs the full type to destroy it.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

GameManager& GameManager::Instance() { return InstanceOnDemand<GameManager>("GameManager"); }

void GameManager::Awake() {
  // Without the claim nothing below runs, so start-up work belongs to the claiming instance alone.
  if (!ClaimPersistentInstance(*this)) return;
  // Made before the start-up hook, since NetworkState() dereferences this pointer and the hook may
  // already ask for it.
  networkState_ = std::make_unique<NetworkReachabilityState>();
  GetHooks().startUp();
  Runtime::Current().keepScreenAwake = true;
  Runtime::Current().targetFrameRate = kFrameRate;
}

void GameManager::Update() {
  _playtime += Time().Delta();
  // Managers are stepped before the frame hook, which therefore sees their state for this frame.
  FanOut<BaseManager>(managers_, &ManagerUpdate::Update);
  GetHooks().eachFrame();
}

void GameManager::LateUpdate() { FanOut<BaseManager>(managers_, &ManagerLateUpdate::LateUpdate); }
void GameManager::FixedUpdate() { FanOut<BaseManager>(managers_, &ManagerFixedUpdate::FixedUpdate); }

void GameManager::OnApplicationPause(bool paused) {
  if (!paused) GetHooks().foreground();
}

void GameManager::Pause(bool tutorialPause) {
  // A second Pause changes nothing: the tutorial flag of the first one stands, and listeners are
  // told once. UnPause mirrors this, so one UnPause ends any number of Pause calls.
  if (std::exchange(_isPause, true)) return;
  _isTutorialPause = tutorialPause;
  Time().scale = 0;
  FanOut<IPauseResumeBase>(pauseListeners_, &IPause::Pause);
}

void GameManager::UnPause() {
  if (!std::exchange(_isPause, false)) return;
  _isTutorialPause = false;
  Time().scale = 1;
  FanOut<IPauseResumeBase>(pauseListeners_, &IUnPause::UnPause);
}

void GameManager::AddManagerInterface(BaseManager& basemanager) { AddOnce(managers_, &basemanager); }
void GameManager::RemoveManagerInterface(BaseManager& basemanager) { std::erase(managers_, &basemanager); }

void GameManager::AddPauseResumeInterface(IPauseResumeBase& pauseresumebase) {
  AddOnce(pauseListeners_, &pauseresumebase);
}

void GameManager::RemovePauseResumeInterface(IPauseResumeBase& pauseresumebase) {
  std::erase(pauseListeners_, &pauseresumebase);
}

}  // namespace Melvo
