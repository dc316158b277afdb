#pragma once

#include <cmath>

#include "app/common_behaviour.h"
#include "play/tiles/tile_pictures.h"

namespace Melvo::Mode::Zirize {

// The frets and inlays below this node, which fall with the tiles: there is a fret between every two rows.
class Fretboard : public CommonBehaviour {
 public:
  // The pattern repeats after this many rows.
  static constexpr int kPatternRows = 2;

  void ScrollTo(float rows) { GetNode().transform.position.y = -std::fmod(rows, kPatternRows) * kRowHeight; }
};

}  // namespace Melvo::Mode::Zirize
