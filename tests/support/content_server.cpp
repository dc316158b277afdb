/*
 * Serves one folder over HTTP on the loopback address and spoils answers on demand. Answer looks
 * up the fault set for the path and chooses a status, a redirect or a provider, and the library
 * calls the provider for the body after Answer has returned. SetFault wakes the senders that wait
 * in Stall or Trickle, so a test can hold a transfer and then release it. Senders count their
 * bytes in an atomic, without taking the mutex.
 */
#include "support/content_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/assets/files.h"
#include "engine/net/url.h"

#if defined(__SANITIZE_THREAD__)
// cpp-httplib comes from the system, built without the sanitizer, which then misses how its threads order
// their work (the quick path of its function-local statics) and reports races inside it that are none.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcpp-httplib.so\n"; }
#endif

namespace testing_support {

// The server's threads and the test's share `faults` and `requests`, under `mutex`.
class ContentServer::Worker {
 public:
  explicit Worker(std::filesystem::path folder) : folder_(std::move(folder)) {
    server_.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request.matches[1], response);
    });
    server_.set_keep_alive_max_count(1);
    // The system picks a free port, so servers that run side by side do not collide.
    port = server_.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("the test server has no port");
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~Worker() {
    {
      // Without its entry a path reads as Fault::None, which releases each stalled or trickling
      // sender. One left waiting would keep the listener thread from ending, and the destructor
      // with it.
      const std::lock_guard lock(mutex);
      faults.clear();
    }
    faultsChanged.notify_all();
    server_.stop();
  }

  int port = 0;
  std::mutex mutex;
  std::condition_variable faultsChanged;
  std::map<std::string, Fault> faults;
  std::vector<std::string> requests;
  std::atomic<std::size_t> sentBytes = 0;

 private:
  static constexpr std::size_t kFloodPiece = 64 << 10;

  void Answer(const std::string& path, httplib::Response& response) {
    // Held until Answer returns, so answers are prepared one at a time. The providers run later
    // and can take the mutex themselves.
    const std::lock_guard lock(mutex);
    // Noted before the file is looked for, so requests that end in 404 are listed too.
    requests.push_back(path);
    const Fault fault = faults[path];
    const std::optional<engine::Bytes> file = engine::ReadFile(folder_ / path, engine::kAnySize);
    if (!file || fault == Fault::NotFound) {
      response.status = 404;
    } else if (fault == Fault::RedirectToFile) {
      response.set_redirect(engine::FileUrl(folder_ / path));
    } else if ((fault == Fault::Endless || fault == Fault::HugeLength) && !file->empty()) {
      // Repeats a small file up to at least 64 KiB: 1000 bytes are taken 66 times, to 66,000. An
      // empty file is kept out by the condition above, as this loop would never end on it.
      std::string piece;
      while (piece.size() < kFloodPiece) piece += engine::AsText(*file);
      if (fault == Fault::Endless) {
        // The lambda copies the piece, since the locals of Answer are gone when it runs. Calling
        // done ends the body in the regular way, so the client sees a complete answer.
        response.set_chunked_content_provider("application/octet-stream",
                                              [=, this](std::size_t sent, httplib::DataSink& sink) {
                                                if (!Flood(piece, sent, sink)) sink.done();
                                                return true;
                                              });
      } else {
        // Announces 1 TiB, while Flood gives up after about 256 MiB. Its false then breaks the
        // connection short of the announced length.
        response.set_content_provider(std::size_t{1} << 40, "application/octet-stream",
                                      [=, this](std::size_t sent, std::size_t, httplib::DataSink& sink) {
                                        return Flood(piece, sent, sink);
                                      });
      }
    } else if (fault != Fault::EmptyBody && !file->empty()) {
      std::string body(engine::AsText(*file));
      // Flips the lowest bit of the middle byte and keeps the length: in a body of 5 bytes, a 'b'
      // at index 2 becomes 'c'.
      if (fault == Fault::FlippedByte) body[body.size() / 2] ^= 1;
      response.set_content_provider(body.size(), "application/octet-stream",
                                    [=, this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      return Send(path, body, fault, sink);
                                    });
    }
  }

  // Answers false once the client is gone or the flood is over.
  bool Flood(const std::string& piece, std::size_t sent, httplib::DataSink& sink) {
    // The limit is tested before a piece is written, so the total can pass it by less than one
    // piece.
    if (sent >= kMostFloodBytes || !sink.write(piece.data(), piece.size())) return false;
    sentBytes += piece.size();
    return true;
  }

  bool Send(const std::string& path, const std::string& body, Fault fault, httplib::DataSink& sink) {
    if (fault == Fault::Trickle) return Trickle(path, body, sink);
    // The division rounds down: of 5 bytes, 2 go out first and 3 after the wait.
    const std::size_t half = body.size() / 2;
    if (!sink.write(body.data(), half) || fault == Fault::CutConnection) return false;
    sentBytes += half;
    std::unique_lock lock(mutex);
    // Looks at the fault set now, not the one the request began with. Under any fault but Stall it
    // goes on at once.
    faultsChanged.wait(lock, [&] { return faults[path] != Fault::Stall; });
    // A write can block on a slow client, and SetFault and other requests need the mutex
    // meanwhile.
    lock.unlock();
    if (!sink.write(body.data() + half, body.size() - half)) return false;
    sentBytes += body.size() - half;
    return true;
  }

  bool Trickle(const std::string& path, const std::string& body, httplib::DataSink& sink) {
    std::size_t sent = 0;
    std::unique_lock lock(mutex);
    const auto changed = [&] { return faults[path] != Fault::Trickle; };
    // The wait answers false when the gap of 100 ms passes with Trickle still set, and one more
    // byte goes out. Left alone, a body of 50 bytes takes about 5 seconds.
    while (sent < body.size() && !faultsChanged.wait_for(lock, kTrickleGap, changed)) {
      lock.unlock();
      if (!sink.write(body.data() + sent, 1)) return false;
      ++sent;
      ++sentBytes;
      lock.lock();
    }
    lock.unlock();
    if (!sink.write(body.data() + sent, body.size() - sent)) return false;
    sentBytes += body.size() - sent;
    return true;
  }

  std::filesystem::path folder_;
  httplib::Server server_;
  // Declared last and so destroyed first: the thread is joined while the server and the folder it
  // uses still exist.
  std::jthread listener_;
};

ContentServer::ContentServer(std::filesystem::path folder)
    : worker_(std::make_unique<Worker>(std::move(folder))) {}

// Defined here because the unique_ptr needs the complete Worker to delete it, and the header only
// declares that class.
ContentServer::~ContentServer() = default;

std::string ContentServer::Url() const { return fmt::format("http://127.0.0.1:{}/", worker_->port); }

void ContentServer::SetFault(const std::string& path, Fault fault) {
  const std::lock_guard lock(worker_->mutex);
  // Changed under the mutex, so a sender cannot miss the wake-up between testing its fault and
  // going to sleep.
  worker_->faults[path] = fault;
  worker_->faultsChanged.notify_all();
}

// Reads and resets in one step, so bytes counted by a sender meanwhile fall to the next call and
// are not lost.
std::size_t ContentServer::TakeSentBytes() { return worker_->sentBytes.exchange(0); }

std::vector<std::string> ContentServer::TakeRequests() {
  const std::lock_guard lock(worker_->mutex);
  return std::exchange(worker_->requests, {});
}

}  // namespace testing_support
