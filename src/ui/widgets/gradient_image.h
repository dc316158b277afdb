#pragma once

#include "app/prelude.h"
#include "engine/graphics/drawable.h"

namespace Melvo {

// Replaces the picture of the graphic on its node by a band of colours of the same extent.
class GradientImage : public MeshEffect {
 public:
  enum class Type { Horizontal = 0, Vertical = 1 };
  // How the gradient meets the graphic's own colour.
  enum class Blend { Override = 0, Add = 1, Multiply = 2 };

  Type _gradientType = Type::Horizontal;
  Blend _blendMode = Blend::Multiply;
  float _offset = 0;
  // From the left or the bottom. A change shows in the next picture, with no need to refresh anything.
  Gradient _effectGradient{.colorKeys = {{kBlack, 0}, {kWhite, 1}}};

  void ModifyMesh(Mesh& mesh) override;

 private:
  Color Blended(Color base, Color gradient) const;
};

}  // namespace Melvo
