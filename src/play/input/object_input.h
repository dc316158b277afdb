#pragma once

#include "app/common_behaviour.h"

// What the touch router delivers. It asks each `Valid` question before it calls that action. Positions are in
// the world.
namespace Melvo {

class IObjectInputBase {
 public:
  virtual ~IObjectInputBase() = default;
};

// A finger has come down on the object.
class IObjectInputDown : public virtual IObjectInputBase {
 public:
  virtual bool ValidInputDown() const = 0;
  virtual void InputDown(Vec2 pos) = 0;
};

// A finger that has been over the object was lifted or cancelled.
class IObjectInputUp : public virtual IObjectInputBase {
 public:
  virtual bool ValidInputUp() const = 0;
  virtual void InputUp() = 0;
};

// In every later frame that a finger is over the object.
class IObjectInputMove : public virtual IObjectInputBase {
 public:
  virtual bool ValidInputMove() const = 0;
  virtual void InputMove(Vec2 pos) = 0;
};

// These two come in every frame that a finger which has been over the object is over no object at all.
class IObjectInputNotHitMove : public virtual IObjectInputBase {
 public:
  virtual bool ValidInputNotHitMove() const = 0;
  virtual void InputNotHitMove(Vec2 pos) = 0;
};

class IObjectInputPressOutFocus : public virtual IObjectInputBase {
 public:
  virtual bool ValidInputPressOutFocus() const = 0;
  virtual void InputPressOutFocus() = 0;
};

// A touchable component. By itself it refuses everything.
class ObjectInputBase : public CommonBehaviour,
                        public IObjectInputDown,
                        public IObjectInputUp,
                        public IObjectInputMove,
                        public IObjectInputNotHitMove,
                        public IObjectInputPressOutFocus {
 public:
  // When it registers with the router and unregisters; `Custom` leaves both to its owner.
  enum class AddRemoveType { Custom = 0, Create_Destroy = 1, Enable_Disable = 2 };

  AddRemoveType _type = AddRemoveType::Custom;

  void AddInputInterface();
  void RemoveInputInterface();

  bool ValidInputDown() const override { return false; }
  void InputDown(Vec2) override {}
  bool ValidInputUp() const override { return false; }
  void InputUp() override {}
  bool ValidInputMove() const override { return false; }
  void InputMove(Vec2) override {}
  bool ValidInputNotHitMove() const override { return false; }
  void InputNotHitMove(Vec2) override {}
  bool ValidInputPressOutFocus() const override { return false; }
  void InputPressOutFocus() override {}

  void ListHandlers(Handlers& handlers) override;

 protected:
  // The node with the collider.
  virtual Node* InputObject() const { return &GetNode(); }

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Melvo
