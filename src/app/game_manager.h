#pragma once

#include <memory>
#include <vector>

#include "app/manager_interfaces.h"

namespace Melvo {

class NetworkReachabilityState;

// The one application-wide component. It starts the game's services, steps the managers, holds the pause,
// and hosts the tasks that belong to no scene.
class GameManager : public Component {
 public:
  // What the start-up wiring adds from the higher floors; set before the first GameManager wakes.
  struct Hooks {
    Action startUp;
    Action eachFrame;
    Action foreground;
  };

  GameManager();
  ~GameManager() override;

  // Made on demand.
  static GameManager& Instance();
  static Hooks& GetHooks() { return Service<Hooks>(); }
  static NetworkReachabilityState& NetworkState() { return *Instance().networkState_; }

  bool IsPause() const { return _isPause; }
  bool IsTutorialPause() const { return _isTutorialPause; }
  float PlayTime() const { return _playtime; }

  // The only two that set the time scale.
  void Pause(bool tutorialPause = false);
  void UnPause();

  void AddManagerInterface(BaseManager& basemanager);
  void RemoveManagerInterface(BaseManager& basemanager);
  void AddPauseResumeInterface(IPauseResumeBase& pauseresumebase);
  void RemovePauseResumeInterface(IPauseResumeBase& pauseresumebase);

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

  std::vector<Ref<BaseManager>> managers_;
  std::vector<IPauseResumeBase*> pauseListeners_;
  std::unique_ptr<NetworkReachabilityState> networkState_;
  bool _isPause = false;
  bool _isTutorialPause = false;
  float _playtime = 0;
};

}  // namespace Melvo
