#pragma once

#include <string>

#include "engine/graphics/renderer.h"

// Sets one named float or colour. With anything null, nothing happens.
namespace MelvoUtility::MaterialUtility {

inline void SetMaterialValue(engine::Material* material, const std::string& name, float value) {
  if (material) material->SetFloat(name, value);
}

inline void SetMaterialValue(engine::Material* material, const std::string& name, engine::Color value) {
  if (material) material->SetColor(name, value);
}

// For one renderer alone. `block` ends up as a copy of its property block.
template <class Value>
void SetMaterialValue(engine::Material* block, engine::Renderer* renderer, const std::string& name,
                      Value value) {
  if (!block || !renderer) return;
  SetMaterialValue(&renderer->propertyBlock, name, value);
  *block = renderer->propertyBlock;
}

}  // namespace MelvoUtility::MaterialUtility
