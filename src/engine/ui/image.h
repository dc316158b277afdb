#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// A sprite stretched over the node's rectangle, in nine slices if it has a border. Without a sprite, a
// plain rectangle.
class Image : public Graphic {
 public:
  enum class Fill {
    None,
    Horizontal,  // From the left.
    Vertical,    // From the bottom.
    Radial,      // Clockwise from the top; never sliced.
  };

  SpritePtr sprite;
  bool preserveAspect = false;
  // Copies side by side at the sprite's own proportions, one in the middle, out to both ends of the node: for
  // art that runs off the sides of a screen of any width.
  bool repeatAcross = false;
  float borderScale = 1;
  BlendMode blend = BlendMode::Normal;

  Fill fill = Fill::None;
  float fillAmount = 1;
  bool fillReversed = false;

  // Gives the node the sprite's own size.
  void SetNativeSize();

  float PreferredWidth() override { return sprite ? sprite->size.x : 0; }
  float PreferredHeight() override { return sprite ? sprite->size.y : 0; }
  void BuildMesh(Mesh& mesh, const MeshContext& context) override;

 private:
  Rect PictureRect() const;
  Rect FilledPart(Rect rect, float amount) const;
  void AddRepeats(Mesh& mesh, const Rect& rect, const Rect& shown) const;
  void AddRadialFill(Mesh& mesh, const Rect& rect, float amount) const;
};

// A whole texture stretched over the node's rectangle. Without one, a plain rectangle.
class RawImage : public Graphic {
 public:
  TexturePtr texture;

  void BuildMesh(Mesh& mesh, const MeshContext& context) override;
};

}  // namespace engine
