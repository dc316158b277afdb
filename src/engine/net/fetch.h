#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/assets/bytes.h"

namespace engine {

// One GET of an http, https or file address. It starts when it is made, runs beside the frames, and is
// abandoned when it is destroyed, within half a second whatever its thread is doing:
//
//   Fetch fetch(url);
//   while (!fetch.IsDone()) co_await NextFrame();
class Fetch {
 public:
  static constexpr std::chrono::seconds kStallLimit{30};
  static constexpr std::int64_t kNoByteLimit = std::numeric_limits<std::int64_t>::max();

  // Fails once `stallLimit` of real time passes without a byte, even where the system holds its thread, and
  // over http once the answer has come slower than a low rate for that long, rounded up to whole seconds. A
  // file address must name a regular file, which is opened once and without waiting on what is not one;
  // its errors name the file.
  explicit Fetch(const std::string& url, std::chrono::milliseconds stallLimit = kStallLimit);
  // Also fails, without reading on, as soon as the body is announced or found to be longer than `mostBytes`,
  // so that a hostile answer cannot fill the memory.
  Fetch(const std::string& url, std::int64_t mostBytes, std::chrono::milliseconds stallLimit = kStallLimit);
  ~Fetch();

  // Where game time runs faster than real time, this waits for the end or for real time to catch up, so that
  // a transfer takes no more game time than it would for a player.
  bool IsDone() const;
  // Blocks until it is done, or has stalled.
  void Wait() const;
  // From 0 to 1; 0 while the length is unknown.
  float Progress() const;

  // These three block until it is done, or has stalled. The error text is empty on success, and the body on
  // failure.
  const std::string& Error() const;
  const Bytes& Body() const;
  // The body as UTF-8, without its byte-order mark.
  std::string_view Text() const;

 private:
  class Transfer;

  // Whether the transfer has stalled, in which case it is given up for good, whatever its worker is doing.
  bool GiveUpIfStuck() const;

  // Shared with the worker thread, which may outlive this object when it is stuck in the system.
  std::shared_ptr<Transfer> transfer_;
  std::thread worker_;
  mutable std::optional<std::string> stuck_;
};

}  // namespace engine
