#include "taking_turns.h"

#include <fmt/format.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "bench.h"

namespace bench {
namespace {

bool ReadAll(int fd, std::span<std::byte> bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteAll(int fd, std::span<const std::byte> bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// A side answers kReady once it is set up, and is then told to take each turn, pinned or free.
constexpr std::byte kReady{1};
constexpr std::byte kPinnedTurn{2};
constexpr std::byte kFreeTurn{3};

// One side's process. It answers each order with a turn's result, and ends when its go pipe closes.
struct Side {
  pid_t id = 0;
  int go = -1;
  int back = -1;
};

// Pinned, both sides run on one processor, so that neither is measured on a faster or a less busy one, and
// the turns meet that processor's load alike. Free, a side runs where the system puts it, as the game would.
class Placement {
 public:
  explicit Placement(int cpu) {
    sched_getaffinity(0, sizeof(free_), &free_);
    CPU_ZERO(&pinned_);
    if (cpu >= 0) CPU_SET(cpu, &pinned_);
  }

  void For(std::byte order) {
    if (order == now_) return;
    now_ = order;
    cpu_set_t& set = order == kPinnedTurn && CPU_COUNT(&pinned_) > 0 ? pinned_ : free_;
    sched_setaffinity(0, sizeof(set), &set);
  }

 private:
  cpu_set_t free_;
  cpu_set_t pinned_;
  std::byte now_ = kFreeTurn;
};

// Never returns. It leaves the parent's files and output alone.
[[noreturn]] void ServeTurns(int side, std::size_t size, const std::function<TurnOfBytes(int)>& setUp, int go,
                             int back, int cpu) {
  try {
    Placement placement(cpu);
    const TurnOfBytes turn = setUp(side);
    std::vector<std::byte> result(size);
    if (!WriteAll(back, std::span(&kReady, 1))) _exit(1);
    for (std::byte order; ReadAll(go, std::span(&order, 1));) {
      placement.For(order);
      turn(result);
      if (!WriteAll(back, result)) _exit(1);
    }
    _exit(0);
  } catch (const std::exception& error) {
    fmt::print(stderr, "side {}: {}\n", side, error.what());
    std::fflush(stderr);
    _exit(1);
  }
}

// `started` are the sides before it, whose ends of their pipes it closes: a side sees the end of its turns
// only once no other process holds its go pipe open.
Side Start(int side, std::size_t size, const std::function<TurnOfBytes(int)>& setUp,
           std::span<const Side> started, int cpu) {
  int go[2], back[2];
  if (pipe(go) != 0 || pipe(back) != 0) throw std::runtime_error("cannot make a pipe");
  std::fflush(nullptr);
  const pid_t id = fork();
  if (id < 0) throw std::runtime_error("cannot start a side");
  if (id == 0) {
    for (const Side& other : started) {
      close(other.go);
      close(other.back);
    }
    close(go[1]);
    close(back[0]);
    ServeTurns(side, size, setUp, go[0], back[1], cpu);
  }
  close(go[0]);
  close(back[1]);
  return {id, go[1], back[0]};
}

// Ends both sides however the turns went.
struct Sides {
  ~Sides() {
    for (Side& side : sides) {
      if (side.id == 0) continue;
      close(side.go);
      close(side.back);
      waitpid(side.id, nullptr, 0);
    }
    sigaction(SIGPIPE, &previous, nullptr);
  }
  std::array<Side, 2> sides{};
  struct sigaction previous {};
};

}  // namespace

std::array<std::vector<std::byte>, 2> TakeTurnsOfBytes(TurnCounts turns, std::size_t size,
                                                       const std::function<TurnOfBytes(int side)>& setUp) {
  Sides sides;
  // A side that has died shows as a short answer, not as the end of this process.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &sides.previous);
  const int cpu = sched_getcpu();
  for (int side = 0; side < 2; ++side)
    sides.sides[side] = Start(side, size, setUp, std::span(sides.sides).first(side), cpu);
  // Both are set up, side by side, before either is measured.
  for (int side = 0; side < 2; ++side) {
    std::byte ready;
    if (!ReadAll(sides.sides[side].back, std::span(&ready, 1)))
      throw std::runtime_error(fmt::format("side {} could not be set up", side));
  }

  const int all = turns.pinned + turns.free;
  std::array<std::vector<std::byte>, 2> results{std::vector<std::byte>(all * size),
                                                std::vector<std::byte>(all * size)};
  for (int turn = 0; turn < all; ++turn) {
    const std::byte order = turn < turns.pinned ? kPinnedTurn : kFreeTurn;
    // Which goes first changes every turn, so that neither always follows the other.
    for (const int side : turn % 2 == 0 ? std::array{0, 1} : std::array{1, 0}) {
      const std::span result = std::span(results[side]).subspan(turn * size, size);
      if (!WriteAll(sides.sides[side].go, std::span(&order, 1)) || !ReadAll(sides.sides[side].back, result))
        throw std::runtime_error(fmt::format("side {} failed in turn {}", side, turn + 1));
    }
  }
  return results;
}

double MedianRatio(const std::array<std::vector<double>, 2>& sides) {
  std::vector<double> ratios(sides[0].size());
  std::ranges::transform(sides[1], sides[0], ratios.begin(), std::divides());
  return Median(std::move(ratios));
}

}  // namespace bench
