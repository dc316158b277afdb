/*
 * Turns touches into calls on the objects under them. A touch enters through OnTouchArrived or
 * through Update, and both lead to InputCheck, which finds its world position, tells the touch
 * callbacks and looks for an object there. The object hit is sent Down or Move and joins the
 * finger's list in _inputDownObjectList, which decides who later receives Up, NotHitMove and
 * PressOutFocus. SendInputCallback delivers either through _handlers, where components must have
 * registered beforehand, or by method name.
 */
#include "play/input/game_mode_input_manager.h"

#include "app/singleton.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "scenes/camera_manager.h"

namespace Melvo {
namespace {

using InputTyep = GameModeInputManager::InputTyep;

constexpr float kRayLength = 100;
// Room for the tiles that pass under a finger during a long hold.
constexpr std::size_t kUsualObjectsPerFinger = 32;

// This way neither consults _handlers nor asks a Valid question. The names must match those that
// ObjectInputBase::ListHandlers registers.
void SendByMethodName(Node& obj, InputTyep type, Vec2 pos) {
  const Argument position[] = {pos};
  switch (type) {
    case InputTyep::Down: return SendMessage(obj, "InputDown", position);
    case InputTyep::Up: return SendMessage(obj, "InputUp");
    case InputTyep::Move: return SendMessage(obj, "InputMove", position);
    case InputTyep::NotHitMove: return SendMessage(obj, "InputNotHitMove", position);
    case InputTyep::PressOutFocus: return SendMessage(obj, "InputPressOutFocus");
    case InputTyep::None: return;
  }
}

}  // namespace

GameModeInputManager* GameModeInputManager::Instance() { return InstanceSlot<GameModeInputManager>(); }

Camera* GameModeInputManager::TouchCamera() {
  const CameraManager* cameras = CameraManager::Instance();
  return cameras ? cameras->GetCamera(UICameraType::DefaultCamera) : nullptr;
}

void GameModeInputManager::Awake() {
  // The first router keeps the slot. A later one leaves before it subscribes, so that no touch is
  // routed twice.
  if (Instance()) {
    GetNode().DestroyNow();
    return;
  }
  InstanceSlot<GameModeInputManager>() = this;
  Service<Input>().touchArrived.Add(this, &GameModeInputManager::OnTouchArrived);
}

void GameModeInputManager::OnTouchArrived(Touch& touch) {
  if (!routeOnArrival || !IsActiveAndEnabled()) return;
  // Update skips a touch with this mark; without it the same Began would send Down a second time.
  // A touch turned away above stays unmarked and is left to Update.
  touch.handledOnArrival = true;
  InputCheck(touch.finger, touch.position, touch.phase);
}

void GameModeInputManager::Update() {
  for (const Touch& touch : Service<Input>().Touches()) {
    if (!touch.handledOnArrival) InputCheck(touch.finger, touch.position, touch.phase);
  }
}

void GameModeInputManager::AddInputObject(Node* obj, Component& inputbase) {
  if (!obj) return;
  AddInput<IObjectInputDown>(*obj, inputbase);
  AddInput<IObjectInputUp>(*obj, inputbase);
  AddInput<IObjectInputMove>(*obj, inputbase);
  AddInput<IObjectInputNotHitMove>(*obj, inputbase);
  AddInput<IObjectInputPressOutFocus>(*obj, inputbase);
}

void GameModeInputManager::RemoveInputObject(Node* obj, Component& inputbase) {
  if (!obj) return;
  RemoveInput<IObjectInputDown>(*obj, inputbase);
  RemoveInput<IObjectInputUp>(*obj, inputbase);
  RemoveInput<IObjectInputMove>(*obj, inputbase);
  RemoveInput<IObjectInputNotHitMove>(*obj, inputbase);
  RemoveInput<IObjectInputPressOutFocus>(*obj, inputbase);
}

// For example, a finger lands on A, slides onto B, then onto empty ground, and lifts. A gets Down,
// B gets Move, both get NotHitMove and then PressOutFocus in each frame over the empty ground, and
// both get Up. While the finger is over B, A hears nothing.
void GameModeInputManager::InputCheck(int index, Vec2 pos, TouchPhase touchPhase) {
  const Camera* camera = TouchCamera();
  if (!camera) return;
  const Vec2 worldPos = camera->ScreenToWorld(pos);
  _touchCallback(index, touchPhase, worldPos);

  // Lifting needs no hit test: Up goes to the whole list, even to objects that the finger has long
  // left.
  if (touchPhase == TouchPhase::Ended || touchPhase == TouchPhase::Cancelled) {
    SendInputUpMessage(index);
    return;
  }
  const bool began = touchPhase == TouchPhase::Began;
  // The hit is held in a Ref because the handler called below may destroy the node. AddInputObject
  // ignores a null.
  if (const Ref<Node> hit = HitTest(*camera, worldPos)) {
    SendInputCallback(*hit, began ? InputTyep::Down : InputTyep::Move, worldPos);
    AddInputObject(index, hit);
  } else if (!began) {
    SendInputNotHitCallback(index, worldPos);
    SendPressOutFocusCallback(index);
  }
}

// The ray starts at the camera's depth and reaches kRayLength units; the other test uses the world
// point alone. Null means that nothing on the input layer was hit.
Node* GameModeInputManager::HitTest(const Camera& camera, Vec2 worldPos) const {
  const LayerMask layers = MaskOf(kInputLayer);
  const BoxCollider* hit = _inputCheckRay
                               ? Raycast({worldPos, camera.GetNode().WorldPosition().z}, kRayLength, layers)
                               : OverlapPoint(worldPos, layers);
  return hit ? &hit->GetNode() : nullptr;
}

void GameModeInputManager::SendInputCallback(Node& obj, InputTyep type, Vec2 pos) {
  switch (_type) {
    case InputCallbackType::Interface: return SendByInterface(obj, type, pos);
    case InputCallbackType::ByMethodName: return SendByMethodName(obj, type, pos);
  }
}

// The member pointers passed in fix Interface, and with it the map that is searched. Nothing is
// called when the object has no entry, when its handler is gone, or when the handler answers that
// the action is not valid now.
template <class Interface, class... Args>
void GameModeInputManager::Deliver(const Node& obj, bool (Interface::*isValid)() const,
                                   void (Interface::*action)(Args...), Args... args) {
  const auto& handlers = std::get<HandlerMap<Interface>>(_handlers);
  const auto found = handlers.find(obj.Id());
  Interface* handler = found == handlers.end() ? nullptr : found->second.Get();
  if (handler && (handler->*isValid)()) (handler->*action)(args...);
}

void GameModeInputManager::SendByInterface(const Node& obj, InputTyep type, Vec2 pos) {
  switch (type) {
    case InputTyep::Down:
      return Deliver(obj, &IObjectInputDown::ValidInputDown, &IObjectInputDown::InputDown, pos);
    case InputTyep::Up: return Deliver(obj, &IObjectInputUp::ValidInputUp, &IObjectInputUp::InputUp);
    case InputTyep::Move:
      return Deliver(obj, &IObjectInputMove::ValidInputMove, &IObjectInputMove::InputMove, pos);
    case InputTyep::NotHitMove:
      return Deliver(obj, &IObjectInputNotHitMove::ValidInputNotHitMove,
                     &IObjectInputNotHitMove::InputNotHitMove, pos);
    case InputTyep::PressOutFocus:
      return Deliver(obj, &IObjectInputPressOutFocus::ValidInputPressOutFocus,
                     &IObjectInputPressOutFocus::InputPressOutFocus);
    case InputTyep::None: return;
  }
}

void GameModeInputManager::AddInputObject(int index, Node* obj) {
  if (!obj) return;
  auto& objects = _inputDownObjectList[index];
  objects.reserve(kUsualObjectsPerFinger);
  // Move comes again in every frame over the same object, so without this search the object would
  // be listed many times and get as many Ups.
  if (std::ranges::find(objects, obj, &Ref<Node>::Get) == objects.end()) objects.push_back(obj);
}

void GameModeInputManager::SendToFingersObjects(int index, InputTyep type, Vec2 pos) {
  const auto& objects = _inputDownObjectList[index];
  // A handler may route another touch and so lengthen this list. An index and a fresh size survive
  // that, where an iterator could be left dangling.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (Node* obj = objects[i]) SendInputCallback(*obj, type, pos);
  }
}

void GameModeInputManager::SendInputUpMessage(int index) {
  SendToFingersObjects(index, InputTyep::Up, Vec2(0));
  // Cleared only after the Ups are out, so that the next touch with this index starts with no
  // objects. The vector keeps its capacity, so the reserve in AddInputObject costs nothing from
  // then on.
  _inputDownObjectList[index].clear();
}

void GameModeInputManager::SendInputNotHitCallback(int index, Vec2 pos) {
  SendToFingersObjects(index, InputTyep::NotHitMove, pos);
}

void GameModeInputManager::SendPressOutFocusCallback(int index) {
  SendToFingersObjects(index, InputTyep::PressOutFocus, Vec2(0));
}

void GameModeInputManager::TestInput() {
  // Finger 0 gets the node twice but lists it once, and finger 1 lists it once. Starting from
  // empty lists, the node is therefore sent Up twice, once for each finger.
  for (int finger : {0, 0, 1}) AddInputObject(finger, &GetNode());
  for (int finger : {0, 1}) SendInputUpMessage(finger);
}

}  // namespace Melvo
