/*
 * Lists popups with the current scene; the cast to Object throws std::bad_cast for a class that
 * isn't one.
 */
#include "scenes/pop_up.h"

#include "scenes/scene_base.h"

namespace Melvo {

void StackedPopUp::AddPopUpIInterface() {
  if (SceneBase* scene = SceneCtr().GetScene()) scene->AddPopUp(dynamic_cast<Object&>(*this));
}

void StackedPopUp::RemovePopUpIInterface() {
  if (SceneBase* scene = SceneCtr().GetScene()) scene->RemovePopUp(dynamic_cast<Object&>(*this));
}

}  // namespace Melvo
