/*
 * Raises a screen part's elements by the order that the scene reports for their layer, and records
 * each with the scene. ForEachElement carries both the start and the clean-up, so what is recorded
 * and what is removed come from the same four lists.
 */
#include "scenes/sorting_layer_controller.h"

#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "scenes/scene_base.h"

namespace Melvo {

template <class Visit>
void SortingLayerController::ForEachElement(Visit visit) const {
  const auto visitAll = [&](const auto& elements) {
    for (const auto& element : elements) {
      // Unset references in the lists are skipped.
      if (element) visit(element->GetNode(), *element);
    }
  };
  visitAll(_canvas);
  visitAll(_spriteRenderer);
  visitAll(_particleSystemRenderer);
  visitAll(_meshRenderer);
}

void SortingLayerController::Start() {
  const int layer = SortingLayerId(_sortingLayerName);
  const SceneBase* scene = SceneCtr().GetScene();
  // Read once, before anything is recorded, so that all elements rise equally and keep their order
  // among themselves: with a base of 10, orders 1 and 3 become 11 and 13.
  const int base = scene ? scene->GetMaxSortingOrder(layer) : 0;
  ForEachElement([&](const Node& node, Sortable& element) {
    if (!_fixLayerAndOrder) element = {layer, element.sortingOrder + base};
    AddSortingLayerInfo(node, element.sortingLayer, element.sortingOrder);
  });
}

void SortingLayerController::OnDestroy() {
  ForEachElement(
      [](const Node& node, const Sortable& element) { RemoveSortingLayerInfo(node, element.sortingLayer); });
}

void SortingLayerController::AddSortingLayerInfo(const Node& obj, int sortingLayerID, int sortingOrder) {
  if (SceneBase* scene = SceneCtr().GetScene())
    scene->AddSortingLayerAndOrder(obj, sortingLayerID, sortingOrder);
}

void SortingLayerController::RemoveSortingLayerInfo(const Node& obj, int sortingLayerID) {
  if (SceneBase* scene = SceneCtr().GetScene()) scene->RemoveSortingLayerAndOrder(obj, sortingLayerID);
}

}  // namespace Melvo
