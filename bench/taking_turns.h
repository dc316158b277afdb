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
//   const auto [few, many] = bench::TakeTurns<double>(30, [](int side) {
//     auto list = std::make_shared<List>(side == 0 ? 20 : 10'000);
//     return [list] { return list->SweepMilliseconds(); };
//   });
namespace bench {

// Gives the bytes of one turn's result.
using TurnOfBytes = std::function<void(std::span<std::byte>)>;

// The turns' results of sides 0 and 1, each `size` bytes, one after the other. Throws when a side cannot be
// set up or a turn fails.
std::array<std::vector<std::byte>, 2> TakeTurnsOfBytes(int turns, std::size_t size,
                                                       const std::function<TurnOfBytes(int side)>& setUp);

// `setUp(side)` runs in the side's own process, and returns the work of one turn. It may throw.
template <class Result>
std::array<std::vector<Result>, 2> TakeTurns(int turns,
                                             const std::function<std::function<Result()>(int side)>& setUp) {
  static_assert(std::is_trivially_copyable_v<Result>);
  const auto bytes = TakeTurnsOfBytes(turns, sizeof(Result), [&setUp](int side) -> TurnOfBytes {
    return [turn = setUp(side)](std::span<std::byte> out) {
      const Result result = turn();
      std::memcpy(out.data(), &result, sizeof(Result));
    };
  });
  std::array<std::vector<Result>, 2> results;
  for (int side = 0; side < 2; ++side) {
    results[side].resize(turns);
    std::memcpy(results[side].data(), bytes[side].data(), bytes[side].size());
  }
  return results;
}

// The median, over the turns, of side 1's result over side 0's.
double MedianRatio(const std::array<std::vector<double>, 2>& sides);

}  // namespace bench
