/*
 * Builds the background under `root`, a vertical gradient with the scenery added after it, and
 * links both to the IngameBgUI that changes them.
 */
#include "engine/skeleton/skeleton_graphic.h"
#include "screens/common/kit.h"
#include "screens/ingame/ingame_bg_ui.h"
#include "ui/widgets/gradient_image.h"

namespace Melvo {

using namespace kit;

void BuildIngameBg(Node& root) {
  auto& background = root.Add<IngameBgUI>();

  auto& sky = Picture(root, {}, {.size = kFillParent}).GetNode().Add<GradientImage>();
  sky._gradientType = GradientImage::Type::Vertical;
  // These colours last until a theme's first step replaces them.
  sky._effectGradient.colorKeys = {{kEspresso, 0}, {kRosewood, 1}};
  background._bgGradient = sky;

  background._bgSkeleton = Group(root, "Scenery").Add<SkeletonGraphic>();
}

}  // namespace Melvo
