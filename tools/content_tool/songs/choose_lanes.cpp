#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

#include "content_tool/songs/tile_row.h"

// Each choice of lanes has a cost, and so has each step from one choice to the next; the song gets the
// cheapest path through them all.
namespace content_tool {
namespace {

struct Choice {
  Lanes lanes;
  double place;  // 0 at the far left, 1 at the far right
};

// A chord's lanes are two apart, so they stay on opposite halves however a pass shifts or mirrors them.
constexpr std::array<Choice, 6> kChoices{
    {{0b0001, 0}, {0b0010, 1 / 3.}, {0b0100, 2 / 3.}, {0b1000, 1}, {0b0101, 1 / 3.}, {0b1010, 2 / 3.}}};

// How many rows to either side make up a tile's phrase.
constexpr int kPhraseReach = 5;

// Costs, measured against 1 for a tile on the far side from where its pitch belongs.
constexpr double kForbidden = std::numeric_limits<double>::infinity();
constexpr double kAgainstTheTune = 0.8;
constexpr double kStandingStill = 0.3;
constexpr double kLeavingARepeatedNote = 0.3;
constexpr double kPerWidthJumped = 0.15;
// The thumb that holds a tile is late for the next.
constexpr double kSameThumbAfterHold = 0.25;

// Where a row's pitch lies among the pitches of its phrase, from 0 to 1.
double PlaceInPhrase(const std::vector<TileRow>& rows, int index) {
  std::set<int> pitches;
  const int end = std::min<int>(index + kPhraseReach + 1, rows.size());
  for (int i = std::max(index - kPhraseReach, 0); i < end; ++i) pitches.insert(rows[i].pitch);
  const auto lower = std::distance(pitches.begin(), pitches.find(rows[index].pitch));
  return pitches.size() == 1 ? 0.5 : static_cast<double>(lower) / (pitches.size() - 1);
}

double PlaceCost(const TileRow& row, const Choice& choice, double wantedPlace) {
  if (row.isChord != (choice.lanes.count() > 1)) return kForbidden;
  return std::pow(choice.place - wantedPlace, 2);
}

double StepCost(const TileRow& from, const Choice& fromChoice, const TileRow& to, const Choice& toChoice) {
  const bool touching = from.end == to.start;
  if (touching && (fromChoice.lanes & toChoice.lanes).any()) return kForbidden;

  const int interval = to.pitch - from.pitch;
  const double move = toChoice.place - fromChoice.place;
  double cost = kPerWidthJumped * move * move;
  if (interval * move < 0) cost += kAgainstTheTune;
  if (interval != 0 && move == 0) cost += kStandingStill;
  if (interval == 0 && move != 0) cost += kLeavingARepeatedNote;
  if (touching && from.IsHold() && (fromChoice.place < 0.5) == (toChoice.place < 0.5))
    cost += kSameThumbAfterHold;
  return cost;
}

// The cheapest way to reach one choice of one row.
struct Path {
  double cost = kForbidden;
  std::size_t previousChoice = 0;
};

}  // namespace

void ChooseLanes(std::vector<TileRow>& rows) {
  if (rows.empty()) return;

  std::vector<std::array<Path, kChoices.size()>> paths(rows.size());
  for (int i = 0; i < std::ssize(rows); ++i) {
    const double wantedPlace = PlaceInPhrase(rows, i);
    for (std::size_t choice = 0; choice < kChoices.size(); ++choice) {
      Path& path = paths[i][choice];
      if (i == 0) path.cost = 0;
      for (std::size_t previous = 0; i > 0 && previous < kChoices.size(); ++previous) {
        const double cost = paths[i - 1][previous].cost +
                            StepCost(rows[i - 1], kChoices[previous], rows[i], kChoices[choice]);
        if (cost < path.cost) path = {cost, previous};
      }
      path.cost += PlaceCost(rows[i], kChoices[choice], wantedPlace);
    }
  }

  std::size_t choice = std::ranges::min_element(paths.back(), {}, &Path::cost) - paths.back().begin();
  for (std::size_t i = rows.size(); i-- > 0;) {
    rows[i].lanes = kChoices[choice].lanes;
    choice = paths[i][choice].previousChoice;
  }
}

}  // namespace content_tool
