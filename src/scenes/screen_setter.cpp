/*
 * Maps design pixels and note-grid cells to world units, from a corner and a gap that Init
 * derives.
 */
#include "scenes/screen_setter.h"

namespace Melvo {

void ScreenSetter::Init() {
  screenWidth = application::ScreenSize().x;
  screenHeight = application::ScreenSize().y;
  const Vec2 half = defaultTargetResolution / (2.f * pixelToUnit);
  _leftTop = {-half.x, half.y};
  // Row and col count gaps, not points: 16 columns have 15 gaps.
  _gridOption = {
      .rowPadSpace = NOTE_GRID_SPACE_ROW, .y = NOTE_GRID_SPACE_Y, .row = GRID_y - 1, .col = GRID_X - 1};
  GridInit();
}

void ScreenSetter::GridInit() {
  // (720 - 2 * 45) / 15 = 42, used for both axes.
  _gridGap = (defaultTargetResolution.x - 2 * _gridOption.rowPadSpace) / _gridOption.col;
}

Vec3 ScreenSetter::ScreenToWorld(Vec2 pt) const {
  // World y points up, so it is subtracted: (360, 640) gives (0, 0).
  return {_leftTop.x + ScreenToWorld(pt.x), _leftTop.y - ScreenToWorld(pt.y), 0};
}

Vec2 ScreenSetter::GridToScreen(unsigned x, unsigned y) const {
  return Vec2(_gridOption.rowPadSpace, _gridOption.y) + Vec2(x, y) * _gridGap;
}

}  // namespace Melvo
