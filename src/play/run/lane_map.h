#pragma once

#include "data/tables/csv_records.h"
#include "play/chart/chart.h"

namespace Melvo::Mode::Zirize {

// A lane of the field.
struct NoteLine {
  Ref<Node> _startObject;  // where its tiles spawn
  Ref<Node> _endObject;    // where they meet the judgement line
};

// How one pass moves the chart's lanes about, so that a song cannot be played from memory alone.
class LaneMap {
 public:
  LaneMap() = default;
  LaneMap(NoteMirrorType mirror, int shiftOffset, bool reverse)
      : _mirror(mirror), _noteLineShiftOffset(shiftOffset), _bnoteLineReverse(reverse) {}

  static LaneMap Draw(NoteMirrorType mirror) {
    const int shiftOffset = Random().Range(1 - kLaneCount, kLaneCount - 1) + kLaneCount;
    return {mirror, shiftOffset, Random().Range(0, 100) >= 50};
  }

  // The field's lane, from 0. Nothing for a chart lane that the field does not have.
  std::optional<int> GetShiftNoteLine(MelvoUtility::NoteLine noteLine) const {
    const int lane = static_cast<int>(noteLine) - 1;
    if (lane < 0 || lane >= kLaneCount) return {};
    if (_mirror == NoteMirrorType::Note_Mirror_Shift) return (_noteLineShiftOffset + lane) % kLaneCount;
    return _mirror == NoteMirrorType::Note_Mirror_Reverse && _bnoteLineReverse ? kLaneCount - 1 - lane : lane;
  }

 private:
  NoteMirrorType _mirror{};
  int _noteLineShiftOffset = 0;
  bool _bnoteLineReverse = false;
};

}  // namespace Melvo::Mode::Zirize
