/*
 * Holds charts to their rules as plain data, without a running game. Note builds the short notes
 * that the tests share, with the end given as a length. The tests count the sounding rows of a
 * hold, take a chart from JSON and back, and ask WhyUnplayable for its reason, which is absent
 * when a chart can be played.
 */
#include "play/chart/chart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/chart/chart_check.h"
#include "play/chart/chart_json.h"

namespace Melvo {
namespace {

using MelvoUtility::NoteLine;
using MelvoUtility::NoteType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;

ZirizeNoteInfo Note(NoteType type, int start, int length, std::vector<int> soundTicks = {}) {
  ZirizeNoteInfo note{.NoteType = type, .StartTick = start, .EndTick = start + length};
  for (const int tick : soundTicks) note.SoundInfoList.push_back({.StartTick = tick});
  return note;
}

// Sound ticks count from the start of the note and fall into rows of 240: 0 and 100 share the
// first and 500 lies in the third, which makes 2. A hold of 600 reaches into its third row, so 719
// still counts, but 720 does not.
TEST(Chart, AHoldCountsTheRowsInWhichASoundStarts) {
  EXPECT_EQ(Note(NoteType::Long, 960, 720, {0, 100, 500}).GetSoundGroupCount(), 2);
  EXPECT_EQ(Note(NoteType::Long, 960, 600, {590, 719}).GetSoundGroupCount(), 1);
  EXPECT_EQ(Note(NoteType::Long, 960, 600, {-1, 720}).GetSoundGroupCount(), 0);
  EXPECT_EQ(Note(NoteType::Normal, 960, 720, {0, 500}).GetSoundGroupCount(), 1);
  EXPECT_EQ(Note(NoteType::Event, 960, 240, {0}).GetSoundGroupCount(), 0);
}

TEST(Chart, ReadsItsKeysAndWritesThemBack) {
  const ZirizeJsonData chart = ChartFromJson(R"({"ZirizeNoteList": [
    {"NoteType": 1},
    {"Channel": 2, "SoundGroupIndex": 1, "NoteLine": 4, "NoteType": 3, "StartTick": 480, "EndTick": 1200,
     "SoundInfoList": [{"Channel": 2, "Sound": 40, "StartTick": 5, "EndTick": 90, "Volume": 0.95, "EndSound": 3},
                       {"Sound": 12, "Volume": 1}, {"Sound": 40}]}]})");

  const ZirizeNoteInfo hold{2,
                            1,
                            NoteLine::Line_4,
                            NoteType::Long,
                            480,
                            1200,
                            {{2, FXSound{40}, 5, 90, 0.95f, FXSound::C0},
                             {.Sound = FXSound{12}, .Volume = 1},
                             {.Sound = FXSound{40}}}};
  // Keys that are left out keep their defaults, so the first note runs from tick 0 to 0.
  EXPECT_THAT(chart.ZirizeNoteList, ElementsAre(Note(NoteType::Start, 0, 0), hold));
  // Sound 40 is used twice but listed once, at the place of its first use.
  EXPECT_THAT(chart.GetUseSoundList(), ElementsAre(FXSound{40}, FXSound{12}));
  EXPECT_EQ(ChartFromJson(ChartToJson(chart)), chart);
  EXPECT_THROW(ChartFromJson(R"({"ZirizeNoteList": [{"StartTick": "soon"}]})"), std::exception);
}

TEST(Chart, SaysWhyItCannotBePlayed) {
  const auto start = Note(NoteType::Start, 0, 0);
  const auto tap = Note(NoteType::Normal, 240, 240);
  const auto event = Note(NoteType::Event, 240, 240);
  EXPECT_EQ(WhyUnplayable({{start, event, tap}}), std::nullopt);

  // An empty chart lacks its start note too, yet the missing playable note is what is told. In the
  // last case the end, 2,000,000,480, still fits an int, so it is refused for its size and not for
  // an overflow.
  const std::pair<ZirizeJsonData, const char*> cases[] = {
      {{}, "no playable note"},
      {{{start, event}}, "no playable note"},
      {{{tap, tap}}, "start note"},
      {{{start, tap, event}}, "ends with an event"},
      {{{start, Note(NoteType::Long, 480, 480), tap}}, "out of order"},
      {{{start, Note(NoteType::Long, 480, 0)}}, "does not end"},
      {{{start, Note(NoteType::Long, 480, 2'000'000'000)}}, "outside"},
  };
  for (const auto& [chart, reason] : cases) EXPECT_THAT(WhyUnplayable(chart), Optional(HasSubstr(reason)));
}

}  // namespace
}  // namespace Melvo
