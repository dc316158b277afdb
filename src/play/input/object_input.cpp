/*
 * Registers a touchable component with the touch router and takes it out again, in the pair of
 * lifecycle calls that _type selects.
 */
#include "play/input/object_input.h"

#include "play/input/game_mode_input_manager.h"

namespace Melvo {

void ObjectInputBase::AddInputInterface() {
  // Without a router this does nothing and is not repeated later, so the router must be awake
  // first.
  if (auto* router = GameModeInputManager::Instance()) router->AddInputObject(InputObject(), *this);
}

void ObjectInputBase::RemoveInputInterface() {
  if (auto* router = GameModeInputManager::Instance()) router->RemoveInputObject(InputObject(), *this);
}

// These are the names that the router sends when its _type is ByMethodName. A name that differs
// from the router's would not be found.
void ObjectInputBase::ListHandlers(Handlers& handlers) {
  CommonBehaviour::ListHandlers(handlers);
  handlers.Add("InputDown", &ObjectInputBase::InputDown);
  handlers.Add("InputUp", &ObjectInputBase::InputUp);
  handlers.Add("InputMove", &ObjectInputBase::InputMove);
  handlers.Add("InputNotHitMove", &ObjectInputBase::InputNotHitMove);
  handlers.Add("InputPressOutFocus", &ObjectInputBase::InputPressOutFocus);
}

void ObjectInputBase::Awake() {
  if (_type == AddRemoveType::Create_Destroy) AddInputInterface();
}

void ObjectInputBase::OnDestroy() {
  if (_type == AddRemoveType::Create_Destroy) RemoveInputInterface();
}

void ObjectInputBase::OnEnable() {
  if (_type == AddRemoveType::Enable_Disable) AddInputInterface();
}

void ObjectInputBase::OnDisable() {
  if (_type == AddRemoveType::Enable_Disable) RemoveInputInterface();
}

}  // namespace Melvo
