#pragma once

#include "app/prelude.h"

// What a plain object implements to hear from the GameManager.
namespace Melvo {

struct ManagerInterfaceBase {
  virtual ~ManagerInterfaceBase() = default;
};

struct ManagerUpdate : virtual ManagerInterfaceBase {
  virtual void Update() = 0;
};

struct ManagerLateUpdate : virtual ManagerInterfaceBase {
  virtual void LateUpdate() = 0;
};

struct ManagerFixedUpdate : virtual ManagerInterfaceBase {
  virtual void FixedUpdate() = 0;
};

// A listener removes itself from the GameManager before it is destroyed.
struct IPauseResumeBase {
  virtual ~IPauseResumeBase() = default;
};

struct IPause : virtual IPauseResumeBase {
  virtual void Pause() = 0;
};

struct IUnPause : virtual IPauseResumeBase {
  virtual void UnPause() = 0;
};

// Registers itself with the GameManager, which from then on calls whichever of the three frame interfaces
// it implements, for as long as it lives.
class BaseManager : public Object {
 protected:
  BaseManager();
};

}  // namespace Melvo
