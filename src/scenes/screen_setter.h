#pragma once

#include "app/prelude.h"

namespace Melvo {

// A grid over the design area, in design pixels and in cells.
struct GridOption {
  int rowPadSpace = 0;  // the margin at each side
  int y = 0;            // of the first row
  int row = 0;
  int col = 0;
};

// Where the design area lies in the world. "Screen" points here are design pixels from the top left.
class ScreenSetter {
 public:
  static constexpr int pixelToUnit = 100;
  static constexpr Vec2 defaultTargetResolution{720, 1280};
  static constexpr int NOTE_GRID_SPACE_ROW = 45;
  static constexpr int NOTE_GRID_SPACE_Y = 200;
  static constexpr int GRID_X = 16;
  static constexpr int GRID_y = 24;

  // The device's, at start-up.
  int screenWidth = 0;
  int screenHeight = 0;

  static ScreenSetter& Instance() { return Service<ScreenSetter>(); }

  // Once, at start-up; until then everything is zero.
  void Init();
  void GridInit();

  Vec2 leftTop() const { return _leftTop; }
  Vec2 RightBottom() const { return -_leftTop; }
  float gridGap() const { return _gridGap; }
  const GridOption& GetGridOption() const { return _gridOption; }

  Vec3 ScreenToWorld(Vec2 pt) const;
  static float ScreenToWorld(float length) { return length / pixelToUnit; }
  Vec2 GridToScreen(unsigned x, unsigned y) const;
  Vec3 GridToWorld(unsigned x, unsigned y) const { return ScreenToWorld(GridToScreen(x, y)); }

 private:
  Vec2 _leftTop{0};
  GridOption _gridOption;
  float _gridGap = 0;
};

}  // namespace Melvo
