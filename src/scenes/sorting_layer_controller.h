#pragma once

#include <string>
#include <vector>

#include "app/common_behaviour.h"

namespace engine {
class Canvas;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace Melvo {

// When it starts, lifts a screen part's canvases and renderers above everything that the scene has recorded
// on their layer, and records them in turn. So a popup lies over those opened before it.
class SortingLayerController : public CommonBehaviour {
 public:
  std::string _sortingLayerName = "Forward";
  bool _fixLayerAndOrder = false;  // only record them, where they are
  std::vector<Ref<Canvas>> _canvas;
  std::vector<Ref<SpriteRenderer>> _spriteRenderer;
  std::vector<Ref<ParticleSystem>> _particleSystemRenderer;
  std::vector<Ref<Renderer>> _meshRenderer;

  // Both do nothing without a scene.
  static void AddSortingLayerInfo(const Node& obj, int sortingLayerID, int sortingOrder);
  static void RemoveSortingLayerInfo(const Node& obj, int sortingLayerID);

 private:
  void Start() override;
  void OnDestroy() override;

  template <class Visit>
  void ForEachElement(Visit visit) const;
};

}  // namespace Melvo
