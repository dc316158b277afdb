/*
 * Lays out the rewards as plain note data; nothing is spawned here. Bonus rows need no chart,
 * since they fill a stretch of their own, while boxes fall among the chart's tiles and so look for
 * a lane that is free at their tick. Both lists come out in tick order, because the play
 * controller walks them with an index and stops at the first entry that is not due.
 */
#include "play/run/bonus_plan.h"

#include "app/prelude.h"
#include "app/value/list_extension.h"
#include "play/clock/game_mode_utility.h"

namespace Melvo::Mode::Zirize {
namespace {

using Line = MelvoUtility::NoteLine;

constexpr std::array<Line, kLaneCount> kLines{Line::Line_1, Line::Line_2, Line::Line_3, Line::Line_4};
constexpr int kFirstBoxTick = GameModeUtility::MIDI_BEAT_TIME;
constexpr int kBoxAfterEventTicks = GameModeUtility::MIDI_BEAT_TIME / 2;
// In percent, event by event.
constexpr std::array<int, kMaxBoxesPerPass - 1> kBoxChances{75, 50, 25};

ZirizeNoteInfo OneRow(NoteType type, Line line, int startTick) {
  return {.NoteLine = line, .NoteType = type, .StartTick = startTick, .EndTick = startTick + kTicksPerRow};
}

Line GetBonusBoxLine(const ZirizeJsonData& chart, int startTick) {
  std::array lines = kLines;
  auto freeEnd = lines.begin() + kLaneCount;
  // The chart must be in order of StartTick, or the break would pass over tiles that hold a lane.
  for (const ZirizeNoteInfo& note : chart.ZirizeNoteList) {
    if (note.StartTick > startTick) break;
    const bool takesItsLane = note.IsPlayable() || note.NoteType == NoteType::Start;
    // Both ends count: a hold from tick 480 to 960 still blocks a box at 960.
    if (takesItsLane && startTick <= note.EndTick)
      freeEnd = std::remove(lines.begin(), freeEnd, note.NoteLine);
  }
  std::span free(lines.begin(), freeEnd);
  if (free.empty()) return Line::None;
  ListExtension::Suffle(free);
  return free.front();
}

ZirizeNoteInfo CreateBonusBox(const ZirizeJsonData& chart, int startTick) {
  return OneRow(NoteType::Normal, GetBonusBoxLine(chart, startTick), startTick);
}

}  // namespace

std::vector<ZirizeNoteInfo> PlanBonusRows(int bonusTiles) {
  std::vector<ZirizeNoteInfo> rows;
  std::array lines = kLines;
  for (int left = bonusTiles, tick = 0; left > 0; tick += kTicksPerRow) {
    // The upper bound is exclusive: four or more tiles left give a row of one to three, and two
    // left give one. So the last row is a single tile.
    const int count = Random().Range(1, std::min(left, kLaneCount));
    ListExtension::Suffle(lines);
    for (int i = 0; i < count; ++i) rows.push_back(OneRow(NoteType::None, lines[i], tick));
    left -= count;
  }
  return rows;
}

void PlanBonusBoxes(std::vector<ZirizeNoteInfo>& boxes, const ZirizeJsonData& chart,
                    std::span<const int> eventTicks, GameModeType gameMode) {
  boxes.clear();
  const bool afterEvents =
      gameMode == GameModeType::SpeedUpChallengeMode || gameMode == GameModeType::EndlessTileMode;
  if (afterEvents || gameMode == GameModeType::ClearMode)
    boxes.push_back(CreateBonusBox(chart, kFirstBoxTick));
  if (!afterEvents) return;

  for (std::size_t i = 0; i < std::min(eventTicks.size(), kBoxChances.size()); ++i) {
    if (Random().Range(0, 100) < kBoxChances[i]) {
      boxes.push_back(CreateBonusBox(chart, eventTicks[i] + kBoxAfterEventTicks));
    }
  }
  // The box of an early event can lie before the one at kFirstBoxTick, which was added first.
  std::ranges::sort(boxes, {}, &ZirizeNoteInfo::StartTick);
}

}  // namespace Melvo::Mode::Zirize
