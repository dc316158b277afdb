#pragma once

#include <vector>

#include "app/singleton.h"

namespace Melvo {

// A wait is over when all of these are true. They are asked once a frame, up to the first that is false.
using LoadingConditions = std::vector<Callback<bool()>>;

// An overlay that swallows input while any wait is pending. A wait whose caller is destroyed, or whose
// condition throws, is logged and counts as over.
class LoadingBlockUI : public PersistentSingleton<LoadingBlockUI> {
 public:
  Link<Node> objLock;
  Event<> OnLock;
  Event<> OnUnlock;

  // Each adds one wait, unless the caller is missing. A task as the condition is waited for until it ends.
  void Lock(Node* callObj, LoadingConditions condition) { Lock(callObj, 0, std::move(condition)); }
  void Lock(Node* callObj, Task condition) { Lock(callObj, 0, std::move(condition)); }
  void Lock(Node* callObj, float timeOut, LoadingConditions condition);
  void Lock(Node* callObj, float timeOut, Task condition);
  // Unlocks after that much game time, unless a time-out runs already. 0 sets none.
  void SetTimeOut(float timeOut);
  // Ends every wait.
  void Unlock();
  bool IsLock() const { return _isLock; }

  void IncrementReferenceCount() { ++refCount; }
  void DecrementReferenceCount();

 private:
  void Start() override { objLock->SetActive(_isLock); }

  void LockOnce();
  Task CheckCondition(Ref<Node> callObject, Task condition);

  bool _isLock = false;
  int refCount = 0;
  TaskHandle timeOutTask;
};

}  // namespace Melvo

// The way to the loading block. Without one, nothing is blocked.
namespace MelvoUtility::LoadingBlockUtility {

inline constexpr float loadingTimeout = 60;

void Loading(Node* callObj, LoadingConditions conditions);
void Loading(Node* callObj, Task condition);
void CloseLoading();
bool IsLoading();

}  // namespace MelvoUtility::LoadingBlockUtility
