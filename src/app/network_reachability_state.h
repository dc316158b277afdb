#pragma once

#include "app/manager_interfaces.h"

namespace Melvo {

// Polls the device's connection once a frame. Until the first poll it counts as offline.
class NetworkReachabilityState : public BaseManager, public ManagerUpdate {
 public:
  Event<Reachability> StateChangeCallback;

  Reachability State() const { return _netWorkStatus; }
  bool IsOnLine() const { return _netWorkStatus != Reachability::NotReachable; }
  void Initialize() { _netWorkStatus = Reachability::NotReachable; }

  void Update() override {
    const Reachability before = std::exchange(_netWorkStatus, application::InternetReachability());
    if (_netWorkStatus != before) StateChangeCallback(_netWorkStatus);
  }

 private:
  Reachability _netWorkStatus = Reachability::NotReachable;
};

}  // namespace Melvo
