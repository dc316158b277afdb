#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

// Two sides of a comparison, measured by turns, so that both meet the same load on a shared machine: a turn
// of one, then a turn of the other, each in a process of its own that is set up once and waits while the
// other works. A ratio is then taken turn by turn.
//
//   const auto [few, many] = bench::TakeTurns<double>({.pinned = 30}, [](int side) {
//     auto list = std::make_shared<List>(side == 0 ? 20 : 10'000);
//     return [list] { return list->SweepMilliseconds(); };
//   }).pinned;
namespace bench {

// Pinned turns run both sides on one processor, the one that this process was on, so that a comparison
// meets that processor's load alike on both sides. That load is not the game's, so a figure against a
// budget of time is taken from the free turns that follow: still one side at a time, but each on whichever
// processor the system finds free.
struct TurnCounts {
  int pinned = 0;
  int free = 0;
};

// Each side's results, turn by turn.
template <class Result>
struct Turns {
  std::array<std::vector<Result>, 2> pinned;
  std::array<std::vector<Result>, 2> free;
};

// Gives the bytes of one turn's result.
using TurnOfBytes = std::function<void(std::span<std::byte>)>;

// The turns' results of sides 0 and 1, each `size` bytes, one after the other: the pinned turns, then the
// free ones. Throws when a side cannot be set up or a turn fails.
std::array<std::vector<std::byte>, 2> TakeTurnsOfBytes(TurnCounts turns, std::size_t size,
                                                       const std::function<TurnOfBytes(int side)>& setUp);

// `setUp(side)` runs in the side's own process, and returns the work of one turn. It may throw.
template <class Result>
Turns<Result> TakeTurns(TurnCounts turns, const std::function<std::function<Result()>(int side)>& setUp) {
  static_assert(std::is_trivially_copyable_v<Result>);
  const auto bytes = TakeTurnsOfBytes(turns, sizeof(Result), [&setUp](int side) -> TurnOfBytes {
    return [turn = setUp(side)](std::span<std::byte> out) {
      const Result result = turn();
      std::memcpy(out.data(), &result, sizeof(Result));
    };
  });
  const auto resultOf = [&bytes](int side, int turn) {
    Result result;
    std::memcpy(&result, bytes[side].data() + turn * sizeof(Result), sizeof(Result));
    return result;
  };
  Turns<Result> results;
  for (int side = 0; side < 2; ++side) {
    for (int turn = 0; turn < turns.pinned + turns.free; ++turn)
      (turn < turns.pinned ? results.pinned : results.free)[side].push_back(resultOf(side, turn));
  }
  return results;
}

// The median, over the turns, of side 1's result over side 0's.
double MedianRatio(const std::array<std::vector<double>, 2>& sides);

}  // namespace bench
