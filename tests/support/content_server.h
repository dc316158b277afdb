#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A real HTTP server on this machine that serves a folder, and can be told to serve a file badly.
class ContentServer {
 public:
  enum class Fault {
    None,
    NotFound,
    EmptyBody,
    CutConnection,  // after half of the body
    FlippedByte,
    Stall,    // after half of the body, until the fault is changed
    Trickle,  // a byte each kTrickleGap, and the rest at once when the fault is changed
    RedirectToFile,
    // The body over and over, without a length, and a length far past what is sent. Each stops once the
    // client hangs up, or after kMostFloodBytes.
    Endless,
    HugeLength,
  };
  static constexpr std::size_t kMostFloodBytes = std::size_t{256} << 20;
  static constexpr std::chrono::milliseconds kTrickleGap{100};
  // What may still be sent past what a client took when it hangs up: the socket buffers of both ends, which
  // were seen to hold up to 3.3 MB on this machine's loopback.
  static constexpr std::size_t kMostBytesInFlight = std::size_t{6} << 20;

  explicit ContentServer(std::filesystem::path folder);
  ~ContentServer();

  // Ends in '/'.
  std::string Url() const;
  // Paths are relative to the folder: "Linux/sound".
  void SetFault(const std::string& path, Fault fault);
  // The paths asked for since the last call.
  std::vector<std::string> TakeRequests();
  // The bytes of bodies handed to the connections since the last call.
  std::size_t TakeSentBytes();

 private:
  class Worker;

  std::unique_ptr<Worker> worker_;
};

}  // namespace testing_support
