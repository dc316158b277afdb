#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/input/touch.h"
#include "play/input/object_input.h"

namespace engine {
class Camera;
}

namespace Melvo {

// The touch router of the in-game scene: it finds the object under each finger and tells it. Whatever the
// object does about it, the sound included, has happened when the call returns.
class GameModeInputManager : public CommonBehaviour {
 public:
  enum class InputTyep { None = 0, Down = 1, Up = 2, Move = 3, NotHitMove = 4, PressOutFocus = 5 };
  enum class InputCallbackType { Interface = 0, ByMethodName = 1 };
  using TouchCallback = Callback<void(int index, TouchPhase touchPhase, Vec2 worldPos)>;

  // The layer whose colliders can be touched.
  static constexpr std::string_view kInputLayer = "InputObject";

  InputCallbackType _type = InputCallbackType::Interface;
  bool _inputCheckRay = false;
  // A new touch is routed the moment it arrives. Otherwise it waits for the next frame, like its later
  // phases.
  bool routeOnArrival = true;

  // Null outside the in-game scene.
  static GameModeInputManager* Instance();
  // The camera through which touches reach the world, if there is one.
  static Camera* TouchCamera();

  // For each input interface that `inputbase` implements. The first handler of a kind on an object stays.
  void AddInputObject(Node* obj, Component& inputbase);
  void RemoveInputObject(Node* obj, Component& inputbase);
  // The same for one interface, such as IObjectInputDown.
  template <class Interface>
  void AddInput(const Node& obj, Component& inputbase) {
    if (auto* handler = dynamic_cast<Interface*>(&inputbase)) {
      std::get<HandlerMap<Interface>>(_handlers).try_emplace(obj.Id(), handler, inputbase);
    }
  }
  template <class Interface>
  void RemoveInput(const Node& obj, Component& inputbase) {
    if (dynamic_cast<Interface*>(&inputbase)) std::get<HandlerMap<Interface>>(_handlers).erase(obj.Id());
  }

  // Hears every touch in every phase, before any object does.
  void AddTouchCallback(TouchCallback callback) { _touchCallback.Add(std::move(callback)); }
  void RemoveTouchCallback(const Object& owner) { _touchCallback.Remove(&owner); }

  // Routes one touch; `pos` is in screen pixels.
  void InputCheck(int index, Vec2 pos, TouchPhase touchPhase);
  void SendInputCallback(Node& obj, InputTyep type, Vec2 pos = Vec2(0));

  // A finger remembers every object that it has been over, until it is lifted.
  void AddInputObject(int index, Node* obj);
  void SendInputUpMessage(int index);
  void SendInputNotHitCallback(int index, Vec2 pos = Vec2(0));
  void SendPressOutFocusCallback(int index);
  void TestInput();

 private:
  template <class Interface>
  using HandlerMap = std::map<ObjectId, Ref<Interface>>;

  void Awake() override;
  void Update() override;

  void OnTouchArrived(Touch& touch);
  Node* HitTest(const Camera& camera, Vec2 worldPos) const;
  void SendToFingersObjects(int index, InputTyep type, Vec2 pos);
  void SendByInterface(const Node& obj, InputTyep type, Vec2 pos);
  template <class Interface, class... Args>
  void Deliver(const Node& obj, bool (Interface::*isValid)() const, void (Interface::*action)(Args...),
               Args... args);

  std::tuple<HandlerMap<IObjectInputDown>, HandlerMap<IObjectInputUp>, HandlerMap<IObjectInputMove>,
             HandlerMap<IObjectInputNotHitMove>, HandlerMap<IObjectInputPressOutFocus>>
      _handlers;
  std::map<int, std::vector<Ref<Node>>> _inputDownObjectList;
  Event<int, TouchPhase, Vec2> _touchCallback;
};

}  // namespace Melvo
